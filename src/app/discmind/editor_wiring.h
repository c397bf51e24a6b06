// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The album editor as the program uses it, built once next to the player:
//
//   dm::EditorWiring editor(state, engine, playerWindow.Display(), messageDialog,
//                           &serverLookup /*or nullptr: no servers*/);
//   engine.AddObserver(&editor);
//   "邦盤" / "洋盤" / "修正":  editor.slot().OpenFromPlayer(dm::EditorMode(menuTag));
//   CloseSecondaryWindows:   editor.slot().CloseDiscarding();
//
// It keeps the application's editor flags (windowOpen[wfEditor],
// editorModified) and reads folders and mail addresses from the settings
// each time they are needed.
#include "app/discmind/player_editor_host.h"
#include "collection/editor/disc_lookup.h"
#include "collection/editor/unavailable_services.h"
#include "collection/editor/ui/album_editor_slot.h"
#include "online/album_sender.h"
#include "player/engine/album_observer.h"

#include <functional>
#include <memory>

namespace dm {

struct AppState;
class MessageBox;
class PlayerDisplay;
class PlayerEngine;
class ReadingAnalyser;
class ServerLookup;

class EditorWiring : public AlbumObserver {
public:
    // `serverLookup` null: the server question reports that the lookup is
    // not available; `sender` null: likewise for "送信＆登録".
    // `refreshCollectionList` and `showKnownPicture` may be empty until
    // those windows exist.
    EditorWiring(AppState& app, PlayerEngine& engine, PlayerDisplay& display, MessageBox& msg,
                 ServerLookup* serverLookup, std::function<void()> refreshCollectionList = {},
                 std::function<void()> showKnownPicture = {}, AlbumSender* sender = nullptr);
    ~EditorWiring() override;

    AlbumEditorSlot& Slot() { return *m_slot; }

    // AlbumObserver
    void AlbumRekeyed(uint32_t oldId, uint32_t newId, int32_t sending) override;
    void AlbumCopiedFromDcdb() override {}
    void ThumbnailSaved(uint32_t, int) override {}

private:
    PlayerEditorHost m_host;
    std::unique_ptr<DiscLookup> m_lookup;
    UnavailableAlbumSender m_sender;
    std::unique_ptr<ReadingAnalyser> m_readings; // before the editor that uses it
    std::unique_ptr<AlbumEditorSlot> m_slot;
};

} // namespace dm
