// SPDX-License-Identifier: GPL-3.0-or-later
// The transport commands the window forwards: buttons and their menu
// commands, Back/Step with the step timer, the marker drag, list clicks and
// the time panel.
#include "player/engine/player_engine.h"

#include "core/sjis.h"
#include "device/cd_device.h"
#include "media/thumb_wave.h"
#include "player/engine/display_math.h"
#include "player/engine/player_display.h"
#include "player/engine/player_timers.h"

#include <algorithm>

namespace dm {

namespace {

// Turns button, marker, list and time panel input into changes of the shared PlayerState, calls to
// the CD device and updates of the display. Most handlers first leave early when there is no disc
// or the button's look is Disabled, then do their work inside Guarded. CurrentTrack holds the row
// to play and ResumeOffset the milliseconds into its track, so handlers set both before
// PlayCurrent or ShowTrack. Stepping and dragging stop the device but leave transportState at
// Playing, which is how the release handlers know to start playback again.
constexpr int kStepStartInterval = 300;
// While a button is held the waits run 300, 250, 200, 150, 100 and then stay at 50 ms.
constexpr int kStepShortening = 50;
constexpr int kStepShortestInterval = 50;
constexpr int32_t kStepMs = 1000;

} // namespace

// Works as a toggle on transportState: NoDisc means the door was opened here or the disc went, so
// the click closes it and goes back to Initial; any other usable state opens it. A Thumb recording
// is aborted before the door opens.
void PlayerEngine::EjectClick() {
    PlayerState& s = m_state;
    if (s.discState == DiscState::Unavailable)
        return;
    Guarded([&] {
        if (s.transportState == TransportState::NoDisc) {
            m_device.CloseDoor();
            s.transportState = TransportState::Initial;
            return;
        }
        if (s.playMode == PlayMode::Thumb)
            AbortRecording();
        const TransportState old = s.transportState;
        s.transportState = TransportState::NoDisc;
        m_device.OpenDoor();
        // From Initial no disc had been taken up yet, so the readiness check is left out.
        if (old != TransportState::Initial)
            CheckDiscReady();
    });
}

void PlayerEngine::StopClick() {
    if (!m_state.HasDisc() || !Usable(PlayerButton::Stop))
        return;
    Guarded([&] {
        if (m_state.playMode == PlayMode::Thumb) {
            LeaveMode(int(PlayMode::Thumb));
            return;
        }
        // ShowStopped leaves ResumeOffset as it was; ShowTrack after it sets the offset back to
        // the track's start, or to the In mark in Point mode.
        ShowStopped();
        ShowTrack();
    });
}

void PlayerEngine::PlayClick() {
    PlayerState& s = m_state;
    if (!s.HasDisc() || !Usable(PlayerButton::Play))
        return;
    Guarded([&] {
        if (s.transportState == TransportState::Stopped) {
            // ShowPlaying tells a resume from a fresh start by transportState, so it has to run
            // while that still says Paused or Stopped.
            ShowPlaying();
            m_display.ScrollToSelected();
            PlayCurrent();
        } else if (s.transportState == TransportState::Paused && s.playMode != PlayMode::Thumb) {
            ShowPlaying();
            PlayCurrent();
        }
    });
}

void PlayerEngine::PauseClick() {
    PlayerState& s = m_state;
    if (!s.HasDisc() || s.playMode == PlayMode::Thumb)
        return;
    // The same click pauses and resumes. The Paused case comes before the Usable test, so resuming
    // doesn't depend on the Pause button's look.
    Guarded([&] {
        if (s.transportState == TransportState::Paused) {
            ShowPlaying();
            PlayCurrent();
            return;
        }
        if (s.transportState != TransportState::Playing || !Usable(PlayerButton::Pause))
            return;
        SetLook(PlayerButton::Pause, ButtonLook::Now);
        SetLook(PlayerButton::Play, ButtonLook::Now);
        s.transportState = TransportState::Paused;
        m_display.SetPauseCaption(SjisText::FromUtf8("一時停止解除"));
        m_display.SetTrayAnimation(TrayAnimation::Paused);
        m_device.PauseToggle();
        // Device positions count from the disc, ResumeOffset from the track: position 215000 in a
        // track starting at 200000 gives 15000.
        s.ResumeOffset = m_device.Position() - s.Start(SelectedTrack());
    });
}

void PlayerEngine::PrevClick() {
    PlayerState& s = m_state;
    if (!s.HasDisc() || !Usable(PlayerButton::Prev))
        return;
    // markerLeft 0 means the track is at its start, so there is nothing to go back to on row 1.
    // With the marker further on, the click only returns to the start of the same track.
    if (s.markerLeft == 0 && s.CurrentTrack <= 1)
        return;
    Guarded([&] {
        const bool playing = s.transportState == TransportState::Playing;
        m_device.Stop();
        if (s.markerLeft == 0) {
            // While Point plays, the In track is the lower limit: with InTrack 3 and CurrentTrack
            // 3, max(2, 3) stays at 3. The inner max keeps the row at 1 or above.
            const int first = s.playMode == PlayMode::Point && playing ? s.InTrack : 1;
            s.CurrentTrack = std::max(s.CurrentTrack - 1, std::max(first, 1));
        }
        s.ResumeOffset = 0;
        if (playing)
            PlayCurrent();
        else
            ShowTrack();
        m_display.ScrollToSelected();
    });
}

void PlayerEngine::NextClick() {
    PlayerState& s = m_state;
    if (!s.HasDisc() || !Usable(PlayerButton::Next))
        return;
    if (s.CurrentTrack >= s.RowCount())
        return;
    Guarded([&] {
        const bool playing = s.transportState == TransportState::Playing;
        m_device.Stop();
        int next = s.CurrentTrack + 1;
        // While Point plays, the Out track is the upper limit: from OutTrack 5, min(6, 5) restarts
        // track 5.
        if (s.playMode == PlayMode::Point && playing)
            next = std::min(next, s.OutTrack);
        s.CurrentTrack = next;
        s.ResumeOffset = 0;
        if (playing)
            PlayCurrent();
        else
            ShowTrack();
        m_display.ScrollToSelected();
    });
}

// Press and release together make a toggle. An unset repeat goes on at the press; m_repeatWasSet
// remembers a repeat that was already on, and only then does the release switch it off. Without
// it, the release would undo the press.
void PlayerEngine::RepeatPress() {
    if (!m_state.HasDisc() || !Usable(PlayerButton::Repeat))
        return;
    m_repeatWasSet = m_state.RepeatOn;
    if (!m_state.RepeatOn)
        SetRepeat(true);
}

void PlayerEngine::RepeatRelease() {
    if (!m_state.HasDisc() || !Usable(PlayerButton::Repeat))
        return;
    if (m_repeatWasSet && m_state.RepeatOn)
        SetRepeat(false);
    m_repeatWasSet = false;
}

// ---- Back and Step ------------------------------------------------------------

void PlayerEngine::BackPress() { StepButtonPress(-1); }
void PlayerEngine::StepPress() { StepButtonPress(+1); }

// Starts stepping but moves nothing yet: the first step comes with the timer or the release. A
// nonzero m_stepDirection means a button is held, which keeps the other one from starting a second
// run.
void PlayerEngine::StepButtonPress(int direction) {
    PlayerState& s = m_state;
    const PlayerButton button = direction < 0 ? PlayerButton::Back : PlayerButton::Step;
    if (!s.HasDisc() || !Usable(button) || m_stepDirection != 0 || s.rows.empty())
        return;
    Guarded([&] {
        SetLook(button, ButtonLook::On);
        m_timers.SetBarEnabled(false);
        if (s.selectedRow < 1)
            Select(s.CurrentTrack);
        if (s.transportState == TransportState::Playing) {
            // Read the position before Stop, as it becomes the offset the steps count from. When
            // not playing, ResumeOffset already holds the place.
            const int32_t position = m_device.Position();
            m_device.Stop();
            s.ResumeOffset = position - s.Start(SelectedTrack());
        } else {
            m_device.Stop();
        }
        m_stepDirection = direction;
        m_stepInterval = kStepStartInterval;
        m_timers.StartStepTimer(m_stepInterval);
    });
}

void PlayerEngine::StepTimerTick() {
    if (m_stepDirection == 0) {
        m_timers.StopStepTimer();
        return;
    }
    Guarded([&] { DoStep(); });
    // DoStep may have ended the stepping; restarting the timer here would bring it back to life.
    if (m_stepDirection == 0)
        return; // the disc went away
    m_stepInterval = std::max(kStepShortestInterval, m_stepInterval - kStepShortening);
    m_timers.StartStepTimer(m_stepInterval);
}

void PlayerEngine::BackStepRelease() {
    if (m_stepDirection == 0)
        return;
    const PlayerButton button = m_stepDirection < 0 ? PlayerButton::Back : PlayerButton::Step;
    Guarded([&] {
        // One step is made at release too, so a click shorter than the first 300 ms still moves by
        // a second.
        DoStep();
        if (Usable(button))
            SetLook(button, ButtonLook::Normal);
        if (m_state.transportState == TransportState::Playing)
            PlayCurrent();
    });
    EndStepping();
}

void PlayerEngine::EndStepping() {
    m_stepDirection = 0;
    m_timers.StopStepTimer();
    m_timers.SetBarEnabled(true);
}

// Moves ResumeOffset by one second within the track and shows the new time; the device isn't moved
// until the release. Steps don't cross into a neighbouring track.
void PlayerEngine::DoStep() {
    PlayerState& s = m_state;
    if (m_stepDirection == 0)
        return;
    if (!CheckDiscReady()) {
        EndStepping();
        return;
    }
    const int t = SelectedTrack();
    const bool pointPlay = s.playMode == PlayMode::Point && s.transportState != TransportState::Stopped;
    if (m_stepDirection < 0) {
        // Going back ends at the track's start, so 400 ms becomes 0, not -600. On the In track of
        // a running Point play it ends at the In mark: InPosition 125000 with start 120000 gives a
        // lowest offset of 5000.
        int32_t lowest = 0;
        if (pointPlay && t == s.InTrack)
            lowest = s.InPosition - s.Start(t);
        s.ResumeOffset = std::max(s.ResumeOffset - kStepMs, std::max<int32_t>(lowest, 0));
    } else {
        // Forward is capped the same way by the track's length or, on the Out track, by the Out
        // mark if that comes first.
        int32_t highest = s.Len(t);
        if (pointPlay && t == s.OutTrack)
            highest = std::min(highest, s.OutPosition - s.Start(t));
        s.ResumeOffset = std::min(s.ResumeOffset + kStepMs, highest);
    }
    ShowTime(s.Start(t) + s.ResumeOffset);
}

// ---- the position marker ------------------------------------------------------------

bool PlayerEngine::MarkerDraggable() const {
    const PlayMode m = m_state.playMode;
    return m_state.HasDisc() && !m_state.rows.empty() && m != PlayMode::Intro && m != PlayMode::Point &&
        m != PlayMode::Thumb && m_markerLook != MarkerLook::Disabled;
}

void PlayerEngine::MarkerPress() {
    if (!MarkerDraggable() || m_dragging)
        return;
    Guarded([&] {
        m_dragging = true;
        m_markerLook = MarkerLook::Pressed;
        m_display.SetMarkerLook(MarkerLook::Pressed);
        // The bar timer is halted so that it can't pull the marker back from under the mouse.
        if (m_state.transportState == TransportState::Playing) {
            m_timers.SetBarEnabled(false);
            m_device.Stop();
        }
    });
}

void PlayerEngine::MarkerMove(int mouseX) {
    if (!m_dragging)
        return;
    // mouseX is added to the marker's present place, so it counts from the marker itself: at 50, a
    // mouseX of 10 gives 56. A move beyond either end is dropped, not clamped.
    const int left = m_state.markerLeft + mouseX - 4;
    if (left < 0 || left > kMarkerDragMax)
        return;
    m_state.markerLeft = left;
    m_display.SetMarker(left, MarkerLook::Pressed);
}

void PlayerEngine::MarkerRelease() {
    if (!m_dragging)
        return;
    m_dragging = false;
    PlayerState& s = m_state;
    Guarded([&] {
        const int t = SelectedTrack();
        const int32_t start = s.Start(t);
        const int32_t length = s.Stored(t);
        // Turns the marker's place into an offset, capped at the stored length, the same length
        // ShowTime uses to place the marker.
        const int32_t offset = std::min<int32_t>((length / kMarkerDragMax) * s.markerLeft, length);
        m_markerLook = MarkerLook::Resting;
        if (s.transportState == TransportState::Playing) {
            // Playback goes on from the dropped place with its end, m_pendingEnd, unchanged. If
            // not playing, the place is only kept in ResumeOffset for later.
            IssuePlay(start + offset, m_pendingEnd);
            ShowTime(start + offset);
            m_timers.SetBarEnabled(true);
        } else {
            s.ResumeOffset = offset;
            ShowTime(start + offset);
        }
        m_display.SetMarkerLook(MarkerLook::Resting);
    });
    m_timers.SetBarEnabled(true);
}

// ---- track list ----------------------------------------------------------------------

void PlayerEngine::ListClick(int row) {
    PlayerState& s = m_state;
    if (!s.HasDisc() || s.rows.empty())
        return;
    // The list control may already have moved its own selection, so the current row is selected
    // again.
    if (s.playMode == PlayMode::Thumb || row < 1 || row > s.RowCount()) {
        Select(s.CurrentTrack);
        return;
    }
    Select(row);
    if (row == s.CurrentTrack)
        return;
    Guarded([&] {
        s.CurrentTrack = row;
        RecomputeRestLength();
        // Picking another row gives up the Intro or Point range, before playback or display uses
        // the new row.
        if (s.playMode == PlayMode::Intro || s.playMode == PlayMode::Point)
            LeaveMode(int(s.playMode));
        if (s.transportState == TransportState::Playing)
            PlayCurrent();
        else
            ShowTrack();
    });
}

void PlayerEngine::ListDoubleClick(int row) {
    PlayerState& s = m_state;
    if (!s.HasDisc() || s.rows.empty())
        return;
    if (s.playMode == PlayMode::Thumb) {
        Select(s.CurrentTrack);
        return;
    }
    // ListClick moves to the row first and, if playing, also starts it; the state test below then
    // returns, so it isn't started twice.
    if (row >= 1 && row <= s.RowCount() && row != s.CurrentTrack)
        ListClick(row);
    if (s.transportState != TransportState::Stopped && s.transportState != TransportState::Paused)
        return;
    Guarded([&] {
        ShowPlaying();
        PlayCurrent();
    });
}

// ---- time panel ------------------------------------------------------------------------

void PlayerEngine::TimePanelClick(bool left) {
    int& mode = m_state.TimeMode;
    // Left steps forward and wraps from 5 to 1, right steps back and wraps from 1 to 5. A value
    // outside 1 to 5 becomes 1 with either button.
    if (mode < 1 || mode > 5)
        mode = 1;
    else if (left)
        mode = mode == 5 ? 1 : mode + 1;
    else
        mode = mode == 1 ? 5 : mode - 1;
    m_display.SetTimeHint(TimeModeName(mode));
    Guarded([&] { ShowTimeNow(); });
}

} // namespace dm
