// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The album property windows of the program: opened from the player (the
// disc in the drive), the collection list and the search results, wired
// to the thumbnail playback, the label window, the help and the launcher.
// "全部閉じる" closes every other secondary window too, the label window
// only while its print preview is not open.
#include "collection/ui/property_windows.h"
#include "player/engine/album_observer.h"

#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace dm {

struct AppState;
class LabelWiring;
class MessageBox;
class PlayerEngine;

class PropertyWiring : public AlbumObserver {
public:
    PropertyWiring(AppState& state, MessageBox& messages, PlayerEngine& engine, LabelWiring& labels, QWidget* player,
                   std::string helpFile);
    ~PropertyWiring() override;

    // A window on an album as read from `folder`.
    void Open(const AlbumRecord& album, const std::string& folder);
    // "このCDのﾌﾟﾛﾊﾟﾃｨを開く".
    void OpenCurrentDisc();
    // The home page and the version window, as the other windows have them.
    void SetLauncher(std::function<void(const std::string&)> openWebPage, std::string address,
                     std::function<void(QWidget*)> showVersion);
    // The "曲名" heading: a track's attachment in the lyrics window.
    void SetAttachments(std::function<void(const AlbumRecord&, int track, const std::string& title)> open);
    // Widths of the player's track list columns.
    void SetTrackColumnWidths(std::function<std::vector<int>()> widths);
    PropertyWindows& windows() { return *m_windows; }

    void AlbumRekeyed(uint32_t, uint32_t, int32_t) override {}
    void AlbumCopiedFromDcdb() override {}
    void ThumbnailSaved(uint32_t discId, int track) override;

private:
    // The close-all rule beyond the property windows.
    void CloseOtherWindows();

    AppState& m_state;
    LabelWiring& m_labels;
    QWidget* m_player;
    std::unique_ptr<PropertyWindows> m_windows;
};

} // namespace dm
