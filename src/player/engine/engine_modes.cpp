// SPDX-License-Identifier: GPL-3.0-or-later
// The play modes: the range PlayCurrent plays in each, entering and leaving
// a mode, the shuffle, and Thumb mode's recording.
#include "player/engine/player_engine.h"

#include "config/settings.h"
#include "core/collection_store.h"
#include "core/file_io.h"
#include "core/sjis.h"
#include "desktop/message_box.h"
#include "device/cd_device.h"
#include "media/thumb_wave.h"
#include "player/engine/album_observer.h"
#include "player/engine/player_display.h"
#include "player/engine/program_file.h"
#include "player/engine/thumb_sequencer.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace dm {

namespace {

// Decides what is played and what the controls allow in each play mode. PlayCurrent settles the
// row, asks ComputePlayRange for the range and issues it; Enter undoes the old mode through
// LeaveMode before setting up the new one, and SwitchToNormal ends a mode without stopping the
// music. CurrentTrack is a row of the list, which Random and Program reorder, so it has to be
// turned into a track before positions are looked up. The In and Out marks bound Point mode. In
// Thumb mode StartThumbRecording, FinishThumb and AbortRecording share m_recording, which says
// whether a recording is open.
std::string TwoDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2d", n);
    return text;
}

} // namespace

