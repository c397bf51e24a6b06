// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/discmind/player_editor_host.h"

#include "core/text_rules.h"
#include "player/engine/player_display.h"
#include "player/engine/player_engine.h"
#include "player/engine/player_state.h"

#include <cstdio>

namespace dm {

// Lets the album editor work on the player's live data and brings the player window up to date
// after a save. The accessors return references into the shared PlayerState, so what the editor
// writes through them is already in place when AlbumSaved reads the same state to redraw rows,
// titles, tray tip and commands. State, engine and display are held by reference and must outlive
// this object, while the two callbacks are stored here and may be empty.
PlayerEditorHost::PlayerEditorHost(PlayerState& state, PlayerEngine& engine, PlayerDisplay& display,
                                   std::function<void()> refreshCollectionList, std::function<void()> showKnownPicture)
    : m_state(state), m_engine(engine), m_display(display), m_refresh(std::move(refreshCollectionList)),
      m_picture(std::move(showKnownPicture)) {}

AlbumRecord& PlayerEditorHost::CurrentAlbum() { return m_state.CurrentAlbum; }
TrackList& PlayerEditorHost::CurrentTracks() { return m_state.CurrentTracks; }
bool PlayerEditorHost::AlbumKnown() const { return m_state.AlbumKnown; }

EditorHost::DiscTitles PlayerEditorHost::TitlesOnDisc() const {
    const CdTextTitles& t = m_state.cdTextTitles;
    return t.found ? DiscTitles{t.title, t.artist, t.artistElsewhere} : DiscTitles{};
}

void PlayerEditorHost::ShowKnownAlbum() { m_engine.ApplyLookupResult(); }

void PlayerEditorHost::RefreshCollectionList() {
    if (m_refresh)
        m_refresh();
}

// The rows keep their order (Random and Program shuffle them) and take
// the new texts by their track numbers.
void PlayerEditorHost::AlbumSaved() {
    PlayerState& s = m_state;
    for (PlayRow& row : s.rows) {
        // Track numbers count from 1 and the list from 0, so track 3 reads CurrentTracks[2]. A row
        // whose number is 0 or past the end keeps its old texts.
        if (row.track >= 1 && row.track <= int(s.CurrentTracks.size())) {
            const TrackRecord& t = s.CurrentTracks[std::size_t(row.track - 1)];
            row.text.title = t.Title.Str();
            row.text.subArtist = t.SubArtist.Str();
        }
    }
    m_display.FillTrackList(s.rows);
    // Refilling comes first, then the selection is set again; a selectedRow of 0 or beyond the row
    // count selects nothing.
    if (s.selectedRow >= 1 && s.selectedRow <= s.RowCount())
        m_display.SelectRow(s.selectedRow);

    const AlbumRecord& a = s.CurrentAlbum;
    m_display.SetAlbumTexts(SjisText(" " + EscapeAmpersands(a.Title.View())),
                            SjisText(" " + EscapeAmpersands(a.Artist.View())));

    // The current track's display and the tray tip, as the player draws them.
    std::string tip(Trim(a.Title.View()));
    // CurrentTrack is a row position, so it has to be mapped to a track number before it can index
    // the tracks.
    const int track = s.TrackOfRow(s.CurrentTrack);
    if (track >= 1 && track <= int(s.CurrentTracks.size())) {
        char number[16];
        // The precision pads to two digits: track 7 gives "Tr.07", and since title already begins
        // with a blank the mini line becomes " Tr.07 " plus the name.
        std::snprintf(number, sizeof number, "Tr.%.2d", track);
        const std::string_view raw = s.CurrentTracks[std::size_t(track - 1)].Title.View();
        const std::string title = " " + EscapeAmpersands(raw);
        m_display.SetTrackTitle(SjisText(title));
        m_display.SetMiniMusic(SjisText(" " + std::string(number) + title));
        // The tip takes the unescaped title; without a valid current track it stays the album
        // title.
        tip = std::string(Trim(raw));
    }
    m_display.SetTrayTip(SjisText(tip));

    m_display.SetCommandEnabled(PlayerCommand::NewJapanese, false);
    m_display.SetCommandEnabled(PlayerCommand::NewWestern, false);
    m_display.SetCommandEnabled(PlayerCommand::Modify, true);
    m_display.SetCommandEnabled(PlayerCommand::Properties, true);
    // The known-disc picture: the default strip's server lookup is off now.
    m_display.SetSearchEnabled(false);
    if (m_picture)
        m_picture();
}

} // namespace dm
