#pragma once
// The editor's view of the real player: the player-wide state and the two
// calls the player window answers. The application builds one beside the
// engine, e.g.
//   PlayerEditorHost host(state.player, [&] { engine.ApplyLookupResult(); },
//                         [&] { /* refresh the open collection list */ });
#include "collection/editor/editor_host.h"
#include "player/engine/player_state.h"

#include <functional>
#include <utility>

namespace dm {

class PlayerEditorHost : public EditorHost {
public:
    // `showKnownAlbum`: refill the player's list, titles, menus and picture
    // from CurrentAlbum (the engine's ApplyLookupResult does exactly that).
    PlayerEditorHost(PlayerState& state, std::function<void()> showKnownAlbum,
                     std::function<void()> refreshCollectionList = {})
        : m_state(state), m_show(std::move(showKnownAlbum)), m_refresh(std::move(refreshCollectionList)) {}

    AlbumRecord& CurrentAlbum() override { return m_state.CurrentAlbum; }
    TrackList& CurrentTracks() override { return m_state.CurrentTracks; }
    bool AlbumKnown() const override { return m_state.AlbumKnown; }
    void ShowKnownAlbum() override {
        if (m_show)
            m_show();
    }
    void RefreshCollectionList() override {
        if (m_refresh)
            m_refresh();
    }

private:
    PlayerState& m_state;
    std::function<void()> m_show;
    std::function<void()> m_refresh;
};

} // namespace dm
