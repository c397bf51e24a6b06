// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/discmind/collection_list_wiring.h"

#include "app/discmind/app_state.h"
#include "app/discmind/label_wiring.h"
#include "app/discmind/online_services.h"
#include "app/discmind/property_wiring.h"
#include "app/discmind/thumb_playback_wiring.h"
#include "collection/search/ui/search_controller.h"
#include "collection/export/ui/list_rows_commands.h"
#include "collection/list/list_table.h"
#include "online/link/mail_and_home_page.h"
#include "online/servers/server_list.h"
#include "online/ui/batch_send_dialog.h"
#include "player/engine/player_engine.h"
#include "player/ui/about_dialog.h"

#include <QDesktopServices>
#include <QUrl>

namespace dm {

// Connects the collection list window to the player, the online services and the other windows.
// Open creates the window on demand with the callbacks from MakeEnv and reuses it afterwards;
// Refresh reloads it while it is visible. Most callbacks capture this object and reach the engine,
// services and windows through its references, so those must outlive the window.
CollectionListWiring::CollectionListWiring(AppState& state, MessageBox& messages, OnlineServices& online,
                                           QWidget* player, PlayerEngine& engine, Windows windows, std::string helpFile)
    : m_state(state), m_messages(messages), m_online(online), m_player(player), m_engine(engine), m_windows(windows),
      m_helpFile(std::move(helpFile)) {}

// Deletes the window while the members its callbacks use still exist. If the window is already
// gone, the QPointer is null and the delete does nothing.
CollectionListWiring::~CollectionListWiring() { delete m_window.data(); }

void CollectionListWiring::Open(int kind) {
    // Also true after an earlier window was destroyed, since the QPointer clears itself; a new one
    // is then made with fresh callbacks.
    if (!m_window)
        m_window = new CollectionListWindow(MakeEnv());
    m_window->OpenKind(kind);
}

void CollectionListWiring::Refresh() {
    if (m_window && m_window->isVisible())
        m_window->Reload();
}

CollectionListEnv CollectionListWiring::MakeEnv() {
    CollectionListEnv env{m_state, m_messages};
    env.editor = &m_windows.editor;
    env.setPlayerEnabled = [this](bool on) {
        if (m_player)
            m_player->setEnabled(on);
    };
    env.openWebPage = [this](const std::string& address) { m_online.Launcher().OpenWebPage(address, 0); };
    env.productHomePage = m_online.Servers().HomePageAddress;
    env.makingThumbnail = [this] { return m_engine.RecordingThumbs(); };
    // The window has cleared the file name when it deleted the loaded
    // album: the player offers the lookup again and drops its program.
    env.albumForgotten = [this] {
        // A name still present means that the loaded album was not the one deleted, so the engine
        // is left alone.
        if (m_state.player.CurrentAlbum.FileName.View().empty())
            m_engine.LoadedAlbumDeleted();
    };
    env.showHelp = [this] {
        // Without a help file the command does nothing; fromLocalFile turns a plain path into a
        // proper file URL.
        if (!m_helpFile.empty())
            QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(m_helpFile)));
    };
    env.showVersion = [this] {
        AboutDialog about(m_state.ProgramFolder, m_window);
        about.exec();
    };
    // The cast is unchecked, so the tags used by the list must match the values of SearchScope.
    env.openSearch = [this](int tag) { m_windows.search.OpenFindDialog(SearchScope(tag)); };
    env.openProperties = [this](const AlbumRecord& album, const std::string& folder, FolderUse use) {
        m_windows.properties.Open(album, folder, use);
    };
    env.playThumbnails = [this](const std::string& fileName, int trackCount) {
        m_windows.thumbs.PlayFromList(m_window, fileName, trackCount);
    };
    env.openBatchSend = [this](QWidget* parent, std::vector<BatchRow> rows, int unsent) {
        // The rows are moved into the dialog, while the loaded album goes by address, so the
        // dialog refers to the player's own record.
        BatchSendDialog dialog(m_online.Context(), &m_state.player.CurrentAlbum, std::move(rows), unsent, parent);
        dialog.exec();
        // The caller learns whether a send ran, not how the dialog was closed; the result of exec
        // is not used.
        return dialog.SendRan();
    };
    // The exports read the rows as the window shows them, once a file name
    // is given or the print agreed to.
    env.printList = [this](QWidget* w, const ListTable& rows, const std::string& title) {
        PrintListRows(w, m_messages, rows, title);
    };
    env.writeText = [this](QWidget* w, const ListTable& rows, const std::string& title) {
        ExportListRowsText(w, m_messages, rows, title);
    };
    env.writeCsv = [this](QWidget* w, const ListTable& rows, const std::string& title) {
        ExportListRowsCsv(w, m_messages, rows, title);
    };
    env.copyRow = [](const ListTable& rows, std::size_t row) { CopyListRow(rows, row); };
    // "全部閉じる": every secondary window, the message form excepted.
    env.closeAllWindows = [this] { CloseAllSecondaryWindows(m_player, m_windows.labels); };
    return env;
}

} // namespace dm
