// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A disc's tracks in absolute frames (LSN + 150), as libcdio reports them,
// and what of it can be played as audio.
#include <cstdint>
#include <vector>

namespace dm {

struct DiscLayout {
    struct Track {
        int64_t frame = 0; // absolute frame of the track's start (INDEX 01)
        bool audio = true;
        int64_t pregap = 0; // absolute frame of its INDEX 00 when known, else 0
    };
    std::vector<Track> tracks;
    int64_t leadOut = 0; // absolute frame of the end of the disc
    // Where the first session's audio ends, from the session information
    // (an enhanced CD); 0 when there is none.
    int64_t sessionEnd = 0;

    int TrackCount() const { return int(tracks.size()); }
    // 0-based index of the track holding `frame`; -1 before the first.
    int TrackAt(int64_t frame) const;
    // End of the disc's audio: the session's end when known, else the start
    // of the first data track after audio, else the lead-out.
    int64_t AudioEnd() const;
    // End frame of the audio run that contains track `index`: the next data
    // track or the end of the session, whichever comes first. A data track's
    // run is empty (its own start).
    int64_t RunEnd(int index) const;

    // A drive's session information: the last session starts at absolute
    // frame `lastSessionStart`. When a track starts there after audio, the
    // audio session ends before that session's lead-out, lead-in and pre-gap.
    void ApplyLastSession(int64_t lastSessionStart);
    // An image's sessions, one number per track (from "REM SESSION"): the
    // first track of a later session than the first audio track ends the
    // audio. An image holds no gap between sessions.
    void ApplyTrackSessions(const std::vector<int>& sessions);

private:
    int64_t StartOf(int index) const; // INDEX 00 when known, else INDEX 01
    int FirstAudio() const;
};

} // namespace dm
