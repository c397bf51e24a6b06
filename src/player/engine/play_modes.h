// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PlayModes: the play modes. The range PlayCurrent plays in each, what
// follows the end of a range (or of a track in Normal mode), entering and
// leaving a mode, and Random mode's shuffle.
#include "player/engine/player_state.h"

#include <cstdint>
#include <random>

namespace dm {

class CdDevice;
class DrivePlay;
class EngineView;
class MessageBox;
class PlayerDisplay;
class ThumbRecorder;
class ThumbSequencer;
struct Settings;

// The range PlayCurrent plays for the current row: disc track, absolute
// start and end in ms.
struct PlayRange {
    int track = 0;
    int32_t from = 0;
    int32_t to = 0;
};
PlayRange ComputePlayRange(const PlayerState& state, int thumbTime, int thumbPos);

class PlayModes {
public:
    PlayModes(PlayerState& state, CdDevice& device, const Settings& settings, PlayerDisplay& display,
              MessageBox& messages, ThumbSequencer& sequencer, EngineView& view, DrivePlay& drive,
              ThumbRecorder& recorder);

    // Random mode's generator is seeded from the clock; tests may fix it.
    void SeedShuffle(uint32_t seed);

    // Plays the current row's range of the mode (Thumb mode records it).
    void PlayCurrent();
    // Normal mode: the position reached the last millisecond of the track.
    void NormalTrackChange();
    // The position stood still for a tick in a mode other than Normal.
    void RangeEnded();

    // The mode strip's buttons; Normal and unavailable modes do nothing.
    void Enter(PlayMode mode);
    // Undoes the current mode's changes; when `mode` is the current one the
    // player goes back to Normal as well (0: the changes only).
    void Leave(int mode);

private:
    // The mode can be entered now (says why not where the user must know).
    bool MayEnter(PlayMode mode);
    void PlayOrShow(bool playing);
    void DisableInOut();
    void EndOfDisc();
    void SkipUnplayableRow();
    void EnterThumb();
    void SwitchToNormal();
    void Shuffle();

    PlayerState& m_state;
    CdDevice& m_device;
    const Settings& m_settings;
    PlayerDisplay& m_display;
    MessageBox& m_messages;
    ThumbSequencer& m_sequencer;
    EngineView& m_view;
    DrivePlay& m_drive;
    ThumbRecorder& m_recorder;
    std::mt19937 m_random;
    int m_skipDepth = 0; // data rows passed over in one go
};

} // namespace dm
