// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The album property windows of the program: opened from the player (the
// disc in the drive), the collection list and the search results, wired
// to the thumbnail playback, the label window, the help and the launcher.
// "全部閉じる" closes every other secondary window too, the label window
// only while its print preview is not open.
#include "collection/properties/ui/property_windows.h"
#include "player/engine/album_observer.h"

#include <memory>
#include <string>

class QWidget;

namespace dm {

struct AppState;
class LabelWiring;
class LyricsWiring;
class MessageBox;
class OnlineServices;
class PlayerEngine;
class PlayerWindow;

class PropertyWiring : public AlbumObserver {
public:
    // The home page goes through the dial-up layer of `online`; a track's
    // attachment opens in `lyrics`; the track list takes the player's
    // column widths.
    PropertyWiring(AppState& state, MessageBox& messages, PlayerEngine& engine, OnlineServices& online,
                   LabelWiring& labels, LyricsWiring& lyrics, PlayerWindow& player, std::string helpFile);
    ~PropertyWiring() override;

    // A window on an album as read from `folder`.
    void Open(const AlbumRecord& album, const std::string& folder, FolderUse use = FolderUse::Collection);
    // "このCDのﾌﾟﾛﾊﾟﾃｨを開く".
    void OpenCurrentDisc();
    PropertyWindows& Windows() { return *m_windows; }

    void AlbumRekeyed(uint32_t, uint32_t, int32_t) override {}
    void AlbumCopiedFromDcdb() override {}
    void ThumbnailSaved(uint32_t discId, int track) override;

private:
    // The close-all rule beyond the property windows.
    void CloseOtherWindows();

    AppState& m_state;
    LabelWiring& m_labels;
    PlayerWindow& m_player;
    std::unique_ptr<PropertyWindows> m_windows;
};

} // namespace dm
