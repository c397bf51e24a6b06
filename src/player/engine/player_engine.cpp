// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's frame: its parts, the TmrBar tick with its playing step, and
// the mode and shutdown commands that guard the drive.
#include "player/engine/player_engine.h"

#include "config/settings.h"
#include "device/cd_device.h"
#include "player/engine/device_guard.h"
#include "player/engine/player_timers.h"
#include "player/engine/thumb_sequencer.h"

#include <algorithm>

namespace dm {

// Builds the engine's parts and drives them from a periodic tick. Each tick first shows what was
// held back for the user; otherwise it steps the thumbnail sequencer and then looks for a disc,
// checks the one present or follows playback, passing track and range ends to PlayModes. The parts
// share one PlayerState and get the HeldMessages wrapper instead of the window's own box, so a
// single switch in Tick governs their messages. Parts take references to earlier ones, so the
// order of the members matters.
PlayerEngine::PlayerEngine(PlayerState& state, CdDevice& device, const Settings& settings, PlayerDisplay& display,
                           PlayerTimers& timers, MessageBox& messages, ServerLookup& lookup, ThumbWave& wave)
    : m_state(state), m_device(device), m_settings(settings), m_display(display), m_timers(timers),
      m_messages(messages), m_view(state, device, settings, display), m_drive(device),
      m_sequencer(std::make_unique<ThumbSequencer>(state, wave, display)),
      m_recorder(state, settings, wave, display, m_messages, m_view, m_observers),
      m_modes(state, device, settings, display, m_messages, *m_sequencer, m_view, m_drive, m_recorder),
      m_identifier(state, device, settings, display, m_messages, lookup, *m_sequencer, m_observers, m_view, m_drive,
                   m_recorder, m_modes),
      m_transport(state, device, display, timers, m_view, m_drive, m_recorder, m_modes, m_identifier) {}

// Defined here because the engine's header only forward-declares ThumbSequencer, and unique_ptr
// needs the complete type to delete it.
PlayerEngine::~PlayerEngine() = default;

// Null and repeated observers are ignored. Only the pointer is kept, so an observer must be
// removed before it is destroyed.
void PlayerEngine::AddObserver(AlbumObserver* observer) {
    if (observer && std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

void PlayerEngine::RemoveObserver(AlbumObserver* observer) {
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
}

// ---- tick ---------------------------------------------------------------

void PlayerEngine::Tick(bool userWaiting) {
    if (m_state.TimerBusy)
        return;
    // An interval of 1 marks the first tick; setting 500 keeps this block from running on the next
    // one.
    if (m_timers.BarInterval() == 1) {
        if (m_settings.option.Tray)
            m_display.StartInTray();
        m_timers.SetBarInterval(500);
    }
    // What waited for the user comes first; this tick does nothing else, so
    // that the ticks run while a box shown here start from a whole state.
    if (!userWaiting && (m_messages.HasHeld() || m_identifier.HasHeldLookup())) {
        m_messages.ShowHeld();
        // Asked again after the boxes, since ticks that ran under them may have changed it.
        if (m_identifier.HasHeldLookup())
            m_identifier.RunHeldLookup();
        return;
    }
    // Set for this tick only, so a command the user gives between ticks shows its messages at
    // once.
    m_messages.SetHolding(userWaiting);
    m_identifier.SetUserWaiting(userWaiting);
    TickSteps();
    m_messages.SetHolding(false);
    m_identifier.SetUserWaiting(false);
}

void PlayerEngine::TickSteps() {
    m_sequencer->Step();
    Guarded([&] {
        switch (m_state.discState) {
        case DiscState::NoDisc:
            if (m_view.NoDiscTransport() && m_device.IsReady())
                m_identifier.IdentifyDisc();
            break;
        case DiscState::Present:
            // PlayingStep calls CheckDiscReady itself, so the disc is checked once in a tick on
            // either path.
            if (m_state.transportState == TransportState::Playing) {
                PlayingStep();
            } else if (!m_view.NoDiscTransport()) {
                m_identifier.CheckDiscReady();
            }
            break;
        case DiscState::Unavailable: break;
        }
    });
}

void PlayerEngine::PlayingStep() {
    const MarkerLook blink = m_view.MarkerState() == MarkerLook::Blink1 ? MarkerLook::Blink2 : MarkerLook::Blink1;
    m_view.SetMarkerState(blink);
    m_display.SetMarkerLook(blink);
    // Without a ready disc the position is not read and no end of range is concluded from it.
    if (!m_identifier.CheckDiscReady())
        return;
    const int32_t p = m_device.Position();
    const bool normal = m_state.playMode == PlayMode::Normal;
    // WatchPosition has two meanings. In Normal it is a target: at 179999, a position of 179800
    // shows the time and 180300 changes the track, so ticks need not hit it exactly. In other
    // modes it is the previous position, and only an equal one goes on to the end test below.
    if (p != m_state.WatchPosition || normal) {
        if (!normal || p < m_state.WatchPosition) {
            m_view.ShowTime(p);
            if (!normal)
                m_state.WatchPosition = p;
            return;
        }
        m_modes.NormalTrackChange();
        m_display.ScrollToSelected();
        return;
    }
    // A position that stands still while the drive still plays is a read
    // that fell behind (spin-up, retries), not the end of the range.
    if (m_device.Mode() == DeviceMode::Playing)
        return;
    m_modes.RangeEnded();
}

// ---- modes and shutdown ------------------------------------------------------------

void PlayerEngine::EnterMode(PlayMode mode) {
    Guarded([&] { m_modes.Enter(mode); });
}

void PlayerEngine::ModeIndicatorClick(PlayMode mode) {
    // Only the current mode's indicator counts; passing that mode to Leave brings the player back
    // to Normal.
    if (!m_state.HasDisc() || mode != m_state.playMode || mode == PlayMode::Normal)
        return;
    Guarded([&] { m_modes.Leave(int(mode)); });
}

// Goes by the mode, not the recorder, so it is already true while EnterThumb waits for its answer.
bool PlayerEngine::RecordingThumbs() const { return m_state.playMode == PlayMode::Thumb; }

void PlayerEngine::StopThumbnailRecording() {
    Guarded([&] {
        if (m_state.playMode == PlayMode::Thumb)
            m_recorder.Abort();
        // Asked after Abort, so whatever is still being recorded is closed without saving.
        if (m_recorder.Recording())
            m_recorder.Finish(/*save=*/false);
    });
}

} // namespace dm
