// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scripted disc for the simulated drive: its table of contents in the
// device's milliseconds and the quirks a real drive may show.
#include <cstdint>
#include <string>
#include <vector>

namespace dm {

struct SimDisc {
    std::vector<int32_t> starts; // absolute ms of tracks 1..N
    int32_t leadOut = 0; // absolute ms of the end of the disc
    bool lengthsToEnd = false; // the drive reports each length to the end of the disc
    bool audio = false; // the tracks play their test tones through the PCM tap
    std::vector<int> dataTracks; // 1-based tracks that hold data; they play nothing
    // Where the audio session ends (an enhanced CD), as the drive's session
    // information gives it; 0: the drive gives none.
    int32_t sessionAudioEnd = 0;
    // What the drive reads for CD-Text: packs from the lead-in, or (as an
    // image would) a CUE sheet.
    std::vector<uint8_t> cdTextPacks;
    std::string cueSheet;

    // Track 1 at `firstStart`, each following track where the previous ends.
    static SimDisc FromLengths(const std::vector<int32_t>& lengthsMs, int32_t firstStart = 2000);

    int TrackCount() const { return int(starts.size()); }
    int32_t TrackEnd(int n) const { return n < TrackCount() ? starts[n] : leadOut; } // n 1-based
    bool IsData(int n) const;
    // Where playback stops by itself at the latest: the session's end, else
    // the first data track after audio, else the lead-out.
    int32_t PlayableEnd() const;
};

} // namespace dm
