// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The collection list window of the program: made on the first opening
// from the player's "蔵書録を開く" (or the list's own File menu), at most
// one, wired to the editor, the batch send, the exports and the launcher.
#include "collection/ui/collection_list_window.h"

#include <QPointer>

#include <functional>
#include <string>

namespace dm {

class AlbumEditorSlot;
class MessageBox;
class OnlineServices;
class PlayerEngine;
struct AppState;

class CollectionListWiring {
public:
    CollectionListWiring(AppState& state, MessageBox& messages, OnlineServices& online, QWidget* player,
                         PlayerEngine& engine, AlbumEditorSlot* editor, std::string helpFile);
    ~CollectionListWiring();

    // Opens (or raises) the list of kind 1..4.
    void Open(int kind);
    // "最新の情報に更新" of the open list (after the editor sent an album).
    void Refresh();
    CollectionListWindow* window() const { return m_window; }
    // "探す": the search dialog for tag 1 (Japanese), 2 (Western), 3 (DCDB).
    void SetSearch(std::function<void(int tag)> openSearch) { m_openSearch = std::move(openSearch); }
    // "ｻﾑﾈｲﾙ再生" of the selected album (file name, track count).
    void SetThumbnails(std::function<void(CollectionListWindow*, const std::string&, int)> play) {
        m_playThumbnails = std::move(play);
    }
    // "ﾌﾟﾛﾊﾟﾃｨを開く" of the selected album.
    void SetProperties(std::function<void(const AlbumRecord&, const std::string&)> open) {
        m_openProperties = std::move(open);
    }
    // "全部閉じる", when the program has its own (the label window's rule).
    void SetCloseAll(std::function<void()> closeAll) { m_closeAll = std::move(closeAll); }

private:
    CollectionListEnv MakeEnv();

    AppState& m_state;
    MessageBox& m_messages;
    OnlineServices& m_online;
    QWidget* m_player;
    PlayerEngine& m_engine;
    AlbumEditorSlot* m_editor;
    std::string m_helpFile;
    std::function<void(int tag)> m_openSearch;
    std::function<void(const AlbumRecord&, const std::string&)> m_openProperties;
    std::function<void(CollectionListWindow*, const std::string&, int)> m_playThumbnails;
    std::function<void()> m_closeAll;
    QPointer<CollectionListWindow> m_window;
};

} // namespace dm
