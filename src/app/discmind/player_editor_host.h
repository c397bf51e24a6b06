// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's view of the real player: the player-wide state, the engine
// for a server find and the player window's display for a saved album.
// The application builds one beside the engine:
//   PlayerEditorHost host(state.player, engine, display, refreshList);
#include "collection/editor/editor_host.h"

#include <functional>

namespace dm {

class PlayerDisplay;
class PlayerEngine;
struct PlayerState;

class PlayerEditorHost : public EditorHost {
public:
    // `refreshCollectionList` refreshes the collection list window when it
    // is open and visible; `showKnownPicture` runs after a save of the disc
    // in the drive, once the player shows its known-disc picture (the
    // default strip without the server lookup). Either may be empty.
    PlayerEditorHost(PlayerState& state, PlayerEngine& engine, PlayerDisplay& display,
                     std::function<void()> refreshCollectionList = {}, std::function<void()> showKnownPicture = {});

    AlbumRecord& CurrentAlbum() override;
    TrackList& CurrentTracks() override;
    bool AlbumKnown() const override;
    DiscTitles TitlesOnDisc() const override;
    void ShowKnownAlbum() override;
    void AlbumSaved() override;
    void RefreshCollectionList() override;

private:
    PlayerState& m_state;
    PlayerEngine& m_engine;
    PlayerDisplay& m_display;
    std::function<void()> m_refresh;
    std::function<void()> m_picture;
};

} // namespace dm
