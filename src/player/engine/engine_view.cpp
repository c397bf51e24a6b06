// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/engine/engine_view.h"

#include "config/settings.h"
#include "core/collection_store.h"
#include "core/file_io.h"
#include "core/sjis.h"
#include "core/text_rules.h"
#include "device/cd_device.h"
#include "player/engine/display_math.h"
#include "player/engine/program_file.h"

#include <algorithm>
#include <cstdio>

namespace dm {

// Carries the player's state to the display and keeps the looks of the buttons and marker, which
// also decide whether a command may run. Rows count from 1 and are mapped to disc tracks through
// TrackOfRow, since a program list can order them differently. ShowTrack is the fullest refresh:
// it settles the current row, selects it, then shows name, point marks and time, and resets
// ResumeOffset. ShowTime does the marker, time text and lyrics for one disc position, and writes
// markerLeft back into the state.
EngineView::EngineView(PlayerState& state, CdDevice& device, const Settings& settings, PlayerDisplay& display)
    : m_state(state), m_device(device), m_settings(settings), m_display(display) {
    // Buttons start disabled except Eject, which has to work without a disc. These looks are only
    // recorded here; the display isn't told.
    m_looks.fill(ButtonLook::Disabled);
    m_looks[std::size_t(PlayerButton::Eject)] = ButtonLook::Normal;
}

// ---- buttons and marker -------------------------------------------------------------

void EngineView::SetLook(PlayerButton button, ButtonLook look) {
    // Record and display change together, because Usable reads the record: a look sent to the
    // display alone would leave the handlers acting on the old one.
    m_looks[std::size_t(button)] = look;
    m_display.SetButton(button, look);
}

void EngineView::SetRepeat(bool on) {
    m_state.RepeatOn = on;
    SetLook(PlayerButton::Repeat, on ? ButtonLook::On : ButtonLook::Normal);
}

void EngineView::SetPrevNext(bool enabled) {
    SetLook(PlayerButton::Prev, enabled ? ButtonLook::Normal : ButtonLook::Disabled);
    SetLook(PlayerButton::Next, enabled ? ButtonLook::Normal : ButtonLook::Disabled);
    // The menu commands have their own enabled state and must follow the buttons.
    m_display.SetCommandEnabled(PlayerCommand::Prev, enabled);
    m_display.SetCommandEnabled(PlayerCommand::Next, enabled);
}

void EngineView::EnableInOut() {
    // InTrack 0 stands for no In mark. An Out mark is asked about only when In is set, so it can't
    // enable Out alone.
    const bool hasIn = m_state.InTrack != 0;
    SetLook(PlayerButton::In, hasIn ? ButtonLook::On : ButtonLook::Normal);
    if (hasIn)
        SetLook(PlayerButton::Out, m_state.HasOutMark() ? ButtonLook::On : ButtonLook::Normal);
    else
        SetLook(PlayerButton::Out, ButtonLook::Disabled);
}

void EngineView::ApplyKnownMenus(bool known) {
    // Search and the two New commands are offered for an unknown album, Modify and Properties for
    // a known one, so the two groups are always opposite.
    m_display.SetSearchEnabled(!known);
    m_display.SetCommandEnabled(PlayerCommand::NewJapanese, !known);
    m_display.SetCommandEnabled(PlayerCommand::NewWestern, !known);
    m_display.SetCommandEnabled(PlayerCommand::Modify, known);
    m_display.SetCommandEnabled(PlayerCommand::Properties, known);
}

// ---- rows -------------------------------------------------------------------------------

void EngineView::Select(int row) {
    m_state.selectedRow = row;
    m_display.SelectRow(row);
}

int EngineView::SelectedTrack() const {
    // A selectedRow below 1 means no selection. The result is a track, not a row: if row 2 of a
    // program holds track 7, this returns 7.
    const int row = m_state.selectedRow >= 1 ? m_state.selectedRow : m_state.CurrentTrack;
    return m_state.TrackOfRow(row);
}

int EngineView::FirstPlayableRow() const {
    for (int r = 1; r <= m_state.RowCount(); ++r)
        if (m_state.Playable(m_state.TrackOfRow(r)))
            return r;
    // Row 1 is also the answer when no row is playable or the list is empty, so the result alone
    // doesn't prove a playable row.
    return 1;
}

void EngineView::FillProgramList() {
    PlayerState& s = m_state;
    s.rows.clear();
    for (int t : ProgramTracks(s.program, s.TrackCount()))
        s.rows.push_back(MakeRow(t));
    m_display.FillTrackList(s.rows);
}

bool EngineView::ProgramAvailable() const { return !ProgramTracks(m_state.program, m_state.TrackCount()).empty(); }

bool EngineView::NoDiscTransport() const {
    return m_state.transportState == TransportState::Initial || m_state.transportState == TransportState::NoDisc;
}

// ---- displays -----------------------------------------------------------------------------

void EngineView::ShowAlbumTitles() {
    const AlbumRecord& a = m_state.CurrentAlbum;
    // DiscID 0 marks an empty album record: the texts are cleared and the tray tip is left as it
    // is.
    if (a.DiscID == 0) {
        m_display.SetAlbumTexts({}, {});
        return;
    }
    m_display.SetAlbumTexts(SjisText(" " + EscapeAmpersands(a.Title.View())),
                            SjisText(" " + EscapeAmpersands(a.Artist.View())));
    m_display.SetTrayTip(SjisText(std::string(Trim(a.Title.View()))));
}

void EngineView::OpenAttachment(int track) {
    // The track indexes CurrentTracks as track - 1, so anything outside 1 to its size is turned
    // away.
    if (track < 1 || track > int(m_state.CurrentTracks.size()))
        return;
    if (m_state.selectedRow < 1)
        Select(m_state.CurrentTrack);
    m_display.OpenAttachment(track, SjisText(m_state.CurrentTracks[std::size_t(track - 1)].Title.Str()));
}


// Takes a position on the disc, not an offset in the track. The selected row decides the track, so
// callers select the row first.
void EngineView::ShowTime(int32_t position) {
    PlayerState& s = m_state;
    if (s.rows.empty())
        return;
    if (s.selectedRow < 1)
        Select(s.CurrentTrack);
    const int t = s.TrackOfRow(s.selectedRow);
    const int32_t start = s.Start(t);
    const int32_t length = s.Stored(t);
    if (length < kMarkerSteps)
        return; // the marker's step would divide by zero
    // Without a pixel, the marker and markerLeft stay put while the time and lyrics still update.
    // PrevClick relies on markerLeft being 0 at a track's start.
    if (const auto x = MarkerPixel(position, start, length)) {
        s.markerLeft = *x;
        // The marker rests at 0 and begins to blink on leaving it. Looks other than Resting and
        // Disabled are kept, so a running blink isn't restarted.
        if (*x == 0)
            m_markerLook = MarkerLook::Resting;
        else if (m_markerLook == MarkerLook::Resting || m_markerLook == MarkerLook::Disabled)
            m_markerLook = MarkerLook::Blink1;
        m_display.SetMarker(*x, m_markerLook);
    }
    m_display.SetTimeText(SjisText(TimeText(s, position, start, length)));
    m_display.UpdateLyrics(t, position);
}

// The time again at once, as after a time-mode change.
void EngineView::ShowTimeNow() {
    PlayerState& s = m_state;
    if (!s.HasDisc() || s.rows.empty())
        return;
    if (s.transportState == TransportState::Playing) {
        // Only a playing device gives the current place; otherwise it is rebuilt from the track's
        // start and ResumeOffset.
        ShowTime(m_device.Position());
    } else {
        ShowTime(s.Start(SelectedTrack()) + s.ResumeOffset);
    }
}

void EngineView::ShowTrackName() {
    PlayerState& s = m_state;
    const int t = s.TrackOfRow(s.CurrentTrack);
    char number[16];
    // The precision pads to two digits: track 7 gives "Tr.07".
    std::snprintf(number, sizeof number, "Tr.%.2d", t);
    m_display.SetTrackNoText(SjisText(number));
    std::string tip;
    // Track 0 is a row without a track: it has no title record to index, so the mini display and
    // the tip are emptied.
    if (t != 0) {
        const std::string_view raw = s.CurrentTracks[std::size_t(t - 1)].Title.View();
        // Labels take an ampersand as a mnemonic mark, so it is escaped for them.
        const std::string title = " " + EscapeAmpersands(raw);
        m_display.SetTrackTitle(SjisText(title));
        m_display.SetMiniMusic(SjisText(" " + std::string(number) + title));
        // A tip has no mnemonics: the title as it is.
        tip = std::string(Trim(raw));
    } else {
        m_display.SetMiniMusic({});
    }
    m_display.SetTrayTip(SjisText(tip));
}

void EngineView::ShowTrack() {
    PlayerState& s = m_state;
    // Besides having nothing to show, an empty list would give the clamp below an upper bound
    // under its lower one, which std::clamp doesn't allow.
    if (s.rows.empty())
        return;
    // In Point mode a row outside the In to Out range goes back to the In track.
    if (s.playMode == PlayMode::Point && (s.CurrentTrack < s.InTrack || s.CurrentTrack > s.OutTrack))
        s.CurrentTrack = s.InTrack;
    s.CurrentTrack = std::clamp(s.CurrentTrack, 1, s.RowCount());
    // Selection comes before the rest, as ShowPoints and ShowTime work from the selected row.
    Select(s.CurrentTrack);
    ShowTrackName();
    ShowPoints();
    const int t = s.TrackOfRow(s.CurrentTrack);
    if (s.playMode == PlayMode::Point && s.CurrentTrack == s.InTrack)
        s.ResumeOffset = s.InPosition - s.Start(s.InTrack);
    else
        s.ResumeOffset = 0;
    RecomputeRestLength();
    ShowTime(s.Start(t) + s.ResumeOffset);
    // ShowTime has just updated the lyrics for this track; this call has to come after it to have
    // the last word.
    m_display.UpdateLyrics(0, 0);
}

void EngineView::ShowPoints() {
    PlayerState& s = m_state;
    PointMarks marks;
    // The marks follow the In button: where In can't be used, or no row exists, they are all
    // disabled.
    if (!Usable(PlayerButton::In) || s.rows.empty()) {
        marks.fill(PointMark::Disabled);
    } else {
        const int t = SelectedTrack();
        marks = ComputePointMarks(s, t, s.Start(t), s.Stored(t));
    }
    m_display.ShowPointMarks(marks);
}

void EngineView::ShowStopped() {
    // This sets transportState itself, unlike ShowPlaying, which only changes looks. ResumeOffset
    // is not touched.
    m_state.transportState = TransportState::Stopped;
    m_device.Stop();
    SetLook(PlayerButton::Stop, ButtonLook::Disabled);
    m_display.SetCommandEnabled(PlayerCommand::Stop, false);
    SetLook(PlayerButton::Play, ButtonLook::Normal);
    m_display.SetCommandEnabled(PlayerCommand::Play, true);
    SetLook(PlayerButton::Pause, ButtonLook::Disabled);
    m_display.SetCommandEnabled(PlayerCommand::Pause, false);
    m_display.SetPauseCaption(SjisText::FromUtf8("一時停止"));
    m_display.SetTrayAnimation(TrayAnimation::Off);
}

void EngineView::ShowPlaying() {
    // Pausing left Stop and the Play look as they were, so a resume only has to restore the Pause
    // button and its caption.
    if (m_state.transportState == TransportState::Paused) {
        SetLook(PlayerButton::Pause, ButtonLook::Normal);
        m_display.SetCommandEnabled(PlayerCommand::Pause, true);
        m_display.SetPauseCaption(SjisText::FromUtf8("一時停止"));
        return;
    }
    SetLook(PlayerButton::Stop, ButtonLook::Normal);
    m_display.SetCommandEnabled(PlayerCommand::Stop, true);
    SetLook(PlayerButton::Play, ButtonLook::Now);
    m_display.SetCommandEnabled(PlayerCommand::Play, false);
    // Thumb mode can't be paused, so Pause isn't enabled there.
    if (m_state.playMode != PlayMode::Thumb) {
        SetLook(PlayerButton::Pause, ButtonLook::Normal);
        m_display.SetCommandEnabled(PlayerCommand::Pause, true);
    }
}

PlayRow EngineView::MakeRow(int track) const {
    PlayRow row;
    row.track = track;
    // A track without a record still gets a row, with only its number and icon filled in.
    if (track >= 1 && track <= int(m_state.CurrentTracks.size()))
        row.text = MakeTrackRow(m_state.CurrentTracks[std::size_t(track - 1)]);
    char number[8];
    std::snprintf(number, sizeof number, "%.2d", track);
    // Set after MakeTrackRow, whose result would otherwise overwrite the number.
    row.text.number = number;
    row.icon = RowIcon(track);
    return row;
}

int EngineView::RowIcon(int track) const {
    const std::string base = m_state.CurrentAlbum.FileName.Str();
    // The name goes into a file path, so an empty or rejected one ends here before the disk is
    // asked.
    if (base.empty() || !IsSafeBaseName(base))
        return 0;
    char name[16];
    // Track 3 of base name "Album" is looked for as "Album/03.WAV" in the record folder; icon 3
    // shows that it exists.
    std::snprintf(name, sizeof name, "/%.2d.WAV", track);
    return fileio::Exists(m_settings.RecordFolder + base + name) ? 3 : 0;
}

// The list in disc order; each record's Length becomes the corrected length.
void EngineView::FillTrackList() {
    PlayerState& s = m_state;
    s.rows.clear();
    for (int t = 1; t <= int(s.CurrentTracks.size()); ++t) {
        // Records beyond the disc's track count keep their Length. The correction comes before
        // MakeRow, which builds the row's text from the record.
        if (t <= s.TrackCount())
            s.CurrentTracks[std::size_t(t - 1)].Length = s.Len(t);
        s.rows.push_back(MakeRow(t));
    }
    // The old selection belonged to the old rows; with 0, SelectedTrack falls back to CurrentTrack
    // until a row is selected.
    s.selectedRow = 0;
    m_display.FillTrackList(s.rows);
}

// The rest depends on the state at the time of the call, so ShowTrack and ListClick call this
// after changing CurrentTrack.
void EngineView::RecomputeRestLength() { m_state.RestLength = ComputeRestLength(m_state); }

} // namespace dm
