// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's frame: construction, the TmrBar tick with its playing step,
// the end of a play range, readiness.
#include "player/engine/player_engine.h"

#include "config/settings.h"
#include "device/cd_device.h"
#include "player/engine/album_observer.h"
#include "player/engine/player_display.h"
#include "player/engine/player_timers.h"
#include "player/engine/thumb_sequencer.h"

#include <algorithm>
#include <chrono>

namespace dm {

PlayerEngine::PlayerEngine(PlayerState& state, CdDevice& device, const Settings& settings, PlayerDisplay& display,
                           PlayerTimers& timers, MessageBox& messages, ServerLookup& lookup, ThumbWave& wave)
    : m_state(state), m_device(device), m_settings(settings), m_display(display), m_timers(timers),
      m_messages(messages), m_lookup(lookup), m_wave(wave),
      m_sequencer(std::make_unique<ThumbSequencer>(state, wave, display)),
      m_random(uint32_t(std::chrono::steady_clock::now().time_since_epoch().count())) {
    m_looks.fill(ButtonLook::Disabled);
    m_looks[std::size_t(PlayerButton::Eject)] = ButtonLook::Normal;
}

PlayerEngine::~PlayerEngine() = default;

void PlayerEngine::AddObserver(AlbumObserver* observer) {
    if (observer && std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

void PlayerEngine::RemoveObserver(AlbumObserver* observer) {
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
}

void PlayerEngine::SeedShuffle(uint32_t seed) { m_random.seed(seed); }

// ---- tick ---------------------------------------------------------------

void PlayerEngine::Tick() {
    if (m_state.TimerBusy)
        return;
    if (m_timers.BarInterval() == 1) {
        if (m_settings.option.Tray)
            m_display.StartInTray();
        m_timers.SetBarInterval(500);
    }
    m_sequencer->Step();
    Guarded([&] {
        switch (m_state.discState) {
        case DiscState::NoDisc:
            if (NoDiscTransport() && m_device.IsReady())
                IdentifyDisc();
            break;
        case DiscState::Present:
            if (m_state.transportState == TransportState::Playing) {
                PlayingStep();
            } else if (!NoDiscTransport()) {
                CheckDiscReady();
            }
            break;
        case DiscState::Unavailable: break;
        }
    });
}

bool PlayerEngine::NoDiscTransport() const {
    return m_state.transportState == TransportState::Initial || m_state.transportState == TransportState::NoDisc;
}

void PlayerEngine::PlayingStep() {
    m_markerLook = m_markerLook == MarkerLook::Blink1 ? MarkerLook::Blink2 : MarkerLook::Blink1;
    m_display.SetMarkerLook(m_markerLook);
    if (!CheckDiscReady())
        return;
    const int32_t p = m_device.Position();
    const bool normal = m_state.playMode == PlayMode::Normal;
    if (p != m_state.WatchPosition || normal) {
        if (!normal || p < m_state.WatchPosition) {
            ShowTime(p);
            if (!normal)
                m_state.WatchPosition = p;
            return;
        }
        NormalTrackChange();
        m_display.ScrollToSelected();
        return;
    }
    // A position that stands still while the drive still plays is a read
    // that fell behind (spin-up, retries), not the end of the range.
    if (m_device.Mode() == DeviceMode::Playing)
        return;
    RangeEnded();
}

// Normal mode: the position reached the last millisecond of the track.
void PlayerEngine::NormalTrackChange() {
    // The audio ends with the last row or before a data row.
    if (m_state.CurrentTrack >= m_state.RowCount() || !m_state.Playable(m_state.TrackOfRow(m_state.CurrentTrack + 1))) {
        EndOfDisc();
        return;
    }
    ++m_state.CurrentTrack;
    Select(m_state.CurrentTrack);
    const int t = m_state.TrackOfRow(m_state.CurrentTrack);
    m_state.WatchPosition = m_state.PlayEnd(t) - 1;
    if (m_settings.option.AttachAuto)
        OpenAttachment(t);
    ShowTrackName();
    ShowPoints();
    RecomputeRestLength();
}

// Normal mode past the last music: back to the first row, and again from
// there with Repeat.
void PlayerEngine::EndOfDisc() {
    m_state.CurrentTrack = FirstPlayableRow();
    if (m_state.RepeatOn) {
        PlayCurrent();
    } else {
        m_state.transportState = TransportState::Stopped;
        ShowStopped();
        ShowTrack();
    }
}

// A data row holds no music: its range ends at once, as the disc's end does
// in Normal mode and as a range's end does in the other modes. Repeat over
// rows that hold no music at all stops instead of going round for ever.
void PlayerEngine::SkipUnplayableRow() {
    PlayerState& s = m_state;
    struct Depth {
        int& n;
        ~Depth() { --n; }
    } depth{++m_skipDepth};
    if (!HasAudio(s.toc) || m_skipDepth > s.RowCount() + 1) {
        s.transportState = TransportState::Stopped;
        ShowStopped();
        ShowTrack();
        return;
    }
    s.transportState = TransportState::Playing;
    if (s.playMode == PlayMode::Normal)
        EndOfDisc();
    else
        RangeEnded();
}

int PlayerEngine::FirstPlayableRow() const {
    for (int r = 1; r <= m_state.RowCount(); ++r)
        if (m_state.Playable(m_state.TrackOfRow(r)))
            return r;
    return 1;
}

// The position stood still for a tick in a mode other than Normal.
void PlayerEngine::RangeEnded() {
    PlayerState& s = m_state;
    const bool lastRow = [&] {
        switch (s.playMode) {
        case PlayMode::Random:
        case PlayMode::Intro:
        case PlayMode::Thumb: return s.CurrentTrack >= s.TrackCount();
        case PlayMode::Point: return s.CurrentTrack >= s.OutTrack;
        default: return s.CurrentTrack >= s.RowCount();
        }
    }();
    auto stopUnlessRepeat = [&] {
        if (!s.RepeatOn)
            s.transportState = TransportState::Stopped;
    };
    switch (s.playMode) {
    case PlayMode::Random:
        if (lastRow) {
            s.CurrentTrack = 1;
            if (s.RepeatOn)
                Shuffle();
            else
                s.transportState = TransportState::Stopped;
        } else {
            ++s.CurrentTrack;
        }
        break;
    case PlayMode::Intro:
    case PlayMode::Program:
        if (lastRow) {
            s.CurrentTrack = 1;
            stopUnlessRepeat();
        } else {
            ++s.CurrentTrack;
        }
        break;
    case PlayMode::Point:
        if (lastRow) {
            s.CurrentTrack = s.InTrack;
            stopUnlessRepeat();
        } else {
            ++s.CurrentTrack;
        }
        break;
    case PlayMode::Once: stopUnlessRepeat(); break;
    case PlayMode::Thumb:
        FinishThumb(/*save=*/true);
        if (lastRow) {
            s.transportState = TransportState::Stopped;
            s.CurrentTrack = 1;
            LeaveMode(int(PlayMode::Thumb));
        } else {
            ++s.CurrentTrack;
        }
        break;
    case PlayMode::Normal: break;
    }
    if (s.transportState == TransportState::Playing) {
        PlayCurrent();
    } else {
        ShowStopped();
        ShowTrack();
    }
    m_display.ScrollToSelected();
}

bool PlayerEngine::CheckDiscReady() {
    if (m_device.IsReady())
        return true;
    ResetNoDisc();
    return false;
}

void PlayerEngine::Guarded(const std::function<void()>& action) {
    try {
        action();
    } catch (const DeviceError&) {
        // A device that fails in the background leaves the state as it was;
        // the next tick sees what the drive says then.
    }
}

// ---- small helpers -----------------------------------------------------------

void PlayerEngine::SetLook(PlayerButton button, ButtonLook look) {
    m_looks[std::size_t(button)] = look;
    m_display.SetButton(button, look);
}

bool PlayerEngine::Usable(PlayerButton button) const { return m_looks[std::size_t(button)] != ButtonLook::Disabled; }

void PlayerEngine::Select(int row) {
    m_state.selectedRow = row;
    m_display.SelectRow(row);
}

int PlayerEngine::SelectedTrack() const {
    const int row = m_state.selectedRow >= 1 ? m_state.selectedRow : m_state.CurrentTrack;
    return m_state.TrackOfRow(row);
}

void PlayerEngine::IssuePlay(int32_t from, int32_t to) {
    m_pendingEnd = to;
    m_device.SetStart(from);
    m_device.SetEnd(to);
    m_device.Play();
}

void PlayerEngine::PlayOnTo(int32_t to) {
    m_pendingEnd = to;
    m_device.SetEnd(to);
    m_device.Play();
}

} // namespace dm
