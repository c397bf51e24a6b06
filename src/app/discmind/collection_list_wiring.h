// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The collection list window of the program: made on the first opening
// from the player's "蔵書録を開く" (or the list's own File menu), at most
// one, wired to the editor, the batch send, the exports and the launcher.
#include "collection/list/ui/collection_list_window.h"

#include <QPointer>

#include <string>

namespace dm {

class AlbumEditorSlot;
class LabelWiring;
class MessageBox;
class OnlineServices;
class PlayerEngine;
class PropertyWiring;
class SearchController;
class ThumbPlaybackWiring;
struct AppState;

class CollectionListWiring {
public:
    // The list's "探す" opens `search`, "ｻﾑﾈｲﾙ再生" plays through `thumbs`,
    // "ﾌﾟﾛﾊﾟﾃｨを開く" opens a window of `properties`, and "全部閉じる" keeps
    // the label window's rule.
    struct Windows {
        AlbumEditorSlot& editor;
        PropertyWiring& properties;
        ThumbPlaybackWiring& thumbs;
        SearchController& search;
        LabelWiring& labels;
    };
    CollectionListWiring(AppState& state, MessageBox& messages, OnlineServices& online, QWidget* player,
                         PlayerEngine& engine, Windows windows, std::string helpFile);
    ~CollectionListWiring();

    // Opens (or raises) the list of kind 1..4.
    void Open(int kind);
    // "最新の情報に更新" of the open list (after the editor sent an album).
    void Refresh();
    CollectionListWindow* Window() const { return m_window; }

private:
    CollectionListEnv MakeEnv();

    AppState& m_state;
    MessageBox& m_messages;
    OnlineServices& m_online;
    QWidget* m_player;
    PlayerEngine& m_engine;
    Windows m_windows;
    std::string m_helpFile;
    QPointer<CollectionListWindow> m_window;
};

} // namespace dm
