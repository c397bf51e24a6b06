// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/engine/transport.h"

#include "core/sjis.h"
#include "device/cd_device.h"
#include "player/engine/device_guard.h"
#include "player/engine/disc_identifier.h"
#include "player/engine/display_math.h"
#include "player/engine/drive_play.h"
#include "player/engine/engine_view.h"
#include "player/engine/play_modes.h"
#include "player/engine/player_display.h"
#include "player/engine/player_timers.h"
#include "player/engine/thumb_recorder.h"

#include <algorithm>

namespace dm {

namespace {

// Handles the player's buttons, marks, position marker, track list and time panel. Handlers first
// check that a disc is present and the control usable, then change PlayerState and pass the work
// to the device, the view, PlayModes or DrivePlay. ResumeOffset, in ms from the start of the
// track, carries the position whenever the disc is not turning out sound. Stepping and dragging
// are press/release pairs that leave transportState at Playing while the device is stopped, so the
// release knows to start it again; the bar timer is off meanwhile.
constexpr int kStepStartInterval = 300;
constexpr int kStepShortening = 50;
constexpr int kStepShortestInterval = 50;
constexpr int32_t kStepMs = 1000;

} // namespace

Transport::Transport(PlayerState& state, CdDevice& device, PlayerDisplay& display, PlayerTimers& timers,
                     EngineView& view, DrivePlay& drive, ThumbRecorder& recorder, PlayModes& modes,
                     DiscIdentifier& identifier)
    : m_state(state), m_device(device), m_display(display), m_timers(timers), m_view(view), m_drive(drive),
      m_recorder(recorder), m_modes(modes), m_identifier(identifier) {}

void Transport::EjectClick() {
    PlayerState& s = m_state;
    if (s.discState == DiscState::Unavailable)
        return;
    Guarded([&] {
        // NoDisc also stands for a door opened here, so the next click closes it.
        if (s.transportState == TransportState::NoDisc) {
            m_device.CloseDoor();
            s.transportState = TransportState::Initial;
            return;
        }
        // Abort acts only while transportState is Playing, so it has to run before the state is
        // overwritten below.
        if (s.playMode == PlayMode::Thumb)
            m_recorder.Abort();
        const TransportState old = s.transportState;
        s.transportState = TransportState::NoDisc;
        m_device.OpenDoor();
        if (old != TransportState::Initial)
            m_identifier.CheckDiscReady();
    });
}

void Transport::StopClick() {
    if (!m_state.HasDisc() || !m_view.Usable(PlayerButton::Stop))
        return;
    Guarded([&] {
        // In Thumb mode, stopping means leaving the mode, so the ordinary stop display is skipped.
        if (m_state.playMode == PlayMode::Thumb) {
            m_modes.Leave(int(PlayMode::Thumb));
            return;
        }
        m_view.ShowStopped();
        m_view.ShowTrack();
    });
}

void Transport::PlayClick() {
    PlayerState& s = m_state;
    if (!s.HasDisc() || !m_view.Usable(PlayerButton::Play))
        return;
    Guarded([&] {
        // A click while already playing matches neither branch and changes nothing.
        if (s.transportState == TransportState::Stopped) {
            m_view.ShowPlaying();
            m_display.ScrollToSelected();
            m_modes.PlayCurrent();
        } else if (s.transportState == TransportState::Paused && s.playMode != PlayMode::Thumb) {
            m_view.ShowPlaying();
            m_modes.PlayCurrent();
        }
    });
}

void Transport::PauseClick() {
    PlayerState& s = m_state;
    if (!s.HasDisc() || s.playMode == PlayMode::Thumb)
        return;
    Guarded([&] {
        // Resuming starts play anew through PlayModes; PauseToggle is used only to enter the
        // pause.
        if (s.transportState == TransportState::Paused) {
            m_view.ShowPlaying();
            m_modes.PlayCurrent();
            return;
        }
        if (s.transportState != TransportState::Playing || !m_view.Usable(PlayerButton::Pause))
            return;
        m_view.SetLook(PlayerButton::Pause, ButtonLook::Now);
        m_view.SetLook(PlayerButton::Play, ButtonLook::Now);
        s.transportState = TransportState::Paused;
        m_display.SetPauseCaption(SjisText::FromUtf8("一時停止解除"));
        m_display.SetTrayAnimation(TrayAnimation::Paused);
        m_device.PauseToggle();
        // Made relative to the track so that it can be added to Start again: position 185000 in a
        // track starting at 180000 gives 5000.
        s.ResumeOffset = m_device.Position() - s.Start(m_view.SelectedTrack());
    });
}

void Transport::PrevClick() {
    PlayerState& s = m_state;
    if (!s.HasDisc() || !m_view.Usable(PlayerButton::Prev))
        return;
    if (s.markerLeft == 0 && s.CurrentTrack <= 1)
        return;
    Guarded([&] {
        const bool playing = s.transportState == TransportState::Playing;
        m_device.Stop();
        // Away from the left end, Prev only restarts the current row; at the left end it goes one
        // row back.
        if (s.markerLeft == 0) {
            const int first = s.playMode == PlayMode::Point && playing ? s.InTrack : 1;
            s.CurrentTrack = std::max(s.CurrentTrack - 1, std::max(first, 1));
        }
        StartCurrentTrack(playing);
    });
}

void Transport::NextClick() {
    PlayerState& s = m_state;
    if (!s.HasDisc() || !m_view.Usable(PlayerButton::Next))
        return;
    if (s.CurrentTrack >= s.RowCount())
        return;
    Guarded([&] {
        const bool playing = s.transportState == TransportState::Playing;
        m_device.Stop();
        int next = s.CurrentTrack + 1;
        if (s.playMode == PlayMode::Point && playing)
            next = std::min(next, s.OutTrack);
        s.CurrentTrack = next;
        StartCurrentTrack(playing);
    });
}

// The current track from its start: played when the disc was playing,
// else shown, and its row scrolled into view.
void Transport::StartCurrentTrack(bool playing) {
    m_state.ResumeOffset = 0;
    if (playing)
        m_modes.PlayCurrent();
    else
        m_view.ShowTrack();
    m_display.ScrollToSelected();
}

void Transport::RepeatPress() {
    if (!m_state.HasDisc() || !m_view.Usable(PlayerButton::Repeat))
        return;
    // Press switches repeat on and release switches it off, so release must know the state before
    // the press. From off, the press sets it and the release leaves it; from on, the press changes
    // nothing and the release clears it.
    m_repeatWasSet = m_state.RepeatOn;
    if (!m_state.RepeatOn)
        m_view.SetRepeat(true);
}

void Transport::RepeatRelease() {
    if (!m_state.HasDisc() || !m_view.Usable(PlayerButton::Repeat))
        return;
    if (m_repeatWasSet && m_state.RepeatOn)
        m_view.SetRepeat(false);
    m_repeatWasSet = false;
}

// ---- the marks --------------------------------------------------------------------

int32_t Transport::MarkPosition(int track) {
    // Both branches yield absolute ms. While playing, ResumeOffset is not kept current, so the
    // device is asked.
    if (m_state.transportState == TransportState::Playing)
        return m_device.Position();
    return m_state.Start(track) + m_state.ResumeOffset;
}

void Transport::InClick() {
    PlayerState& s = m_state;
    if (!s.HasDisc() || !m_view.Usable(PlayerButton::In))
        return;
    Guarded([&] {
        // The button's look is the toggle state: On means the In mark is set.
        if (m_view.Look(PlayerButton::In) != ButtonLook::On) {
            m_view.SetLook(PlayerButton::In, ButtonLook::On);
            m_view.SetLook(PlayerButton::Out, ButtonLook::Normal);
            s.InTrack = m_view.SelectedTrack();
            s.InPosition = MarkPosition(s.InTrack);
            m_view.ShowPoints();
            return;
        }
        m_view.SetLook(PlayerButton::In, ButtonLook::Normal);
        m_view.SetLook(PlayerButton::Out, ButtonLook::Disabled);
        // An Out mark cannot stay without its In mark, so clearing In clears both and leaves Point
        // mode if it is active.
        if (s.HasOutMark()) {
            s.OutTrack = 0;
            s.OutPosition = -1;
            if (s.playMode == PlayMode::Point)
                m_modes.Leave(int(PlayMode::Point));
        }
        s.InTrack = 0;
        s.InPosition = -1;
        m_display.SetModeAvailable(PlayMode::Point, false);
        m_view.ShowPoints();
    });
}

void Transport::OutClick() {
    PlayerState& s = m_state;
    if (!s.HasDisc() || !m_view.Usable(PlayerButton::Out))
        return;
    Guarded([&] {
        if (m_view.Look(PlayerButton::Out) != ButtonLook::On) {
            const int track = m_view.SelectedTrack();
            const int32_t c = MarkPosition(track);
            // Out must lie in the In track and strictly after the In position: with In at 61000, a
            // click at 61000 is ignored and one at 61001 is accepted.
            if (track != s.InTrack || !(s.InPosition < c))
                return;
            m_view.SetLook(PlayerButton::Out, ButtonLook::On);
            m_display.SetModeAvailable(PlayMode::Point, true);
            s.OutPosition = c;
            s.OutTrack = track;
            m_view.ShowPoints();
            return;
        }
        s.OutTrack = 0;
        s.OutPosition = -1;
        m_view.SetLook(PlayerButton::Out, ButtonLook::Normal);
        m_display.SetModeAvailable(PlayMode::Point, false);
        if (s.playMode == PlayMode::Point)
            m_modes.Leave(int(PlayMode::Point));
        m_view.ShowPoints();
    });
}

// ---- Back and Step ------------------------------------------------------------

void Transport::BackPress() { StepButtonPress(-1); }
void Transport::StepPress() { StepButtonPress(+1); }

void Transport::StepButtonPress(int direction) {
    PlayerState& s = m_state;
    const PlayerButton button = direction < 0 ? PlayerButton::Back : PlayerButton::Step;
    // A nonzero m_stepDirection means a step is under way, so pressing the other button, or the
    // same one again, is ignored until it ends.
    if (!s.HasDisc() || !m_view.Usable(button) || m_stepDirection != 0 || s.rows.empty())
        return;
    Guarded([&] {
        m_view.SetLook(button, ButtonLook::On);
        m_timers.SetBarEnabled(false);
        // The offsets below are taken from the selected track, so a row has to be selected first.
        if (s.selectedRow < 1)
            m_view.Select(s.CurrentTrack);
        if (s.transportState == TransportState::Playing) {
            // Read before Stop, while the device still reports where it was playing.
            const int32_t position = m_device.Position();
            m_device.Stop();
            s.ResumeOffset = position - s.Start(m_view.SelectedTrack());
        } else {
            m_device.Stop();
        }
        m_stepDirection = direction;
        m_stepInterval = kStepStartInterval;
        m_timers.StartStepTimer(m_stepInterval);
    });
}

void Transport::StepTimerTick() {
    // Catches a tick that arrives after stepping has ended.
    if (m_stepDirection == 0) {
        m_timers.StopStepTimer();
        return;
    }
    Guarded([&] { DoStep(); });
    if (m_stepDirection == 0)
        return; // the disc went away
    // Holding the button speeds stepping up: the waits run 300, 250, 200, 150, 100 and then stay
    // at 50 ms.
    m_stepInterval = std::max(kStepShortestInterval, m_stepInterval - kStepShortening);
    m_timers.StartStepTimer(m_stepInterval);
}

void Transport::BackStepRelease() {
    if (m_stepDirection == 0)
        return;
    // Taken before DoStep, which resets the direction when the disc is gone.
    const PlayerButton button = m_stepDirection < 0 ? PlayerButton::Back : PlayerButton::Step;
    Guarded([&] {
        // Gives a short tap its effect: released before the first 300 ms tick, the button still
        // moves by one second.
        DoStep();
        if (m_view.Usable(button))
            m_view.SetLook(button, ButtonLook::Normal);
        if (m_state.transportState == TransportState::Playing)
            m_modes.PlayCurrent();
    });
    EndStepping();
}

// Common exit for a release and for a lost disc. Calling it twice is harmless, which happens when
// the DoStep of a release finds no disc.
void Transport::EndStepping() {
    m_stepDirection = 0;
    m_timers.StopStepTimer();
    m_timers.SetBarEnabled(true);
}

void Transport::DoStep() {
    PlayerState& s = m_state;
    if (m_stepDirection == 0)
        return;
    if (!m_identifier.CheckDiscReady()) {
        EndStepping();
        return;
    }
    const int t = m_view.SelectedTrack();
    // The marks bound stepping only while Point mode is playing or paused; when stopped, the whole
    // track is open.
    const bool pointPlay = s.playMode == PlayMode::Point && s.transportState != TransportState::Stopped;
    if (m_stepDirection < 0) {
        int32_t lowest = 0;
        if (pointPlay && t == s.InTrack)
            lowest = s.InPosition - s.Start(t);
        // Never goes below the track start, or below the In mark in Point play. An offset of 400
        // becomes 0; with In at 5000 into the track, 5600 becomes 5000.
        s.ResumeOffset = std::max(s.ResumeOffset - kStepMs, std::max<int32_t>(lowest, 0));
    } else {
        int32_t highest = s.Len(t);
        if (pointPlay && t == s.OutTrack)
            highest = std::min(highest, s.OutPosition - s.Start(t));
        // Stops at the end of the track instead of running into the next one: 59500 in a track of
        // 60000 becomes 60000.
        s.ResumeOffset = std::min(s.ResumeOffset + kStepMs, highest);
    }
    m_view.ShowTime(s.Start(t) + s.ResumeOffset);
}

// ---- the position marker ------------------------------------------------------------

bool Transport::MarkerDraggable() const {
    const PlayMode m = m_state.playMode;
    return m_state.HasDisc() && !m_state.rows.empty() && m != PlayMode::Intro && m != PlayMode::Point &&
        m != PlayMode::Thumb && m_view.MarkerState() != MarkerLook::Disabled;
}

void Transport::MarkerPress() {
    if (!MarkerDraggable() || m_dragging)
        return;
    Guarded([&] {
        m_dragging = true;
        m_view.SetMarkerState(MarkerLook::Pressed);
        m_display.SetMarkerLook(MarkerLook::Pressed);
        // When stopped or paused the device is left alone; only a playing disc has to be halted
        // for the drag.
        if (m_state.transportState == TransportState::Playing) {
            m_timers.SetBarEnabled(false);
            m_device.Stop();
        }
    });
}

void Transport::MarkerMove(int mouseX) {
    if (!m_dragging)
        return;
    const int left = m_state.markerLeft + mouseX - 4;
    // A position outside the bar is dropped, not clamped, so the marker stays at its last valid
    // place: left 3 with mouseX 0 gives -1 and is ignored.
    if (left < 0 || left > kMarkerDragMax)
        return;
    m_state.markerLeft = left;
    m_display.SetMarker(left, MarkerLook::Pressed);
}

void Transport::MarkerRelease() {
    if (!m_dragging)
        return;
    m_dragging = false;
    PlayerState& s = m_state;
    Guarded([&] {
        const int t = m_view.SelectedTrack();
        const int32_t start = s.Start(t);
        const int32_t length = s.Stored(t);
        // Dividing first keeps the product within length for a marker inside the drag range, so it
        // cannot overflow. The rounding costs less than kMarkerDragMax ms.
        const int32_t offset = std::min<int32_t>((length / kMarkerDragMax) * s.markerLeft, length);
        m_view.SetMarkerState(MarkerLook::Resting);
        if (s.transportState == TransportState::Playing) {
            // Play restarts at the new position but keeps the end that was already pending.
            m_drive.Issue(start + offset, m_drive.PendingEnd());
            m_view.ShowTime(start + offset);
            m_timers.SetBarEnabled(true);
        } else {
            s.ResumeOffset = offset;
            m_view.ShowTime(start + offset);
        }
        m_display.SetMarkerLook(MarkerLook::Resting);
    });
    m_timers.SetBarEnabled(true);
}

// A drag or a step already holds the position and will set it on release, so a seek has to wait.
bool Transport::Seekable() const { return MarkerDraggable() && !m_dragging && m_stepDirection == 0; }

void Transport::SeekTo(int32_t offset) {
    if (!Seekable())
        return;
    PlayerState& s = m_state;
    Guarded([&] {
        const int t = s.TrackOfRow(s.CurrentTrack);
        const int32_t start = s.Start(t);
        // Keeps the target inside the track: 250000 in a track of 200000 becomes 199999. The inner
        // max covers a stored length of 0, where the upper bound would be -1 and std::clamp needs
        // it not below the lower one.
        offset = std::clamp<int32_t>(offset, 0, std::max<int32_t>(s.Stored(t) - 1, 0));
        if (s.transportState == TransportState::Playing)
            m_drive.Issue(start + offset, m_drive.PendingEnd());
        else
            s.ResumeOffset = offset;
        m_view.ShowTime(start + offset);
    });
}

int32_t Transport::TrackPosition() {
    PlayerState& s = m_state;
    if (!s.HasDisc() || s.rows.empty())
        return 0;
    const int t = s.TrackOfRow(s.CurrentTrack);
    // The value for a disc at rest; the device's reading replaces it only while playing.
    int32_t position = s.Start(t) + s.ResumeOffset;
    if (s.transportState == TransportState::Playing)
        Guarded([&] { position = m_device.Position(); });
    // A device position before the track's start counts as 0.
    return std::max<int32_t>(position - s.Start(t), 0);
}

// ---- track list ----------------------------------------------------------------------

void Transport::ListClick(int row) {
    PlayerState& s = m_state;
    if (!s.HasDisc() || s.rows.empty())
        return;
    // Thumb mode does not let the user change rows, so the selection is put back on the current
    // one.
    if (s.playMode == PlayMode::Thumb || row < 1 || row > s.RowCount()) {
        m_view.Select(s.CurrentTrack);
        return;
    }
    m_view.Select(row);
    if (row == s.CurrentTrack)
        return;
    Guarded([&] {
        s.CurrentTrack = row;
        m_view.RecomputeRestLength();
        // Choosing another row by hand ends Intro and Point mode before the row is played or
        // shown.
        if (s.playMode == PlayMode::Intro || s.playMode == PlayMode::Point)
            m_modes.Leave(int(s.playMode));
        if (s.transportState == TransportState::Playing)
            m_modes.PlayCurrent();
        else
            m_view.ShowTrack();
    });
}

void Transport::ListDoubleClick(int row) {
    PlayerState& s = m_state;
    if (!s.HasDisc() || s.rows.empty())
        return;
    if (s.playMode == PlayMode::Thumb) {
        m_view.Select(s.CurrentTrack);
        return;
    }
    // ListClick makes the row current first. If the disc was playing, that has already started the
    // row, and the check below returns.
    if (row >= 1 && row <= s.RowCount() && row != s.CurrentTrack)
        ListClick(row);
    if (s.transportState != TransportState::Stopped && s.transportState != TransportState::Paused)
        return;
    Guarded([&] {
        m_view.ShowPlaying();
        m_modes.PlayCurrent();
    });
}

// ---- time panel ------------------------------------------------------------------------

void Transport::TimePanelClick(bool left) {
    int& mode = m_state.TimeMode;
    // A value outside 1..5 restarts at 1. Otherwise a left click goes up, with 5 wrapping to 1,
    // and the other button goes down, with 1 wrapping to 5.
    if (mode < 1 || mode > 5)
        mode = 1;
    else if (left)
        mode = mode == 5 ? 1 : mode + 1;
    else
        mode = mode == 1 ? 5 : mode - 1;
    m_display.SetTimeHint(TimeModeName(mode));
    Guarded([&] { m_view.ShowTimeNow(); });
}

} // namespace dm
