// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The thumbnail commands of one list window (the collection list or the
// search results) over the player's sequencer: a command while this
// window's playback runs stops it; otherwise a playback of another window
// is stopped first, then this one starts. Refused while the player makes
// thumbnails. The window is told when its playback starts and ends.
#include "collection/thumbs/thumb_rows.h"
#include "player/engine/thumb_sequencer.h"

#include <functional>
#include <string>

namespace dm {

class ThumbPlayback : public ThumbSequenceSource {
public:
    struct Hooks {
        // Playing or not; `all` for the "All Sound Playing !" mark.
        std::function<void(bool playing, bool all)> show;
        // Row `index` - 1 of a row playlist started playing.
        std::function<void(int index)> rowStarted;
        // Another window of the program gives way (comes to the front).
        std::function<void()> raise;
    };

    ThumbPlayback(ThumbSequencer& sequencer, PlayerState& state, int sourceKind, Hooks hooks);
    ~ThumbPlayback() override;
    ThumbPlayback(const ThumbPlayback&) = delete;
    ThumbPlayback& operator=(const ThumbPlayback&) = delete;

    bool Playing() const { return m_playing; }

    // Tracks 1..trackCount of the album folder recordFolder + fileName.
    // Returns whether a playback started (false also when it stopped one).
    bool PlayAlbum(const std::string& recordFolder, const std::string& fileName, int trackCount);
    // From row `row` (0-based) of the per-track rows: every following row
    // when `all`, else that row only.
    bool PlayRows(const ThumbRows& rows, int row, bool all);
    // The window goes away: its playback ends now.
    void StopNow();

    std::string PathFor(int index, const std::string& prefix) override;
    void Started(int index) override;
    void Ended() override;

private:
    // False when refused or when this call stopped the window's playback.
    bool Prepare();
    void Begin(bool all);

    ThumbSequencer& m_sequencer;
    PlayerState& m_state;
    int m_sourceKind;
    Hooks m_hooks;
    bool m_playing = false;
    bool m_byRows = false;
    ThumbRows m_rows;
};

} // namespace dm
