// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/engine/disc_identifier.h"

#include "player/engine/display_math.h"

#include "config/settings.h"
#include "core/collection_store.h"
#include "core/disc_id.h"
#include "core/file_io.h"
#include "core/sjis.h"
#include "desktop/message_box.h"
#include "device/cd_device.h"
#include "device/read_toc.h"
#include "online/server_lookup.h"
#include "core/album_identification.h"
#include "player/engine/album_observer.h"
#include "player/engine/device_guard.h"
#include "player/engine/drive_play.h"
#include "player/engine/engine_view.h"
#include "player/engine/play_modes.h"
#include "player/engine/player_display.h"
#include "player/engine/point_file.h"
#include "player/engine/program_file.h"
#include "player/engine/thumb_recorder.h"
#include "player/engine/thumb_sequencer.h"

#include <algorithm>

namespace dm {

namespace {

// Takes the player from a newly inserted disc to a filled panel, and back to an empty one when the
// disc goes. Identify reads the table of contents, finds the album, shows it, enables the controls
// and then joins or starts playback; CheckDiscReady leads to ResetNoDisc when the drive is not
// ready. The steps share PlayerState, and their order counts: the album must be found before marks
// and program are loaded, because its FileName names their files. Server lookups run at once, on
// request or later through RunHeldLookup, with TimerBusy set meanwhile.
constexpr PlayMode kIndicatorModes[] = {PlayMode::Random, PlayMode::Intro,   PlayMode::Point,
                                        PlayMode::Once,   PlayMode::Program, PlayMode::Thumb};

} // namespace

DiscIdentifier::DiscIdentifier(PlayerState& state, CdDevice& device, const Settings& settings, PlayerDisplay& display,
                               MessageBox& messages, ServerLookup& lookup, ThumbSequencer& sequencer,
                               const std::vector<AlbumObserver*>& observers, EngineView& view, DrivePlay& drive,
                               ThumbRecorder& recorder, PlayModes& modes)
    : m_state(state), m_device(device), m_settings(settings), m_display(display), m_messages(messages),
      m_lookup(lookup), m_sequencer(sequencer), m_observers(observers), m_view(view), m_drive(drive),
      m_recorder(recorder), m_modes(modes) {}

// Catches DeviceError from any step of Identify; other exceptions pass through to the caller.
void DiscIdentifier::IdentifyDisc() {
    try {
        Identify();
    } catch (const DeviceError&) {
        // The drive failed half way (the disc went while its table was
        // read): leave a state in which the tick notices what comes next.
        m_display.SetWaitCursor(false);
        // ReadDisc sets discState to Present at its start, but on the normal path transportState
        // follows only in ShowDisc. A failure in between leaves the two at odds, which is put
        // right here.
        if (m_view.NoDiscTransport()) {
            m_state.discState = DiscState::Present;
            m_state.transportState = TransportState::Stopped;
            // The drive has just failed and may fail again when asked; Guarded keeps a second
            // DeviceError from leaving this handler.
            Guarded([&] { CheckDiscReady(); });
        }
    }
}

void DiscIdentifier::Identify() {
    // Without an identifier ReadDisc has already settled the state and the wait cursor, so nothing
    // is left to do.
    const std::optional<uint32_t> oldId = ReadDisc();
    if (!oldId)
        return;
    FindAlbum(*oldId);
    ShowDisc();
    EnableDiscControls();
    // A drive that already plays is followed, and the Start option is then not consulted.
    // Otherwise the disc starts by itself only when Play is usable and LengthsToEnd is not set.
    if (m_device.QueryModeIsPlaying()) {
        JoinPlayingDrive();
    } else if (m_settings.option.Start && !m_state.LengthsToEnd && m_view.Usable(PlayerButton::Play)) {
        m_view.ShowPlaying();
        m_modes.PlayCurrent();
    }

    m_view.SetLook(PlayerButton::Eject, ButtonLook::Normal);
    m_display.SetCommandEnabled(PlayerCommand::Eject, true);
    m_display.SetCommandEnabled(PlayerCommand::Volume, true);
    m_display.SetWaitCursor(false);
}

// Returns the identifier of the old scheme, while the current one goes into CurrentAlbum.DiscID;
// FindAlbum needs both. Empty when the disc offers nothing to play.
std::optional<uint32_t> DiscIdentifier::ReadDisc() {
    PlayerState& s = m_state;
    s.AlbumKnown = false;
    s.discState = DiscState::Present;
    m_display.SetWaitCursor(true);
    m_display.SetAlbumTexts({}, {});
    s.CurrentTracks.clear();

    // May throw DeviceError. By now the texts and tracks of the previous disc are cleared, so they
    // do not stand beside the new one.
    s.toc = ReadToc(m_device);
    const auto currentId = CurrentDiscID(s.toc);
    const auto oldId = OldDiscID(s.toc);
    if (!currentId || !oldId || s.toc.TrackCount() < 1 || !HasAudio(s.toc)) {
        // No playable table of contents, or a disc without music (data
        // only): nothing to look up or play. Stay out of the way until the
        // disc goes: stopped, every control still off, removal noticed by
        // the tick.
        s.toc = Toc{};
        s.transportState = TransportState::Stopped;
        m_display.SetWaitCursor(false);
        CheckDiscReady();
        return std::nullopt;
    }
    s.FirstTrackStart = FirstTrackStart(s.toc);
    s.LeadOutPosition = LeadOutPosition(s.toc);
    s.LengthsToEnd = LengthsToEnd(s.toc);
    // Cleared first, so that a disc with fewer tracks keeps no lengths of the one before.
    s.tocLengths.fill(0);
    FillTocLengths(s.toc, s.tocLengths);
    s.CurrentAlbum = EmptyAlbum();
    s.CurrentAlbum.DiscID = *currentId;
    s.CurrentAlbum.TrackCount = int8_t(s.toc.TrackCount());
    s.CurrentAlbum.TotalLength = s.toc.discLength;

    return *oldId;
}

// Looks in the local folders first, then takes CD-Text, then asks the server if the DialUP option
// allows it. AlbumKnown follows foundDirectly, while the menus and the further search follow
// found.known.
void DiscIdentifier::FindAlbum(uint32_t oldId) {
    PlayerState& s = m_state;
    const IdentificationFolders folders{m_settings.CollectionFolder, m_settings.DcdbFolder, m_settings.option.DcdbAuto};
    const IdentificationResult found =
        IdentifyAlbum(s.toc, s.tocLengths, oldId, folders, s.CurrentAlbum, s.CurrentTracks);
    s.AlbumKnown = found.foundDirectly;
    if (found.copiedFromDcdb)
        for (AlbumObserver* o : m_observers)
            o->AlbumCopiedFromDcdb();
    // Observers hear of a move only when the identifier really changed.
    if (found.rekeyedFrom && s.CurrentAlbum.DiscID != *found.rekeyedFrom)
        for (AlbumObserver* o : m_observers)
            o->AlbumRekeyed(*found.rekeyedFrom, s.CurrentAlbum.DiscID, s.CurrentAlbum.Sending);
    m_view.ApplyKnownMenus(found.known);
    s.cdTextTitles = {};
    if (!found.known)
        ShowCdText();

    if (!found.known && m_settings.option.DialUP) {
        // While the user is waiting, the lookup is put off. The identifier is noted so that
        // RunHeldLookup can tell whether the same disc is still in.
        if (m_userWaiting) {
            m_heldLookup = s.CurrentAlbum.DiscID;
            return;
        }
        s.TimerBusy = true;
        const bool ok = m_lookup.Lookup(s);
        s.TimerBusy = false;
        if (ok) {
            m_view.ApplyKnownMenus(true);
            // The server's titles take the place of the CD-Text ones.
            s.cdTextTitles = {};
        }
    }
}

void DiscIdentifier::ShowDisc() {
    PlayerState& s = m_state;
    m_view.FillTrackList();
    // What remains after the first row: a music total of 9000 with 3000 in row 1 leaves 6000. A
    // first row that is not playable takes nothing off.
    s.RestLength = MusicTotalLength(s) - (s.Playable(s.TrackOfRow(1)) ? s.Len(s.TrackOfRow(1)) : 0);

    // Track 0 and position -1 stand for no mark. They are set before LoadPoints, which returns
    // without touching them when there is no usable file.
    s.InTrack = 0;
    s.InPosition = -1;
    s.OutTrack = 0;
    s.OutPosition = -1;
    m_view.ShowAlbumTitles();

    s.CurrentTrack = m_view.FirstPlayableRow();
    s.transportState = TransportState::Stopped;
    m_view.Select(s.CurrentTrack);
    m_view.SetMarkerState(MarkerLook::Resting);
    m_view.ShowTime(s.FirstTrackStart);
    m_view.ShowTrackName();
    m_display.SetMarker(s.markerLeft, MarkerLook::Resting);

    LoadPoints();
    if (s.HasOutMark()) {
        m_view.SetLook(PlayerButton::In, ButtonLook::On);
        m_view.SetLook(PlayerButton::Out, ButtonLook::On);
    }
    // Needs the album's FileName, as LoadPoints does, so both run after FindAlbum.
    ReadProgram();

    s.playMode = PlayMode::Normal;
    m_display.SetModeCaption(SjisText(PlayModeCaption(PlayMode::Normal)));
    m_view.SetRepeat(false);
    s.ResumeOffset = 0;
}

void DiscIdentifier::EnableDiscControls() {
    PlayerState& s = m_state;
    m_display.SetCommandEnabled(PlayerCommand::PrintCassette, true);
    m_display.SetCommandEnabled(PlayerCommand::PrintMd, true);
    m_view.SetLook(PlayerButton::Play, ButtonLook::Normal);
    m_display.SetCommandEnabled(PlayerCommand::Play, true);
    for (PlayerButton b : {PlayerButton::Prev, PlayerButton::Next, PlayerButton::Back, PlayerButton::Step})
        m_view.SetLook(b, ButtonLook::Normal);
    m_display.SetCommandEnabled(PlayerCommand::Prev, true);
    m_display.SetCommandEnabled(PlayerCommand::Next, true);
    // With loaded marks ShowDisc has already lit the In button; Normal would put it out again.
    if (!s.HasOutMark())
        m_view.SetLook(PlayerButton::In, ButtonLook::Normal);
    m_view.SetLook(PlayerButton::Repeat, ButtonLook::Normal);
    m_display.SetStripsEnabled(true);
    m_display.SetModeAvailable(PlayMode::Point, s.HasOutMark());
    // Thumb mode is not offered while the sequencer is still running.
    m_display.SetModeAvailable(PlayMode::Thumb, !m_sequencer.Running());
    m_view.ShowPoints();
}

// Another program started the disc before us: follow it where it is.
void DiscIdentifier::JoinPlayingDrive() {
    PlayerState& s = m_state;
    const int track = m_device.QueryCurrentTrack();
    // Track 1, or a number beyond the rows, keeps the row ShowDisc selected.
    if (track >= 2 && track <= s.RowCount()) {
        s.CurrentTrack = track;
        m_view.Select(track);
    }
    const int t = s.TrackOfRow(s.CurrentTrack);
    // The last position of the track, but not beyond the end of the audio: start 1000 and length
    // 500 give 1499, or 1399 if the audio ends at 1400.
    s.WatchPosition = std::min(s.Start(t) + s.Stored(t), s.AudioEnd()) - 1;
    // The drive is told to play on to the end of the audio, whatever end the other program had
    // given it.
    m_drive.PlayOnTo(s.AudioEnd());
    m_view.ShowPlaying();
    s.transportState = TransportState::Playing;
    m_display.SetTrayAnimation(TrayAnimation::Playing);
    m_view.ShowTrackName();
}

void DiscIdentifier::ShowCdText() {
    PlayerState& s = m_state;
    CdText text;
    try {
        text = m_device.ReadCdText();
    } catch (const DeviceError&) {
        return; // unreadable CD-Text is no CD-Text
    }
    // Writes straight into the current album and tracks, so the refreshed list and titles below
    // show them.
    s.cdTextTitles = ApplyCdTextTitles(text, s.CurrentAlbum, s.CurrentTracks);
    if (!s.cdTextTitles.found)
        return;
    // At once, before a server lookup that may take a while.
    m_view.FillTrackList();
    m_view.ShowAlbumTitles();
}

void DiscIdentifier::ReadProgram() {
    // Emptied first, so a disc without a program file does not inherit the program of the last
    // one.
    m_state.program = ProgramBlock{};
    const std::string base = m_state.CurrentAlbum.FileName.Str();
    if (IsSafeBaseName(base))
        m_state.program = ReadProgramFile(m_settings.CollectionFolder + base + ".DPG");
    m_display.SetModeAvailable(PlayMode::Program, m_view.ProgramAvailable());
}

// Works in two halves: first it finishes what belongs to the old disc, then it blanks controls,
// list and texts. It makes no device call itself except through the recorder's Abort.
void DiscIdentifier::ResetNoDisc() {
    PlayerState& s = m_state;
    m_display.SetWaitCursor(true);
    // Asked while playMode still tells the old mode; further down it becomes Normal.
    if (s.playMode == PlayMode::Thumb)
        m_recorder.Abort();
    s.transportState = TransportState::NoDisc;
    s.discState = DiscState::NoDisc;
    // Marks go to the file named by the old album, so this has to happen before another disc
    // replaces CurrentAlbum.
    SavePoints();

    for (PlayerCommand c :
         {PlayerCommand::NewJapanese, PlayerCommand::NewWestern, PlayerCommand::Modify, PlayerCommand::Properties,
          PlayerCommand::PrintCassette, PlayerCommand::PrintMd, PlayerCommand::Stop, PlayerCommand::Play,
          PlayerCommand::Pause, PlayerCommand::Prev, PlayerCommand::Next})
        m_display.SetCommandEnabled(c, false);
    m_display.SetPauseCaption(SjisText::FromUtf8("一時停止"));
    for (PlayerButton b : {PlayerButton::Stop, PlayerButton::Play, PlayerButton::Pause, PlayerButton::Prev,
                           PlayerButton::Next, PlayerButton::Back, PlayerButton::Step})
        m_view.SetLook(b, ButtonLook::Disabled);
    s.markerLeft = 0;
    m_view.SetMarkerState(MarkerLook::Disabled);
    m_display.SetMarker(0, MarkerLook::Disabled);
    m_display.SetTrayAnimation(TrayAnimation::Off);

    m_view.SetLook(PlayerButton::In, ButtonLook::Disabled);
    m_view.SetLook(PlayerButton::Out, ButtonLook::Disabled);
    PointMarks off;
    off.fill(PointMark::Disabled);
    m_display.ShowPointMarks(off);
    for (PlayMode m : kIndicatorModes)
        m_display.ShowModeIndicator(m, false);
    m_display.SetStripsEnabled(false);
    m_display.SetSearchEnabled(false);
    s.RepeatOn = false;
    m_view.SetLook(PlayerButton::Repeat, ButtonLook::Disabled);
    // The mode itself goes back to Normal with the panel, so that nothing of
    // the old disc's mode acts before the next disc is identified.
    s.playMode = PlayMode::Normal;

    // The rows are emptied before the display is filled from them, which clears the visible list.
    s.rows.clear();
    s.selectedRow = 0;
    m_display.FillTrackList(s.rows);
    s.CurrentTracks.clear();
    s.CurrentAlbum.DiscID = 0;

    m_display.SetTimeText(SjisText::FromUtf8("--：--"));
    m_display.SetTrackNoText(SjisText("Tr.--"));
    m_display.SetModeCaption(SjisText("Normal"));
    m_display.SetAlbumTexts({}, {});
    m_display.SetTrackTitle({});
    m_display.SetMiniMusic({});
    m_display.SetTrayTip(SjisText::FromUtf8("ディスクマインドプレーヤー"));

    s.AlbumKnown = false;
    s.cdTextTitles = {};
    m_display.SetWaitCursor(false);
}

// Keeps the file in step with the marks: a complete pair is written, and without an Out mark an
// existing file is removed, so that deleted marks do not return with the disc. An album without a
// usable file name has nowhere to keep them.
void DiscIdentifier::SavePoints() {
    const std::string base = m_state.CurrentAlbum.FileName.Str();
    if (base.empty() || !IsSafeBaseName(base))
        return;
    const std::string path = m_settings.CollectionFolder + base + ".DPT";
    if (m_state.HasOutMark()) {
        WritePointFile(path, {m_state.InTrack, m_state.InPosition, m_state.OutTrack, m_state.OutPosition});
    } else if (fileio::Exists(path)) {
        fileio::RemoveFile(path);
    }
}

void DiscIdentifier::LoadPoints() {
    const std::string base = m_state.CurrentAlbum.FileName.Str();
    if (base.empty() || !IsSafeBaseName(base))
        return;
    const auto marks = ReadPointFile(m_settings.CollectionFolder + base + ".DPT");
    if (!marks)
        return;
    // Marks that do not fit this disc (a damaged file) are not taken.
    const int n = m_state.TrackCount();
    // Both marks must lie in one existing track, In before Out. With 12 tracks, In 3/100 and Out
    // 3/250 fit; Out in track 4, or both at 250, do not. All four values are taken or none.
    const bool fits = marks->InTrack >= 1 && marks->InTrack <= n && marks->OutTrack == marks->InTrack &&
        marks->InPosition >= 0 && marks->InPosition < marks->OutPosition;
    if (!fits)
        return;
    m_state.InTrack = marks->InTrack;
    m_state.InPosition = marks->InPosition;
    m_state.OutTrack = marks->OutTrack;
    m_state.OutPosition = marks->OutPosition;
}

void DiscIdentifier::ApplyLookupResult() {
    // The disc may have gone while the server was answering; its titles then have no panel to go
    // to.
    if (!m_state.HasDisc())
        return;
    m_state.AlbumKnown = true;
    m_view.FillTrackList();
    m_view.ShowAlbumTitles();
    m_view.ApplyKnownMenus(true);
    // Selected anew because the list has just been refilled; CurrentTrack itself does not change.
    m_view.Select(m_state.CurrentTrack);
    m_view.ShowTrackName();
}

// Asks the user first, and calls beforeWait only after a yes, just before the lookup. Each return
// after TimerBusy is set clears it again, otherwise the ticks would stay held. An answer other
// than Ok ends it without a lookup.
void DiscIdentifier::LookUpOnServer(const std::function<void()>& beforeWait) {
    PlayerState& s = m_state;
    // Also turns away a second request while a lookup or its question is still open.
    if (s.TimerBusy)
        return;
    // The player's ticks wait until the lookup has ended, whichever way.
    s.TimerBusy = true;
    if (s.playMode == PlayMode::Thumb) {
        m_messages.MsgBox(Sjis("ＳＯＵＮＤサムネイル作成中はサーバー接続できません。"),
                          Sjis("作成終了までお待ち下さい。"), "", mkWarning, MsgButtons::OkCancel);
        s.TimerBusy = false;
        return;
    }
    if (m_messages.MsgBox(Sjis("サーバーへ接続し、ＣＤ情報を検索します。"), "", "", mkConfirm, MsgButtons::OkCancel) !=
        MsgAnswer::Ok) {
        s.TimerBusy = false;
        return;
    }
    // The track list in disc order before the found titles fill it.
    if ((s.playMode == PlayMode::Random || s.playMode == PlayMode::Program) && s.HasDisc())
        Guarded([&] { m_modes.Leave(int(s.playMode)); });
    // An empty std::function throws when called, so the hook may be left out.
    if (beforeWait)
        beforeWait();
    const bool found = m_lookup.Lookup(s);
    s.TimerBusy = false;
    if (found)
        ApplyLookupResult();
}

void DiscIdentifier::RunHeldLookup() {
    PlayerState& s = m_state;
    const uint32_t id = m_heldLookup;
    // Cleared before the checks, so a held lookup is tried once and then forgotten, even if it is
    // turned down.
    m_heldLookup = 0;
    // Much can change while the lookup is held: the disc may be gone or another one, the album
    // known or given a file name, a thumbnail run started, or the option switched off. Each of
    // these drops the lookup without a message.
    if (!s.HasDisc() || s.CurrentAlbum.DiscID != id || s.AlbumKnown || !s.CurrentAlbum.FileName.empty() ||
        s.playMode == PlayMode::Thumb || !m_settings.option.DialUP)
        return;
    s.TimerBusy = true;
    // The track list in disc order before the found titles fill it.
    if (s.playMode == PlayMode::Random || s.playMode == PlayMode::Program)
        Guarded([&] { m_modes.Leave(int(s.playMode)); });
    const bool found = m_lookup.Lookup(s);
    s.TimerBusy = false;
    if (found)
        ApplyLookupResult();
}

void DiscIdentifier::ProgramChanged() {
    // Without a disc the mode stays off, even if a program is there.
    m_display.SetModeAvailable(PlayMode::Program, m_state.HasDisc() && m_view.ProgramAvailable());
}

// Cuts the loaded disc's tie to the deleted album but leaves the disc and its shown titles alone.
// With FileName empty, SavePoints no longer writes a point file for it.
void DiscIdentifier::LoadedAlbumDeleted() {
    m_state.CurrentAlbum.FileName.Set("");
    m_state.program = ProgramBlock{};
    if (!m_state.HasDisc())
        return;
    m_display.SetModeAvailable(PlayMode::Program, false);
    m_display.SetSearchEnabled(true);
}

// A false answer means the panel has already been reset, so callers need not do it. When the drive
// is ready nothing is touched.
bool DiscIdentifier::CheckDiscReady() {
    if (m_device.IsReady())
        return true;
    ResetNoDisc();
    return false;
}

} // namespace dm