PlayRange ComputePlayRange(const PlayerState& s, int thumbTime, int thumbPos) {
    // Only these two modes list the tracks in another order. In the others the row number is the
    // track number.
    const bool byRow = s.playMode == PlayMode::Random || s.playMode == PlayMode::Program;
    const int t = byRow ? s.TrackOfRow(s.CurrentTrack) : s.CurrentTrack;
    const int32_t start = s.Start(t);
    // The default is from the resume point to the end of the track; Random, Program and Once keep
    // it as it is.
    PlayRange r{t, start + s.ResumeOffset, s.PlayEnd(t)};
    switch (s.playMode) {
    case PlayMode::Random:
    case PlayMode::Program:
    case PlayMode::Once: break;
    case PlayMode::Normal: r.to = s.AudioEnd(); break;
    // Fifteen seconds, or the whole track if shorter: a track at 200000 ends at 215000 with a
    // length of 240000, and at 209000 with a length of 9000.
    case PlayMode::Intro: r.to = start + (s.TL(t) >= 15000 ? 15000 : s.TL(t)); break;
    case PlayMode::Point:
        // The range is narrowed to the marks but never widened, so a resume point between In and
        // Out is kept.
        if (r.from < s.InPosition)
            r.from = s.InPosition;
        if (r.to > s.OutPosition)
            r.to = s.OutPosition;
        break;
    case PlayMode::Thumb: {
        // The setting is held to 0..3, which gives 5, 10, 15 or 20 seconds whatever the settings
        // file holds.
        const int32_t length = 5000 * std::clamp(thumbTime, 0, 3) + 5000;
        if (thumbPos == 1) {
            // Three tenths into the track: with a length of 240000 and thumbTime 1 the range runs
            // from start + 72000 to start + 82000.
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

void PlayerEngine::PlayCurrent() {
    PlayerState& s = m_state;
    if (!s.HasDisc() || s.rows.empty())
        return;
    bool scroll = false;
    const bool stopped = s.transportState == TransportState::Stopped;
    if (s.playMode == PlayMode::Point) {
        // A row outside the marks jumps to the In track. Inside them a stopped player begins again
        // at In, while a paused one keeps its offset and resumes.
        if (s.CurrentTrack < s.InTrack || s.CurrentTrack > s.OutTrack) {
            s.CurrentTrack = s.InTrack;
            s.ResumeOffset = 0;
            scroll = true;
        } else if (stopped) {
            s.ResumeOffset = 0;
        }
    }
    // From a stop these modes run through the whole disc, so they begin at row 1 whichever row was
    // selected.
    if (stopped && (s.playMode == PlayMode::Intro || s.playMode == PlayMode::Thumb)) {
        s.CurrentTrack = 1;
        s.ResumeOffset = 0;
        scroll = true;
    }
    // The rows were checked not to be empty, so the upper bound is at least 1, as std::clamp
    // requires.
    s.CurrentTrack = std::clamp(s.CurrentTrack, 1, s.RowCount());
    if (!s.Playable(s.TrackOfRow(s.CurrentTrack))) {
        SkipUnplayableRow();
        return;
    }
    Select(s.CurrentTrack);
    ShowTrackName();
    ShowPoints();
    m_display.SetTrayAnimation(TrayAnimation::Playing);

    // Must be computed before ResumeOffset is set to 0 below, since the range starts at that
    // offset.
    const PlayRange range = ComputePlayRange(s, m_settings.option.ThumbTime, m_settings.option.ThumbPos);
    // In Normal mode the drive plays on to the end of the audio and does not stop between tracks,
    // so the last position of this track is kept to watch for.
    if (s.playMode == PlayMode::Normal)
        s.WatchPosition = s.PlayEnd(range.track) - 1;

    if (s.playMode == PlayMode::Thumb) {
        s.ResumeOffset = 0;
        RecomputeRestLength();
        // Recording starts before the drive is told to play, so the beginning of the excerpt is
        // not lost. If it cannot start, nothing is played and the mode is left.
        if (StartThumbRecording()) {
            s.transportState = TransportState::Playing;
            if (scroll)
                m_display.ScrollToSelected();
            IssuePlay(range.from, range.to);
        } else {
            ShowStopped();
            ShowTrack();
            LeaveMode(int(PlayMode::Thumb));
        }
        return;
    }
    if (m_settings.option.AttachAuto)
        OpenAttachment(range.track);
    s.ResumeOffset = 0;
    RecomputeRestLength();
    s.transportState = TransportState::Playing;
    if (scroll)
        m_display.ScrollToSelected();
    IssuePlay(range.from, range.to);
}

void PlayerEngine::OpenAttachment(int track) {
    // Track numbers count from 1 and the vector from 0; a track without an entry has no title to
    // pass on.
    if (track < 1 || track > int(m_state.CurrentTracks.size()))
        return;
    if (m_state.selectedRow < 1)
        Select(m_state.CurrentTrack);
    m_display.OpenAttachment(track, SjisText(m_state.CurrentTracks[std::size_t(track - 1)].Title.str()));
}

// ---- entering and leaving ------------------------------------------------------

void PlayerEngine::EnterMode(PlayMode mode) {
    Guarded([&] { Enter(mode); });
}

void PlayerEngine::Enter(PlayMode mode) {
    PlayerState& s = m_state;
    // Normal is not entered here: it is reached by leaving the current mode, through
    // SwitchToNormal.
    if (!s.HasDisc() || NoDiscTransport() || mode == PlayMode::Normal)
        return;
    if (mode == PlayMode::Program && !ProgramAvailable())
        return;
    if (mode == PlayMode::Point && !s.HasOutMark())
        return;
    if (mode == PlayMode::Thumb) {
        if (m_sequencer->Running())
            return;
        // The recordings go into a folder named after the album's file, so an album that is not in
        // the collection has no place for them.
        if (s.CurrentAlbum.FileName.empty()) {
            m_messages.MsgBox(Sjis("ＳＯＵＮＤサムネイルを作成するには、先に蔵書登録が必要です。"), {}, {}, mkWarning,
                              MsgButtons::OkCancel);
            return;
        }
    }
    const PlayMode previous = s.playMode;
    // The old mode is undone while playMode still names it, because LeaveMode goes by playMode and
    // not by its argument. The new mode may be set only after this.
    if (previous != PlayMode::Normal)
        LeaveMode(0);
    s.playMode = mode;
    m_display.SetModeCaption(SjisText(PlayModeCaption(mode)));
    m_display.ShowModeIndicator(mode, true);
    // Read after LeaveMode, since leaving Thumb mode can stop the playback.
    const bool playing = s.transportState == TransportState::Playing;

    switch (mode) {
    case PlayMode::Random:
        SetLook(PlayerButton::In, ButtonLook::Disabled);
        SetLook(PlayerButton::Out, ButtonLook::Disabled);
        // The selection is dropped before the rows change their order; row 1 of the shuffled list
        // is the one that plays next.
        Select(0);
        Shuffle();
        s.CurrentTrack = 1;
        if (playing)
            PlayCurrent();
        else
            ShowTrack();
        break;
    case PlayMode::Intro:
        SetPrevNext(false);
        SetLook(PlayerButton::In, ButtonLook::Disabled);
        SetLook(PlayerButton::Out, ButtonLook::Disabled);
        SetRepeat(false);
        s.CurrentTrack = 1;
        if (playing)
            PlayCurrent();
        else
            ShowTrack();
        break;
    case PlayMode::Program:
        s.CurrentTrack = 1;
        // From here CurrentTrack 1 means the first row of the program, whatever track it holds.
        FillProgramList();
        SetLook(PlayerButton::In, ButtonLook::Disabled);
        SetLook(PlayerButton::Out, ButtonLook::Disabled);
        if (playing)
            PlayCurrent();
        else
            ShowTrack();
        break;
    case PlayMode::Point:
        SetPrevNext(false);
        SetRepeat(true);
        // PlayCurrent resets the offset only when the row changes or the player is stopped, so it
        // is done here for a player that is playing or paused.
        s.ResumeOffset = 0;
        if (playing) {
            m_device.Stop();
            PlayCurrent();
        } else {
            ShowTrack();
        }
        break;
    case PlayMode::Once:
        SetPrevNext(false);
        // These modes gave the drive an end other than the end of the track: the short intro, the
        // Out mark or the end of the audio. Play goes on in place to the track's own end. Random
        // and Program already stop there.
        if (playing && (previous == PlayMode::Intro || previous == PlayMode::Point || previous == PlayMode::Normal)) {
            PlayOnTo(s.PlayEnd(s.TrackOfRow(s.CurrentTrack)));
        }
        break;
    case PlayMode::Thumb: EnterThumb(); break;
    case PlayMode::Normal: break;
    }
}

void PlayerEngine::EnterThumb() {
    PlayerState& s = m_state;
    SetPrevNext(false);
    SetLook(PlayerButton::In, ButtonLook::Disabled);
    SetLook(PlayerButton::Out, ButtonLook::Disabled);
    SetRepeat(false);
    SetLook(PlayerButton::Repeat, ButtonLook::Disabled);
    s.CurrentTrack = 1;
    // Recording begins at row 1 from a stop, so running or paused music is ended before the user
    // is asked.
    if (s.transportState == TransportState::Playing || s.transportState == TransportState::Paused)
        ShowStopped();
    const MsgAnswer answer =
        m_messages.MsgBox(Sjis("ＳＯＵＮＤサムネイルを作成します。"), Sjis("作成中はタスクトレイに格納できません。"),
                          {}, mkConfirm, MsgButtons::OkCancel);
    if (answer != MsgAnswer::Ok) {
        // Puts the controls switched off above back and returns to Normal.
        LeaveMode(int(PlayMode::Thumb));
        return;
    }
    const std::string base = s.CurrentAlbum.FileName.str();
    std::error_code ec;
    if (IsSafeBaseName(base))
        std::filesystem::create_directories(m_settings.RecordFolder + base, ec);
    SetLook(PlayerButton::Back, ButtonLook::Disabled);
    SetLook(PlayerButton::Step, ButtonLook::Disabled);
    ShowPlaying();
    PlayCurrent();
}

void PlayerEngine::ModeIndicatorClick(PlayMode mode) {
    // Only the indicator of the active mode reacts; a click on another one does not switch to that
    // mode.
    if (!m_state.HasDisc() || mode != m_state.playMode || mode == PlayMode::Normal)
        return;
    Guarded([&] { LeaveMode(int(mode)); });
}

// Undoes the current mode's controls and list. The argument only decides the end: when it names
// the current mode the player goes on to Normal, otherwise the caller sets the next mode itself.
void PlayerEngine::LeaveMode(int mode) {
    PlayerState& s = m_state;
    const PlayMode current = s.playMode;
    switch (current) {
    case PlayMode::Random:
    case PlayMode::Program: {
        m_display.ShowModeIndicator(current, false);
        EnableInOut();
        // Asked before the list is refilled, because the selected row loses its meaning then. If
        // row 2 of a shuffled list holds track 7, CurrentTrack goes from 2 to 7 and the same music
        // stays selected.
        const int track = SelectedTrack();
        FillTrackList();
        s.CurrentTrack = track >= 1 ? track : 1;
        Select(s.CurrentTrack);
        ShowPoints();
        RecomputeRestLength();
        break;
    }
    case PlayMode::Intro:
        SetPrevNext(true);
        SetLook(PlayerButton::Back, ButtonLook::Normal);
        SetLook(PlayerButton::Step, ButtonLook::Normal);
        EnableInOut();
        m_display.ShowModeIndicator(current, false);
        ShowPoints();
        break;
    case PlayMode::Point:
        SetPrevNext(true);
        SetLook(PlayerButton::Back, ButtonLook::Normal);
        SetLook(PlayerButton::Step, ButtonLook::Normal);
        m_display.ShowModeIndicator(current, false);
        SetRepeat(false);
        break;
    case PlayMode::Once:
        SetPrevNext(true);
        m_display.ShowModeIndicator(current, false);
        break;
    case PlayMode::Thumb:
        // Does nothing unless the player is playing, so leaving after a cancelled question or a
        // failed start shows no message about an interruption.
        AbortRecording();
        SetPrevNext(true);
        SetLook(PlayerButton::Back, ButtonLook::Normal);
        SetLook(PlayerButton::Step, ButtonLook::Normal);
        SetLook(PlayerButton::Repeat, s.RepeatOn ? ButtonLook::On : ButtonLook::Normal);
        EnableInOut();
        m_display.ShowModeIndicator(current, false);
        ShowPoints();
        break;
    case PlayMode::Normal: break;
    }
    if (mode == int(current))
        SwitchToNormal();
}

void PlayerEngine::SwitchToNormal() {
    PlayerState& s = m_state;
    m_display.SetModeCaption(SjisText("Normal"));
    s.playMode = PlayMode::Normal;
    if (s.transportState == TransportState::Playing) {
        // Extends the running range from a mode's end to the end of the audio without a jump, and
        // the watch position follows the track now playing.
        PlayOnTo(s.AudioEnd());
        s.WatchPosition = s.PlayEnd(s.TrackOfRow(s.CurrentTrack)) - 1;
    }
    m_display.ScrollToSelected();
}

void PlayerEngine::Shuffle() {
    PlayerState& s = m_state;
    const int n = s.TrackCount();
    std::vector<bool> used(std::size_t(n), false);
    // The upper bound must not be below the lower one, hence the 0 for an empty disc; the loop
    // then never draws.
    std::uniform_int_distribution<int> pick(0, n > 0 ? n - 1 : 0);
    s.rows.clear();
    for (int i = 0; i < n; ++i) {
        int j = pick(m_random);
        // Draws again until an unused track comes, so each track appears exactly once. With three
        // tracks the draws 2, 2, 0, 1 give the order 3, 1, 2. One is still free at every turn, so
        // a fitting draw exists.
        while (used[std::size_t(j)])
            j = pick(m_random);
        used[std::size_t(j)] = true;
        s.rows.push_back(MakeRow(j + 1));
    }
    m_display.FillTrackList(s.rows);
}

void PlayerEngine::FillProgramList() {
    PlayerState& s = m_state;
    s.rows.clear();
    // Rows come in the program's order, so a row number is no track number here either.
    for (int t : ProgramTracks(s.program, s.TrackCount()))
        s.rows.push_back(MakeRow(t));
    m_display.FillTrackList(s.rows);
}

void PlayerEngine::SetRepeat(bool on) {
    m_state.RepeatOn = on;
    SetLook(PlayerButton::Repeat, on ? ButtonLook::On : ButtonLook::Normal);
}

void PlayerEngine::SetPrevNext(bool enabled) {
    // The buttons and the menu commands change together, so that neither offers a step the other
    // refuses.
    SetLook(PlayerButton::Prev, enabled ? ButtonLook::Normal : ButtonLook::Disabled);
    SetLook(PlayerButton::Next, enabled ? ButtonLook::Normal : ButtonLook::Disabled);
    m_display.SetCommandEnabled(PlayerCommand::Prev, enabled);
    m_display.SetCommandEnabled(PlayerCommand::Next, enabled);
}

// In usable (set when an In mark exists); Out usable only with an In mark.
void PlayerEngine::EnableInOut() {
    // InTrack is 0 when there is no mark. Modes that switch both buttons off leave the marks
    // alone, so the looks can be worked out again from the state.
    const bool hasIn = m_state.InTrack != 0;
    SetLook(PlayerButton::In, hasIn ? ButtonLook::On : ButtonLook::Normal);
    if (hasIn)
        SetLook(PlayerButton::Out, m_state.HasOutMark() ? ButtonLook::On : ButtonLook::Normal);
    else
        SetLook(PlayerButton::Out, ButtonLook::Disabled);
}

// ---- the marks --------------------------------------------------------------------

int32_t PlayerEngine::MarkPosition(int track) {
    // An absolute position on the disc in both cases. When not playing it comes from the resume
    // offset: a track at 200000 paused 30000 into it gives 230000.
    if (m_state.transportState == TransportState::Playing)
        return m_device.Position();
    return m_state.Start(track) + m_state.ResumeOffset;
}

void PlayerEngine::InClick() {
    PlayerState& s = m_state;
    if (!s.HasDisc() || !Usable(PlayerButton::In))
        return;
    Guarded([&] {
        // The button's look tells which way the click goes: the first sets the mark, the next
        // clears it.
        if (m_looks[std::size_t(PlayerButton::In)] != ButtonLook::On) {
            SetLook(PlayerButton::In, ButtonLook::On);
            SetLook(PlayerButton::Out, ButtonLook::Normal);
            s.InTrack = SelectedTrack();
            s.InPosition = MarkPosition(s.InTrack);
            ShowPoints();
            return;
        }
        SetLook(PlayerButton::In, ButtonLook::Normal);
        SetLook(PlayerButton::Out, ButtonLook::Disabled);
        // An Out mark cannot stand without its In mark, so it goes too, and Point mode, which
        // plays between them, is left.
        if (s.HasOutMark()) {
            s.OutTrack = 0;
            s.OutPosition = -1;
            if (s.playMode == PlayMode::Point)
                LeaveMode(int(PlayMode::Point));
        }
        s.InTrack = 0;
        s.InPosition = -1;
        m_display.SetModeAvailable(PlayMode::Point, false);
        ShowPoints();
    });
}

void PlayerEngine::OutClick() {
    PlayerState& s = m_state;
    if (!s.HasDisc() || !Usable(PlayerButton::Out))
        return;
    Guarded([&] {
        if (m_looks[std::size_t(PlayerButton::Out)] != ButtonLook::On) {
            const int track = SelectedTrack();
            const int32_t c = MarkPosition(track);
            // Out must lie on In's track and after it; any other click is ignored and the marks
            // stay. LoadPoints demands the same of a file.
            if (track != s.InTrack || !(s.InPosition < c))
                return;
            SetLook(PlayerButton::Out, ButtonLook::On);
            m_display.SetModeAvailable(PlayMode::Point, true);
            s.OutPosition = c;
            s.OutTrack = track;
            ShowPoints();
            return;
        }
        s.OutTrack = 0;
        s.OutPosition = -1;
        SetLook(PlayerButton::Out, ButtonLook::Normal);
        m_display.SetModeAvailable(PlayMode::Point, false);
        // Point mode has lost its end, so the player returns to Normal; the In mark stays for a
        // new Out.
        if (s.playMode == PlayMode::Point)
            LeaveMode(int(PlayMode::Point));
        ShowPoints();
    });
}

// ---- Thumb mode's recording ----------------------------------------------------------

bool PlayerEngine::StartThumbRecording() {
    // An unfinished recording is thrown away first, so that two are never open at once.
    if (m_recording)
        FinishThumb(/*save=*/false);
    m_recording = m_wave.StartRecording();
    return m_recording;
}

void PlayerEngine::FinishThumb(bool save) {
    if (!m_recording)
        return;
    // Cleared before the work below, so a second call for the same recording returns at once.
    m_recording = false;
    PlayerState& s = m_state;
    const std::string folder = m_settings.RecordFolder + s.CurrentAlbum.FileName.str();
    const int track = s.TrackOfRow(s.CurrentTrack);
    // The file is named after the track in two digits, so track 3 becomes "03".
    m_wave.FinishRecording(save, folder, TwoDigits(track));
    if (!save)
        return;
    // Asked after the recording has been written, so the icon reflects the new file. An icon of 0
    // means there is nothing to show, and the observers are not told.
    const int icon = RowIcon(track);
    if (s.CurrentTrack >= 1 && s.CurrentTrack <= s.RowCount()) {
        s.rows[std::size_t(s.CurrentTrack - 1)].icon = icon;
        m_display.SetRowIcon(s.CurrentTrack, icon);
    }
    if (icon != 0)
        for (AlbumObserver* o : m_observers)
            o->ThumbnailSaved(s.CurrentAlbum.DiscID, track);
}

void PlayerEngine::AbortRecording() {
    PlayerState& s = m_state;
    // Only a playing recording is interrupted here. The mode itself is not changed; that is left
    // to the caller.
    if (s.transportState != TransportState::Playing)
        return;
    ShowStopped();
    ShowTrack();
    // Closed before the message box, which waits for the user, so recording does not run on behind
    // it.
    FinishThumb(/*save=*/false);
    const std::string line1 = std::to_string(s.CurrentTrack) + Sjis("曲目のＳＯＵＮＤサムネイル作成を中断しました。");
    std::string line2;
    // Stopped at row 4, the message names 4 as interrupted and the rows up to 3 as done; at row 1
    // there is nothing done to report.
    if (s.CurrentTrack >= 2)
        line2 = std::to_string(s.CurrentTrack - 1) + Sjis("曲目までの作成は完了しています。");
    m_messages.MsgBox(line1, line2, {}, mkInfo, MsgButtons::OkCancel);
    m_display.ShowModeIndicator(PlayMode::Thumb, false);
}

} // namespace dm
