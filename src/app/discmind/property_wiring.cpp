// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/discmind/property_wiring.h"

#include "app/discmind/app_state.h"
#include "app/discmind/label_wiring.h"
#include "app/discmind/lyrics_wiring.h"
#include "app/discmind/online_services.h"
#include "player/engine/player_engine.h"
#include "player/ui/about_dialog.h"
#include "player/ui/player_window.h"

#include <QDesktopServices>
#include <QUrl>
#include <QWidget>

#include <utility>

namespace dm {

// Collects what the property windows need from the rest of the program as callbacks in one env,
// then builds m_windows from it. The lambdas hold references to engine, online, lyrics and state,
// and some hold this, so those objects must live as long as m_windows can call them.
PropertyWiring::PropertyWiring(AppState& state, MessageBox& messages, PlayerEngine& engine, OnlineServices& online,
                               LabelWiring& labels, LyricsWiring& lyrics, PlayerWindow& player, std::string helpFile)
    : m_state(state), m_labels(labels), m_player(player) {
    AlbumPropertiesEnv env{state, messages};
    env.sequencer = &engine.Sequencer();
    env.makingThumbnail = [&engine] { return engine.RecordingThumbs(); };
    env.openLabel = [this](int tag, const AlbumRecord& album, const TrackList& tracks) {
        // One tag carries two choices: below 2 picks the cassette label, otherwise the MD one, and
        // an even tag passes true as the last argument. Tag 1 gives Cassette with false, tag 2
        // gives Md with true.
        m_labels.OpenWithAlbum(tag < 2 ? LabelKind::Cassette : LabelKind::Md, album, tracks, tag % 2 == 0);
    };
    env.labelWindowExists = [this] { return m_labels.Window() != nullptr; };
    env.closeOtherWindows = [this] { CloseOtherWindows(); };
    // With an empty helpFile the callback stays unset. The lambda copies the path because the
    // parameter is gone once the constructor returns.
    if (!helpFile.empty())
        env.showHelp = [helpFile] { QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(helpFile))); };
    env.openWebPage = [&online](const std::string& address) { online.Launcher().OpenWebPage(address, 0); };
    env.productHomePage = online.Servers().HomePageAddress;
    env.showVersion = [&state](QWidget* parent) {
        AboutDialog about(state.ProgramFolder, parent);
        about.exec();
    };
    env.openAttachment = [&lyrics](const AlbumRecord& album, int track, const std::string& title) {
        lyrics.OpenForAlbum(album, track, title);
    };
    // Asks the player at each call, so widths changed since construction are picked up.
    env.trackColumnWidths = [this] {
        const auto widths = m_player.ColumnWidths();
        return std::vector<int>(widths.begin(), widths.end());
    };
    // env is moved away here, so every field has to be set above this line.
    m_windows = std::make_unique<PropertyWindows>(std::move(env));
}

PropertyWiring::~PropertyWiring() = default;

void PropertyWiring::Open(const AlbumRecord& album, const std::string& folder, FolderUse use) {
    m_windows->Open(folder, album, use);
}

// Does nothing while the player has no known album.
void PropertyWiring::OpenCurrentDisc() {
    if (m_state.player.AlbumKnown)
        Open(m_state.player.CurrentAlbum, m_state.settings.CollectionFolder);
}

void PropertyWiring::ThumbnailSaved(uint32_t discId, int) { m_windows->ThumbnailSaved(discId); }

void PropertyWiring::CloseOtherWindows() {
    // The label window stays, with its warning, while its preview is open.
    CloseAllSecondaryWindows(&m_player, m_labels);
}

} // namespace dm
