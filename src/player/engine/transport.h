// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Transport: the commands the player window forwards. The buttons and their
// control-menu commands, the In/Out marks, Back/Step with the step timer,
// the marker drag, list clicks and the time panel.
#include <cstdint>

namespace dm {

class CdDevice;
class DiscIdentifier;
class DrivePlay;
class EngineView;
class PlayerDisplay;
class PlayerTimers;
class PlayModes;
class ThumbRecorder;
struct PlayerState;

class Transport {
public:
    Transport(PlayerState& state, CdDevice& device, PlayerDisplay& display, PlayerTimers& timers, EngineView& view,
              DrivePlay& drive, ThumbRecorder& recorder, PlayModes& modes, DiscIdentifier& identifier);

    void EjectClick();
    void StopClick();
    void PlayClick();
    void PauseClick(); // pause, or resume when paused
    void PrevClick();
    void NextClick();
    void RepeatPress(); // sets repeat when it is clear
    void RepeatRelease(); // clears repeat when it was set before the press
    void InClick(); // on press: set the In mark, or clear it when set
    void OutClick(); // on press: set the Out mark, or clear it when set
    void BackPress();
    void StepPress();
    void BackStepRelease();
    void StepTimerTick(); // TmrStepTimer: one Back/Step while the button is held

    // The position marker (x in the bar's coordinates).
    void MarkerPress();
    void MarkerMove(int mouseX); // mouse x relative to the marker, as Qt reports it
    void MarkerRelease();

    // The track list (rows 1-based).
    void ListClick(int row); // row 0: a click with no row selected
    void ListDoubleClick(int row);

    void TimePanelClick(bool left); // left: next time mode; right: previous

    // Seeking from outside the window (media keys, the desktop's panel):
    // possible where the marker may be dragged, and not while a drag or a
    // Back/Step runs. SeekTo moves within the shown track as a marker drop
    // would, to `offset` ms from its start (clamped to the track).
    bool Seekable() const;
    void SeekTo(int32_t offset);
    // Where the shown track is, in ms from its start.
    int32_t TrackPosition();

private:
    void StartCurrentTrack(bool playing);
    int32_t MarkPosition(int track);
    void StepButtonPress(int direction);
    void DoStep();
    void EndStepping();
    bool MarkerDraggable() const;

    PlayerState& m_state;
    CdDevice& m_device;
    PlayerDisplay& m_display;
    PlayerTimers& m_timers;
    EngineView& m_view;
    DrivePlay& m_drive;
    ThumbRecorder& m_recorder;
    PlayModes& m_modes;
    DiscIdentifier& m_identifier;
    bool m_repeatWasSet = false; // Repeat was already set when pressed
    int m_stepDirection = 0; // -1 Back, +1 Step while held, else 0
    int m_stepInterval = 300; // ms of the step timer's next tick
    bool m_dragging = false;
};

} // namespace dm
