// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/discmind/lyrics_wiring.h"

namespace dm {

// Feeds one attachment viewer from two sources, the current album of the player and an album
// passed in by the caller, with folder and attachment types read from the settings at each call.
// The viewer reports opening and closing through a callback that writes the window flag into the
// program state, so that state must outlive it.
LyricsWiring::LyricsWiring(ProgramState& state, QWidget* parent)
    : m_state(state), m_viewer(parent, state.lyricsHeight, state.lyricsWidth,
                               [&state](bool open) { state.windowOpen[wfLyrics] = open; }) {}

bool LyricsWiring::Open(int track, const SjisText& caption) {
    const AlbumRecord& album = m_state.player.CurrentAlbum;
    const OptionSettings& o = m_state.settings.option;
    return m_viewer.ShowAttachment(m_state.settings.AttachFolder, album.DiscID, album.FileName.View(), o.AttachBmp,
                                   o.AttachType, caption, track);
}

void LyricsWiring::Update(int track, int32_t position) {
    if (track == 0) {
        m_viewer.ClearLyricsMark();
        return;
    }
    // The viewer gets the track's stored number and start beside the shown number, since the two
    // can differ from the list position.
    const PlayerState& p = m_state.player;
    m_viewer.MarkLyricsLine(p.CurrentAlbum.DiscID, track, m_state.settings.option.AttachType, p.Stored(track),
                            p.Start(track), position);
}

bool LyricsWiring::OpenForAlbum(const AlbumRecord& album, int track, const std::string& title) {
    // Negative numbers are refused along with 0, before the viewer is touched.
    if (track < 1)
        return false;
    const OptionSettings& o = m_state.settings.option;
    return m_viewer.ShowAttachment(m_state.settings.AttachFolder, album.DiscID, album.FileName.View(), o.AttachBmp,
                                   o.AttachType, SjisText(title), track);
}

} // namespace dm
