// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/discmind/property_wiring.h"

#include "app/discmind/app_state.h"
#include "app/discmind/label_wiring.h"
#include "player/engine/player_engine.h"

#include <QDesktopServices>
#include <QUrl>
#include <QWidget>

#include <utility>

namespace dm {

PropertyWiring::PropertyWiring(AppState& state, MessageBox& messages, PlayerEngine& engine, LabelWiring& labels,
                               QWidget* player, std::string helpFile)
    : m_state(state), m_labels(labels), m_player(player) {
    AlbumPropertiesEnv env{state, messages};
    env.sequencer = &engine.sequencer();
    env.makingThumbnail = [&engine] { return engine.RecordingThumbs(); };
    env.openLabel = [this](int tag, const AlbumRecord& album, const TrackList& tracks) {
        m_labels.OpenWithAlbum(tag < 2 ? LabelKind::Cassette : LabelKind::Md, album, tracks, tag % 2 == 0);
    };
    env.labelWindowExists = [this] { return m_labels.window() != nullptr; };
    env.closeOtherWindows = [this] { CloseOtherWindows(); };
    if (!helpFile.empty())
        env.showHelp = [helpFile] { QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(helpFile))); };
    m_windows = std::make_unique<PropertyWindows>(std::move(env));
}

PropertyWiring::~PropertyWiring() = default;

void PropertyWiring::SetLauncher(std::function<void(const std::string&)> openWebPage, std::string address,
                                 std::function<void(QWidget*)> showVersion) {
    m_windows->env().openWebPage = std::move(openWebPage);
    m_windows->env().productHomePage = std::move(address);
    m_windows->env().showVersion = std::move(showVersion);
}

void PropertyWiring::SetAttachments(std::function<void(const AlbumRecord&, int track, const std::string& title)> open) {
    m_windows->env().openAttachment = std::move(open);
}

void PropertyWiring::SetTrackColumnWidths(std::function<std::vector<int>()> widths) {
    m_windows->env().trackColumnWidths = std::move(widths);
}

void PropertyWiring::Open(const AlbumRecord& album, const std::string& folder) { m_windows->Open(folder, album); }

void PropertyWiring::OpenCurrentDisc() {
    if (m_state.player.AlbumKnown)
        Open(m_state.player.CurrentAlbum, m_state.settings.CollectionFolder);
}

void PropertyWiring::ThumbnailSaved(uint32_t discId, int) { m_windows->ThumbnailSaved(discId); }

void PropertyWiring::CloseOtherWindows() {
    // The label window stays, with its warning, while its preview is open.
    CloseAllSecondaryWindows(m_player, m_labels);
}

} // namespace dm
