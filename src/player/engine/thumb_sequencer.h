// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays the sound thumbnails of an album one after the other for a list
// window. Each tick of the player timer runs one Step before anything else;
// the end of a file is found by polling its position, not by notification.
#include "media/thumb_wave.h"
#include "player/engine/player_state.h"

#include <string>

namespace dm {

class PlayerDisplay;

// The window a playback was started from (collection list, search results,
// a property window).
class ThumbSequenceSource {
public:
    virtual ~ThumbSequenceSource() = default;
    // File of `index`: by default prefix + "%.2d" + ".WAV". The search
    // results in their per-track layout answer from their rows instead, and
    // return "" when the row's folder does not exist.
    virtual std::string PathFor(int index, const std::string& prefix);
    // The file of `index` started playing (select and show its row).
    virtual void Started(int) {}
    // The playback ended: restore captions and command states.
    virtual void Ended() = 0;
};

class ThumbSequencer {
public:
    ThumbSequencer(PlayerState& state, ThumbWave& wave, PlayerDisplay& display);

    // Start playing track `track` only, or every track from 1 to
    // `trackCount` that has a file. A running playback is stopped first.
    // Refused (false) in Thumb mode, and when no file could be played.
    bool PlayOne(ThumbSequenceSource& source, int sourceKind, int slot, const std::string& prefix, int track);
    bool PlayAll(ThumbSequenceSource& source, int sourceKind, int slot, const std::string& prefix, int trackCount);
    // The sound stops on the next Step.
    void RequestStop() { m_state.thumbSequence.last = -1; }
    // Stops at once (what waiting for the next tick achieves).
    void StopNow();
    bool Running() const { return m_state.thumbSequence.current >= 1; }
    // A source window going away must not be called afterwards.
    void Forget(ThumbSequenceSource& source);

    void Step();

private:
    // Starts playing `track` of the source, with `last` as the last track
    // the sequence may reach.
    void Begin(ThumbSequenceSource& source, int sourceKind, int slot, const std::string& prefix, int last, int track);
    bool PlayFrom(int first);
    void EndPlayback();

    PlayerState& m_state;
    ThumbWave& m_wave;
    PlayerDisplay& m_display;
    ThumbSequenceSource* m_source = nullptr;
};

} // namespace dm
