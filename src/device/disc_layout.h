#pragma once
// A disc's tracks in absolute frames (LSN + 150), as libcdio reports them,
// and what of it can be played as audio.
#include <cstdint>
#include <vector>

namespace dm {

struct DiscLayout {
    struct Track {
        int64_t frame = 0;   // absolute frame of the track's start
        bool audio = true;
    };
    std::vector<Track> tracks;
    int64_t leadOut = 0;     // absolute frame of the end of the disc

    int trackCount() const { return int(tracks.size()); }
    // 0-based index of the track holding `frame`; -1 before the first.
    int TrackAt(int64_t frame) const;
    // End frame of the audio run that contains track `index`: the next data
    // track, less the gap between sessions when audio precedes a data
    // session (an enhanced CD), or the lead-out.
    int64_t AudioEnd(int index) const;
};

} // namespace dm
