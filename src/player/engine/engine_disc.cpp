// SPDX-License-Identifier: GPL-3.0-or-later
// A disc coming and going: identification, the reset when it is gone,
// the marks and playlist side files, what other windows tell the player
// about the loaded album, and shutdown.
#include "player/engine/player_engine.h"

#include "config/settings.h"
#include "core/collection_store.h"
#include "core/file_io.h"
#include "core/sjis.h"
#include "core/text_rules.h"
#include "device/cd_device.h"
#include "device/read_toc.h"
#include "online/server_lookup.h"
#include "player/engine/album_identification.h"
#include "player/engine/album_observer.h"
#include "player/engine/player_display.h"
#include "player/engine/point_file.h"
#include "player/engine/program_file.h"
#include "player/engine/thumb_sequencer.h"

#include <algorithm>

namespace dm {

namespace {

// Carries the player from one disc to the next. Identify reads the table of contents, finds the
// album, fills the list and titles, loads the marks and the program, and then turns the controls
// on; IdentifyDisc wraps it to catch a drive that fails on the way. ResetNoDisc saves the marks
// and empties the state and the display. They share one PlayerState, and the album's file name in
// it ties the .DPT and .DPG side files to the disc, so the album must be identified before those
// files are read.
constexpr PlayMode kIndicatorModes[] = {PlayMode::Random, PlayMode::Intro,   PlayMode::Point,
                                        PlayMode::Once,   PlayMode::Program, PlayMode::Thumb};

} // namespace

void PlayerEngine::IdentifyDisc() {
    try {
        Identify();
    } catch (const DeviceError&) {
        // The drive failed half way (the disc went while its table was
        // read): leave a state in which the tick notices what comes next.
        m_display.SetWaitCursor(false);
        // Identify sets the transport to Stopped only once the album has been found and listed, so
        // an earlier failure still finds the transport without a disc. A failure after that point
        // leaves the state as Identify had it.
        if (NoDiscTransport()) {
            m_state.discState = DiscState::Present;
            m_state.transportState = TransportState::Stopped;
            // The check asks the drive that has just failed, so it runs inside Guarded like the
            // other device work.
            Guarded([&] { CheckDiscReady(); });
        }
    }
}

void PlayerEngine::Identify() {
    PlayerState& s = m_state;
    s.AlbumKnown = false;
    s.discState = DiscState::Present;
    m_display.SetWaitCursor(true);
    m_display.SetAlbumTexts({}, {});
    s.CurrentTracks.clear();

    s.toc = ReadToc(m_device);
    // Two identifiers come from the same table: this one becomes the album's DiscID, the old-style
    // one is only handed to IdentifyAlbum. Both must exist, or the disc is treated as having
    // nothing to play.
    const auto currentId = CurrentDiscID(s.toc);
    const auto oldId = OldDiscID(s.toc);
    if (!currentId || !oldId || s.toc.trackCount() < 1 || !HasAudio(s.toc)) {
        // No playable table of contents, or a disc without music (data
        // only): nothing to look up or play. Stay out of the way until the
        // disc goes: stopped, every control still off, removal noticed by
        // the tick.
        s.toc = Toc{};
        s.transportState = TransportState::Stopped;
        m_display.SetWaitCursor(false);
        CheckDiscReady();
        return;
    }
    s.FirstTrackStart = FirstTrackStart(s.toc);
    s.LeadOutPosition = LeadOutPosition(s.toc);
    s.LengthsToEnd = LengthsToEnd(s.toc);
    // Cleared first, so that no lengths of a previous disc with more tracks stay behind the new
    // ones.
    s.tocLengths.fill(0);
    FillTocLengths(s.toc, s.tocLengths);
    s.CurrentAlbum = EmptyAlbum();
    s.CurrentAlbum.DiscID = *currentId;
    // A CD holds at most 99 tracks, which fits the signed byte of the record.
    s.CurrentAlbum.TrackCount = int8_t(s.toc.trackCount());
    s.CurrentAlbum.TotalLength = s.toc.discLength;

    const IdentificationFolders folders{m_settings.CollectionFolder, m_settings.DcdbFolder, m_settings.option.DcdbAuto};
    const IdentificationResult found =
        IdentifyAlbum(s.toc, s.tocLengths, *oldId, folders, s.CurrentAlbum, s.CurrentTracks);
    s.AlbumKnown = found.foundDirectly;
    // Observers hear of these two changes before the menus and the list are filled.
    if (found.copiedFromDcdb)
        for (AlbumObserver* o : m_observers)
            o->AlbumCopiedFromDcdb();
    // Told only when the identifier really changed; a record found under the same DiscID needs no
    // new key.
    if (found.rekeyedFrom && s.CurrentAlbum.DiscID != *found.rekeyedFrom)
        for (AlbumObserver* o : m_observers)
            o->AlbumRekeyed(*found.rekeyedFrom, s.CurrentAlbum.DiscID, s.CurrentAlbum.Sending);
    ApplyKnownMenus(found.known);
    s.cdTextTitles = {};
    if (!found.known)
        ShowCdText();

    // Runs after the CD-Text has been shown, so the user sees those titles while the server is
    // asked. An album already known is not looked up.
    if (!found.known && m_settings.option.DialUP) {
        s.TimerBusy = true;
        const bool ok = m_lookup.Lookup(s);
        s.TimerBusy = false;
        if (ok) {
            ApplyKnownMenus(true);
            // The server's album replaces the CD-Text titles, so their note is dropped before
            // FillTrackList rebuilds the rows.
            s.cdTextTitles = {};
        }
    }

    FillTrackList();
    s.RestLength = s.CurrentAlbum.TotalLength - s.Len(s.TrackOfRow(1));

    // The marks are emptied before LoadPoints, which leaves the state untouched when there is no
    // file or its marks do not fit. Without this the previous disc's marks would show on the new
    // one. Track 0 and position -1 mean no mark.
    s.InTrack = 0;
    s.InPosition = -1;
    s.OutTrack = 0;
    s.OutPosition = -1;
    ShowAlbumTitles();

    s.CurrentTrack = FirstPlayableRow();
    s.transportState = TransportState::Stopped;
    Select(s.CurrentTrack);
    m_markerLook = MarkerLook::Resting;
    ShowTime(s.FirstTrackStart);
    ShowTrackName();
    m_display.SetMarker(s.markerLeft, MarkerLook::Resting);

    LoadPoints();
    if (s.HasOutMark()) {
        SetLook(PlayerButton::In, ButtonLook::On);
        SetLook(PlayerButton::Out, ButtonLook::On);
    }
    ReadProgram();

    // Set directly, not through LeaveMode: the list was just filled in disc order and the controls
    // are set below, so there is no old mode to undo.
    s.playMode = PlayMode::Normal;
    m_display.SetModeCaption(SjisText(PlayModeCaption(PlayMode::Normal)));
    SetRepeat(false);
    s.ResumeOffset = 0;

    m_display.SetCommandEnabled(PlayerCommand::PrintCassette, true);
    m_display.SetCommandEnabled(PlayerCommand::PrintMd, true);
    SetLook(PlayerButton::Play, ButtonLook::Normal);
    m_display.SetCommandEnabled(PlayerCommand::Play, true);
    for (PlayerButton b : {PlayerButton::Prev, PlayerButton::Next, PlayerButton::Back, PlayerButton::Step})
        SetLook(b, ButtonLook::Normal);
    m_display.SetCommandEnabled(PlayerCommand::Prev, true);
    m_display.SetCommandEnabled(PlayerCommand::Next, true);
    // With loaded marks the In button was already set to On above and must keep that look.
    if (!s.HasOutMark())
        SetLook(PlayerButton::In, ButtonLook::Normal);
    SetLook(PlayerButton::Repeat, ButtonLook::Normal);
    m_display.SetStripsEnabled(true);
    m_display.SetModeAvailable(PlayMode::Point, s.HasOutMark());
    m_display.SetModeAvailable(PlayMode::Thumb, !m_sequencer->Running());
    ShowPoints();

    // A drive that is already playing is joined and not restarted; the automatic start applies
    // only to a drive at rest.
    if (m_device.QueryModeIsPlaying()) {
        JoinPlayingDrive();
    } else if (m_settings.option.Start && !s.LengthsToEnd && Usable(PlayerButton::Play)) {
        ShowPlaying();
        PlayCurrent();
    }

    SetLook(PlayerButton::Eject, ButtonLook::Normal);
    m_display.SetCommandEnabled(PlayerCommand::Eject, true);
    m_display.SetCommandEnabled(PlayerCommand::Volume, true);
    m_display.SetWaitCursor(false);
}

// Another program started the disc before us: follow it where it is.
void PlayerEngine::JoinPlayingDrive() {
    PlayerState& s = m_state;
    const int track = m_device.QueryCurrentTrack();
    // Rows are in disc order here, so a track number is also a row number. Track 1, or a number
    // outside the list, keeps the row already selected.
    if (track >= 2 && track <= s.RowCount()) {
        s.CurrentTrack = track;
        Select(track);
    }
    const int t = s.TrackOfRow(s.CurrentTrack);
    // The last position of the track, never beyond the audio: start 2900000 and stored length
    // 180000 with the audio ending at 3000000 give 2999999, not 3079999.
    s.WatchPosition = std::min(s.Start(t) + s.Stored(t), s.AudioEnd()) - 1;
    // Only a new end is given, no start, so the music goes on without a jump.
    PlayOnTo(s.AudioEnd());
    ShowPlaying();
    s.transportState = TransportState::Playing;
    m_display.SetTrayAnimation(TrayAnimation::Playing);
    ShowTrackName();
}

// Searching and entering a new album are offered for an unknown disc, modifying and properties for
// a known one. The two groups are always set together, so they cannot both be on after a call.
void PlayerEngine::ApplyKnownMenus(bool known) {
    m_display.SetSearchEnabled(!known);
    m_display.SetCommandEnabled(PlayerCommand::NewJapanese, !known);
    m_display.SetCommandEnabled(PlayerCommand::NewWestern, !known);
    m_display.SetCommandEnabled(PlayerCommand::Modify, known);
    m_display.SetCommandEnabled(PlayerCommand::Properties, known);
}

void PlayerEngine::ShowCdText() {
    PlayerState& s = m_state;
    CdText text;
    try {
        text = m_device.ReadCdText();
    } catch (const DeviceError&) {
        return; // unreadable CD-Text is no CD-Text
    }
    // Writes the titles into the album and the tracks themselves, so the list and title calls
    // below need no special case for CD-Text.
    s.cdTextTitles = ApplyCdTextTitles(text, s.CurrentAlbum, s.CurrentTracks);
    if (!s.cdTextTitles.found)
        return;
    // At once, before a server lookup that may take a while.
    FillTrackList();
    ShowAlbumTitles();
}

void PlayerEngine::ShowAlbumTitles() {
    const AlbumRecord& a = m_state.CurrentAlbum;
    if (a.DiscID == 0) {
        m_display.SetAlbumTexts({}, {});
        return;
    }
    // The ampersands are escaped for the album texts only; the tray tip below gets the plain
    // title, trimmed.
    m_display.SetAlbumTexts(SjisText(" " + EscapeAmpersands(a.Title.view())),
                            SjisText(" " + EscapeAmpersands(a.Artist.view())));
    m_display.SetTrayTip(SjisText(std::string(Trim(a.Title.view()))));
}

void PlayerEngine::ReadProgram() {
    // Emptied first, so a file name that is refused leaves no program of the previous album
    // behind.
    m_state.program = ProgramBlock{};
    const std::string base = m_state.CurrentAlbum.FileName.str();
    if (IsSafeBaseName(base))
        m_state.program = ReadProgramFile(m_settings.CollectionFolder + base + ".DPG");
    m_display.SetModeAvailable(PlayMode::Program, ProgramAvailable());
}

// Asks for the tracks that can be played on this disc, not just for a stored program: a program
// that yields no track here counts as none.
bool PlayerEngine::ProgramAvailable() const { return !ProgramTracks(m_state.program, m_state.TrackCount()).empty(); }

void PlayerEngine::ResetNoDisc() {
    PlayerState& s = m_state;
    m_display.SetWaitCursor(true);
    // Must come before the transport changes: AbortRecording does nothing unless the transport is
    // Playing, and the unfinished recording would be left open.
    if (s.playMode == PlayMode::Thumb)
        AbortRecording();
    s.transportState = TransportState::NoDisc;
    s.discState = DiscState::NoDisc;
    // The album's file name and the marks still belong to the disc that went, so they are saved
    // here. Identify clears the marks when the next disc comes.
    SavePoints();

    for (PlayerCommand c :
         {PlayerCommand::NewJapanese, PlayerCommand::NewWestern, PlayerCommand::Modify, PlayerCommand::Properties,
          PlayerCommand::PrintCassette, PlayerCommand::PrintMd, PlayerCommand::Stop, PlayerCommand::Play,
          PlayerCommand::Pause, PlayerCommand::Prev, PlayerCommand::Next})
        m_display.SetCommandEnabled(c, false);
    m_display.SetPauseCaption(SjisText::FromUtf8("一時停止"));
    for (PlayerButton b : {PlayerButton::Stop, PlayerButton::Play, PlayerButton::Pause, PlayerButton::Prev,
                           PlayerButton::Next, PlayerButton::Back, PlayerButton::Step})
        SetLook(b, ButtonLook::Disabled);
    s.markerLeft = 0;
    m_markerLook = MarkerLook::Disabled;
    m_display.SetMarker(0, MarkerLook::Disabled);
    m_display.SetTrayAnimation(TrayAnimation::Off);

    SetLook(PlayerButton::In, ButtonLook::Disabled);
    SetLook(PlayerButton::Out, ButtonLook::Disabled);
    PointMarks off;
    off.fill(PointMark::Disabled);
    m_display.ShowPointMarks(off);
    for (PlayMode m : kIndicatorModes)
        m_display.ShowModeIndicator(m, false);
    m_display.SetStripsEnabled(false);
    m_display.SetSearchEnabled(false);
    s.RepeatOn = false;
    SetLook(PlayerButton::Repeat, ButtonLook::Disabled);
    // The mode itself goes back to Normal with the panel, so that nothing of
    // the old disc's mode acts before the next disc is identified.
    s.playMode = PlayMode::Normal;

    s.rows.clear();
    s.selectedRow = 0;
    m_display.FillTrackList(s.rows);
    s.CurrentTracks.clear();
    // A DiscID of 0 stands for no album; ShowAlbumTitles then shows empty texts.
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

void PlayerEngine::SavePoints() {
    const std::string base = m_state.CurrentAlbum.FileName.str();
    if (base.empty() || !IsSafeBaseName(base))
        return;
    const std::string path = m_settings.CollectionFolder + base + ".DPT";
    // Only a complete pair is kept. Without an Out mark an existing file is removed, or marks the
    // user has cleared would come back with the next load.
    if (m_state.HasOutMark()) {
        WritePointFile(path, {m_state.InTrack, m_state.InPosition, m_state.OutTrack, m_state.OutPosition});
    } else if (fileio::Exists(path)) {
        fileio::RemoveFile(path);
    }
}

void PlayerEngine::LoadPoints() {
    const std::string base = m_state.CurrentAlbum.FileName.str();
    if (base.empty() || !IsSafeBaseName(base))
        return;
    const auto marks = ReadPointFile(m_settings.CollectionFolder + base + ".DPT");
    if (!marks)
        return;
    // Marks that do not fit this disc (a damaged file) are not taken.
    const int n = m_state.TrackCount();
    // Both marks must lie on one track of this disc, with In before Out. Track 3 with 700000 and
    // 725000 fits a disc of 12 tracks but not one of 2; equal positions are refused, as OutClick
    // refuses them.
    const bool fits = marks->InTrack >= 1 && marks->InTrack <= n && marks->OutTrack == marks->InTrack &&
        marks->InPosition >= 0 && marks->InPosition < marks->OutPosition;
    if (!fits)
        return;
    // All four values are taken together, so the state never holds half a pair from the file.
    m_state.InTrack = marks->InTrack;
    m_state.InPosition = marks->InPosition;
    m_state.OutTrack = marks->OutTrack;
    m_state.OutPosition = marks->OutPosition;
}

void PlayerEngine::ApplyLookupResult() {
    // The disc may have gone by the time a result arrives; the emptied display must then stay
    // empty.
    if (!m_state.HasDisc())
        return;
    m_state.AlbumKnown = true;
    FillTrackList();
    ShowAlbumTitles();
    ApplyKnownMenus(true);
    // FillTrackList has rebuilt the rows, so the current one is selected again.
    Select(m_state.CurrentTrack);
    ShowTrackName();
}

void PlayerEngine::ProgramChanged() {
    // Checks the disc as well, because the program can be edited when none is loaded.
    m_display.SetModeAvailable(PlayMode::Program, m_state.HasDisc() && ProgramAvailable());
}

void PlayerEngine::LoadedAlbumDeleted() {
    m_state.CurrentAlbum.FileName.set("");
    m_state.program = ProgramBlock{};
    // Without a disc the strips are already off and must not be turned on here.
    if (!m_state.HasDisc())
        return;
    m_display.SetModeAvailable(PlayMode::Program, false);
    m_display.SetSearchEnabled(true);
}

bool PlayerEngine::RecordingThumbs() const { return m_state.playMode == PlayMode::Thumb; }

void PlayerEngine::StopThumbnailRecording() {
    Guarded([&] {
        // The first step ends a recording that is playing, with its message. One still open
        // afterwards, because the transport was not Playing, is discarded by the second; if the
        // first already closed it, m_recording is false and nothing happens twice.
        if (m_state.playMode == PlayMode::Thumb)
            AbortRecording();
        if (m_recording)
            FinishThumb(/*save=*/false);
    });
}

} // namespace dm
