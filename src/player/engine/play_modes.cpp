// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/engine/play_modes.h"

#include "config/settings.h"
#include "core/collection_store.h"
#include "core/sjis.h"
#include "desktop/message_box.h"
#include "device/cd_device.h"
#include "player/engine/drive_play.h"
#include "player/engine/engine_view.h"
#include "player/engine/player_display.h"
#include "player/engine/thumb_recorder.h"
#include "player/engine/thumb_sequencer.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>

namespace dm {

// Decides what the drive plays in each play mode and what follows when that range is over.
// PlayCurrent settles the row, gets start and end from ComputePlayRange and hands them to
// DrivePlay. The engine's tick later reports the end through NormalTrackChange or RangeEnded,
// which move CurrentTrack and then play on or stop. Enter and Leave change the mode around this
// loop. All of it works on the shared PlayerState, where CurrentTrack is a row of the list in
// Random and Program and is used as the disc track itself by the range calculation in the other
// modes.
PlayRange ComputePlayRange(const PlayerState& s, int thumbTime, int thumbPos) {
    const bool byRow = s.playMode == PlayMode::Random || s.playMode == PlayMode::Program;
    const int t = byRow ? s.TrackOfRow(s.CurrentTrack) : s.CurrentTrack;
    const int32_t start = s.Start(t);
    PlayRange r{t, start + s.ResumeOffset, s.PlayEnd(t)};
    switch (s.playMode) {
    case PlayMode::Random:
    case PlayMode::Program:
    case PlayMode::Once: break;
    case PlayMode::Normal: r.to = s.AudioEnd(); break;
    // Plays 15 seconds at most: a track of 12000 ms ends at start + 12000, one of 200000 ms at
    // start + 15000.
    case PlayMode::Intro: r.to = start + (s.TL(t) >= 15000 ? 15000 : s.TL(t)); break;
    case PlayMode::Point:
        // The marks cut only the tracks they lie in. With In at 60000 and a track starting at
        // 50000, play begins at 60000; a track wholly between the marks keeps its own bounds.
        if (r.from < s.InPosition)
            r.from = s.InPosition;
        if (r.to > s.OutPosition)
            r.to = s.OutPosition;
        break;
    case PlayMode::Thumb: {
        // ThumbTime 0 to 3 gives 5000, 10000, 15000 or 20000 ms; a setting outside that range
        // counts as the nearer end.
        const int32_t length = 5000 * std::clamp(thumbTime, 0, 3) + 5000;
        if (thumbPos == 1) {
            // Starts three tenths into the track and drops ResumeOffset: a length of 200000 ms
            // gives start + 60000.
            r.from = start + (s.Len(t) / 10) * 3;
            r.to = r.from + length;
        } else {
            r.to = start + length;
        }
        break;
    }
    }
    // The drive plays no further than the end of audio; the engine must
    // know the end the drive will stop at.
    r.to = std::min(r.to, s.AudioEnd());
    return r;
}

PlayModes::PlayModes(PlayerState& state, CdDevice& device, const Settings& settings, PlayerDisplay& display,
                     MessageBox& messages, ThumbSequencer& sequencer, EngineView& view, DrivePlay& drive,
                     ThumbRecorder& recorder)
    : m_state(state), m_device(device), m_settings(settings), m_display(display), m_messages(messages),
      m_sequencer(sequencer), m_view(view), m_drive(drive), m_recorder(recorder),
      m_random(uint32_t(std::chrono::steady_clock::now().time_since_epoch().count())) {}

// Affects the next Shuffle, not rows already dealt. The same seed repeats an order only with the
// same standard library, since uniform_int_distribution is not specified to the bit.
void PlayModes::SeedShuffle(uint32_t seed) { m_random.seed(seed); }

void PlayModes::PlayCurrent() {
    PlayerState& s = m_state;
    if (!s.HasDisc() || s.rows.empty())
        return;
    bool scroll = false;
    // Read once, before anything below changes the state: a start by the user and a step from
    // RangeEnded, which comes here as Playing, are treated differently.
    const bool stopped = s.transportState == TransportState::Stopped;
    if (s.playMode == PlayMode::Point) {
        // With In in track 3 and Out in track 5, a current track of 7 becomes 3. The offset
        // belonged to the track left behind, so it goes too.
        if (s.CurrentTrack < s.InTrack || s.CurrentTrack > s.OutTrack) {
            s.CurrentTrack = s.InTrack;
            s.ResumeOffset = 0;
            scroll = true;
        } else if (stopped) {
            s.ResumeOffset = 0;
        }
    }
    // Only a start from Stopped goes back to track 1. Without that condition, the step from one
    // track to the next would return to the first each time.
    if (stopped && (s.playMode == PlayMode::Intro || s.playMode == PlayMode::Thumb)) {
        s.CurrentTrack = 1;
        s.ResumeOffset = 0;
        scroll = true;
    }
    s.CurrentTrack = std::clamp(s.CurrentTrack, 1, s.RowCount());
    // SkipUnplayableRow has already started another row or stopped by the time it returns, so
    // nothing further may be done for this one.
    if (!s.Playable(s.TrackOfRow(s.CurrentTrack))) {
        SkipUnplayableRow();
        return;
    }
    m_view.Select(s.CurrentTrack);
    m_view.ShowTrackName();
    m_view.ShowPoints();
    m_display.SetTrayAnimation(TrayAnimation::Playing);

    // Must come before ResumeOffset is cleared below, as the offset is part of the start: a track
    // at 100000 resumed at 20000 plays from 120000.
    const PlayRange range = ComputePlayRange(s, m_settings.option.ThumbTime, m_settings.option.ThumbPos);
    // In Normal mode this is the position the tick waits for, 179999 for a track ending at 180000.
    // In the other modes the tick keeps the last position seen here.
    if (s.playMode == PlayMode::Normal)
        s.WatchPosition = s.PlayEnd(range.track) - 1;

    if (s.playMode == PlayMode::Thumb) {
        s.ResumeOffset = 0;
        m_view.RecomputeRestLength();
        // The drive gets its range only once the recorder has started. If it does not start, Leave
        // is given the current mode and so also returns the player to Normal.
        if (m_recorder.Start()) {
            s.transportState = TransportState::Playing;
            if (scroll)
                m_display.ScrollToSelected();
            m_drive.Issue(range.from, range.to);
        } else {
            m_view.ShowStopped();
            m_view.ShowTrack();
            Leave(int(PlayMode::Thumb));
        }
        // Thumb mode ends here, so AttachAuto opens no attachment while tracks are recorded.
        return;
    }
    if (m_settings.option.AttachAuto)
        m_view.OpenAttachment(range.track);
    s.ResumeOffset = 0;
    m_view.RecomputeRestLength();
    s.transportState = TransportState::Playing;
    if (scroll)
        m_display.ScrollToSelected();
    m_drive.Issue(range.from, range.to);
}

// ---- after a range ----------------------------------------------------------------

// Normal mode: the position reached the last millisecond of the track.
void PlayModes::NormalTrackChange() {
    // The audio ends with the last row or before a data row.
    if (m_state.CurrentTrack >= m_state.RowCount() || !m_state.Playable(m_state.TrackOfRow(m_state.CurrentTrack + 1))) {
        EndOfDisc();
        return;
    }
    // In Normal mode the drive was given a range up to the end of audio, so it is already playing
    // the next track. Only the state and the display follow; no new range is issued.
    ++m_state.CurrentTrack;
    m_view.Select(m_state.CurrentTrack);
    const int t = m_state.TrackOfRow(m_state.CurrentTrack);
    // Has to move on with the track. With the old value the next tick would find the position past
    // it again and step one more track.
    m_state.WatchPosition = m_state.PlayEnd(t) - 1;
    if (m_settings.option.AttachAuto)
        m_view.OpenAttachment(t);
    m_view.ShowTrackName();
    m_view.ShowPoints();
    m_view.RecomputeRestLength();
}

// Normal mode past the last music: back to the first row, and again from
// there with Repeat.
void PlayModes::EndOfDisc() {
    // Takes the first row with music, so that a disc beginning with a data track does not start
    // its next round on a row to be skipped.
    m_state.CurrentTrack = m_view.FirstPlayableRow();
    if (m_state.RepeatOn) {
        PlayCurrent();
    } else {
        m_state.transportState = TransportState::Stopped;
        m_view.ShowStopped();
        m_view.ShowTrack();
    }
}

// A data row holds no music: its range ends at once, as the disc's end does
// in Normal mode and as a range's end does in the other modes. Repeat over
// rows that hold no music at all stops instead of going round for ever.
void PlayModes::SkipUnplayableRow() {
    PlayerState& s = m_state;
    // Counts nested calls: RangeEnded or EndOfDisc may call PlayCurrent, which comes back here for
    // the next data row. The destructor takes the count down on every way out.
    struct Depth {
        int& n;
        ~Depth() { --n; }
    } depth{++m_skipDepth};
    // With 3 rows, four nested skips are allowed and the fifth stops. This also ends Once mode
    // with Repeat on a data row, which would otherwise choose the same row without end.
    if (!HasAudio(s.toc) || m_skipDepth > s.RowCount() + 1) {
        s.transportState = TransportState::Stopped;
        m_view.ShowStopped();
        m_view.ShowTrack();
        return;
    }
    // A start from Stopped must count as Playing here, because RangeEnded goes on to the next row
    // only in that state.
    s.transportState = TransportState::Playing;
    if (s.playMode == PlayMode::Normal)
        EndOfDisc();
    else
        RangeEnded();
}

// The position stood still for a tick in a mode other than Normal.
void PlayModes::RangeEnded() {
    PlayerState& s = m_state;
    // Worked out before CurrentTrack moves. Random, Intro and Thumb go through all the disc's
    // tracks, while a program ends with its own last row, however many tracks the disc has.
    const bool lastRow = [&] {
        switch (s.playMode) {
        case PlayMode::Random:
        case PlayMode::Intro:
        case PlayMode::Thumb: return s.CurrentTrack >= s.TrackCount();
        case PlayMode::Point: return s.CurrentTrack >= s.OutTrack;
        default: return s.CurrentTrack >= s.RowCount();
        }
    }();
    // With Repeat on, the state stays Playing, which the test after the switch takes as the order
    // to play the row now chosen.
    auto stopUnlessRepeat = [&] {
        if (!s.RepeatOn)
            s.transportState = TransportState::Stopped;
    };
    switch (s.playMode) {
    case PlayMode::Random:
        // Repeat deals a new order for each round instead of playing the old one again.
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
        // In track 3 to Out track 5 runs 3, 4, 5 and then 3 again, where ComputePlayRange raises
        // the start to the In position.
        if (lastRow) {
            s.CurrentTrack = s.InTrack;
            stopUnlessRepeat();
        } else {
            ++s.CurrentTrack;
        }
        break;
    // CurrentTrack is left alone, so Repeat plays the same row again.
    case PlayMode::Once: stopUnlessRepeat(); break;
    case PlayMode::Thumb:
        // Closes the recording while CurrentTrack is still the track that was recorded.
        m_recorder.Finish(/*save=*/true);
        if (lastRow) {
            // Stopped must be set before Leave: SwitchToNormal would take Playing as a reason to
            // play on to the end of audio. Repeat has no say in this mode.
            s.transportState = TransportState::Stopped;
            s.CurrentTrack = 1;
            Leave(int(PlayMode::Thumb));
        } else {
            ++s.CurrentTrack;
        }
        break;
    case PlayMode::Normal: break;
    }
    if (s.transportState == TransportState::Playing) {
        PlayCurrent();
    } else {
        m_view.ShowStopped();
        m_view.ShowTrack();
    }
    m_display.ScrollToSelected();
}

// ---- entering and leaving ---------------------------------------------------------

bool PlayModes::MayEnter(PlayMode mode) {
    // Normal is refused because it is reached through Leave, not Enter.
    const PlayerState& s = m_state;
    if (!s.HasDisc() || m_view.NoDiscTransport() || mode == PlayMode::Normal)
        return false;
    if (mode == PlayMode::Program && !m_view.ProgramAvailable())
        return false;
    if (mode == PlayMode::Point && !s.HasOutMark())
        return false;
    if (mode == PlayMode::Thumb) {
        if (m_sequencer.Running())
            return false;
        // EnterThumb names the recording folder after this file name, so the album must have one
        // first. The box only informs; its answer is not used.
        if (s.CurrentAlbum.FileName.empty()) {
            m_messages.MsgBox(Sjis("ＳＯＵＮＤサムネイルを作成するには、先に蔵書登録が必要です。"), {}, {}, mkWarning,
                              MsgButtons::OkCancel);
            return false;
        }
    }
    return true;
}

void PlayModes::Enter(PlayMode mode) {
    // Tested before the old mode is touched, so a refused request leaves that mode running as it
    // was.
    if (!MayEnter(mode))
        return;
    PlayerState& s = m_state;
    const PlayMode previous = s.playMode;
    // 0 undoes the old mode's changes without SwitchToNormal, which would send the drive on to the
    // end of audio just before the new mode sets its own range. Choosing the current mode again
    // leaves it and enters it afresh.
    if (previous != PlayMode::Normal)
        Leave(0);
    s.playMode = mode;
    m_display.SetModeCaption(SjisText(PlayModeCaption(mode)));
    m_display.ShowModeIndicator(mode, true);
    // Paused counts as not playing, so the new mode is then only shown.
    const bool playing = s.transportState == TransportState::Playing;

    switch (mode) {
    case PlayMode::Random:
        DisableInOut();
        m_view.Select(0);
        // The rows come first, as PlayCurrent finds the disc track of row 1 through them.
        Shuffle();
        s.CurrentTrack = 1;
        PlayOrShow(playing);
        break;
    case PlayMode::Intro:
        m_view.SetPrevNext(false);
        DisableInOut();
        m_view.SetRepeat(false);
        s.CurrentTrack = 1;
        PlayOrShow(playing);
        break;
    case PlayMode::Program:
        s.CurrentTrack = 1;
        m_view.FillProgramList();
        DisableInOut();
        PlayOrShow(playing);
        break;
    case PlayMode::Point:
        m_view.SetPrevNext(false);
        // Point mode loops between the marks, so it turns Repeat on itself; Leave turns it off
        // again.
        m_view.SetRepeat(true);
        s.ResumeOffset = 0;
        if (playing)
            m_device.Stop();
        PlayOrShow(playing);
        break;
    case PlayMode::Once:
        m_view.SetPrevNext(false);
        // Ranges from these modes can end elsewhere than at the track's end, so the drive is given
        // that end now. Random and Program already play to it.
        if (playing && (previous == PlayMode::Intro || previous == PlayMode::Point || previous == PlayMode::Normal))
            m_drive.PlayOnTo(s.PlayEnd(s.TrackOfRow(s.CurrentTrack)));
        break;
    case PlayMode::Thumb: EnterThumb(); break;
    case PlayMode::Normal: break;
    }
}

void PlayModes::PlayOrShow(bool playing) {
    if (playing)
        PlayCurrent();
    else
        m_view.ShowTrack();
}

// Leave undoes this with EnableInOut for Random, Program, Intro and Thumb.
void PlayModes::DisableInOut() {
    m_view.SetLook(PlayerButton::In, ButtonLook::Disabled);
    m_view.SetLook(PlayerButton::Out, ButtonLook::Disabled);
}

void PlayModes::EnterThumb() {
    PlayerState& s = m_state;
    m_view.SetPrevNext(false);
    DisableInOut();
    m_view.SetRepeat(false);
    m_view.SetLook(PlayerButton::Repeat, ButtonLook::Disabled);
    s.CurrentTrack = 1;
    if (s.transportState == TransportState::Playing || s.transportState == TransportState::Paused)
        m_view.ShowStopped();
    // The mode is half entered while the user answers: the ticks wait.
    const bool wasBusy = s.TimerBusy;
    // Tick returns at once while this is set. The old value is put back afterwards instead of
    // false, since a caller may have set it already.
    s.TimerBusy = true;
    const MsgAnswer answer =
        m_messages.MsgBox(Sjis("ＳＯＵＮＤサムネイルを作成します。"), Sjis("作成中はタスクトレイに格納できません。"),
                          {}, mkConfirm, MsgButtons::OkCancel);
    s.TimerBusy = wasBusy;
    // While HeldMessages is holding, it answers a question with Cancel without showing it, so that
    // case ends here too.
    if (answer != MsgAnswer::Ok) {
        Leave(int(PlayMode::Thumb));
        return;
    }
    const std::string base = s.CurrentAlbum.FileName.Str();
    std::error_code ec;
    // An existing folder is no error, and with the error_code overload a file system failure is
    // not thrown as an exception.
    if (IsSafeBaseName(base))
        std::filesystem::create_directories(m_settings.RecordFolder + base, ec);
    m_view.SetLook(PlayerButton::Back, ButtonLook::Disabled);
    m_view.SetLook(PlayerButton::Step, ButtonLook::Disabled);
    m_view.ShowPlaying();
    PlayCurrent();
}

void PlayModes::Leave(int mode) {
    PlayerState& s = m_state;
    const PlayMode current = s.playMode;
    switch (current) {
    case PlayMode::Random:
    case PlayMode::Program: {
        m_display.ShowModeIndicator(current, false);
        m_view.EnableInOut();
        // Read before the list is refilled, while the selection still refers to the mode's own
        // rows. CurrentTrack turns from a row into a track: if row 4 held track 9, it becomes 9.
        // With nothing selected it becomes 1.
        const int track = m_view.SelectedTrack();
        m_view.FillTrackList();
        s.CurrentTrack = track >= 1 ? track : 1;
        m_view.Select(s.CurrentTrack);
        m_view.ShowPoints();
        m_view.RecomputeRestLength();
        break;
    }
    case PlayMode::Intro:
        m_view.SetPrevNext(true);
        m_view.SetLook(PlayerButton::Back, ButtonLook::Normal);
        m_view.SetLook(PlayerButton::Step, ButtonLook::Normal);
        m_view.EnableInOut();
        m_display.ShowModeIndicator(current, false);
        m_view.ShowPoints();
        break;
    case PlayMode::Point:
        m_view.SetPrevNext(true);
        m_view.SetLook(PlayerButton::Back, ButtonLook::Normal);
        m_view.SetLook(PlayerButton::Step, ButtonLook::Normal);
        m_display.ShowModeIndicator(current, false);
        m_view.SetRepeat(false);
        break;
    case PlayMode::Once:
        m_view.SetPrevNext(true);
        m_display.ShowModeIndicator(current, false);
        break;
    case PlayMode::Thumb:
        m_recorder.Abort();
        m_view.SetPrevNext(true);
        m_view.SetLook(PlayerButton::Back, ButtonLook::Normal);
        m_view.SetLook(PlayerButton::Step, ButtonLook::Normal);
        // EnterThumb showed this button disabled, so its look is worked out again from RepeatOn.
        m_view.SetLook(PlayerButton::Repeat, s.RepeatOn ? ButtonLook::On : ButtonLook::Normal);
        m_view.EnableInOut();
        m_display.ShowModeIndicator(current, false);
        m_view.ShowPoints();
        break;
    case PlayMode::Normal: break;
    }
    // Enter passes 0 and sets the next mode itself; callers that want Normal pass the mode they
    // are in.
    if (mode == int(current))
        SwitchToNormal();
}

void PlayModes::SwitchToNormal() {
    PlayerState& s = m_state;
    m_display.SetModeCaption(SjisText("Normal"));
    s.playMode = PlayMode::Normal;
    // The drive still has the old mode's range, such as Intro's 15 seconds. It is extended to the
    // end of audio, and WatchPosition becomes the track's last millisecond again instead of the
    // last position seen.
    if (s.transportState == TransportState::Playing) {
        m_drive.PlayOnTo(s.AudioEnd());
        s.WatchPosition = s.PlayEnd(s.TrackOfRow(s.CurrentTrack)) - 1;
    }
    m_display.ScrollToSelected();
}

// Deals each track once by drawing again whenever a number was used. With 3 tracks, draws of 2, 2,
// 0, 1 give tracks 3, 1, 2. Without tracks the bounds stay valid at 0 and the list ends up empty.
// Data tracks are dealt too and are passed over when their turn comes.
void PlayModes::Shuffle() {
    PlayerState& s = m_state;
    const int n = s.TrackCount();
    std::vector<bool> used(std::size_t(n), false);
    std::uniform_int_distribution<int> pick(0, n > 0 ? n - 1 : 0);
    s.rows.clear();
    for (int i = 0; i < n; ++i) {
        int j = pick(m_random);
        while (used[std::size_t(j)])
            j = pick(m_random);
        used[std::size_t(j)] = true;
        s.rows.push_back(m_view.MakeRow(j + 1));
    }
    m_display.FillTrackList(s.rows);
}

} // namespace dm
