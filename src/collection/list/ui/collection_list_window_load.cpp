// SPDX-License-Identifier: GPL-3.0-or-later
// Opening, reloading and sorting the list, and the row update.
#include "collection/list/ui/collection_list_window.h"

#include "collection/list/ui/collection_list_table_model.h"
#include "collection/list/ui/home_page_picture.h"
#include "collection/list/ui/list_progress_strip.h"
#include "desktop/ui/qt_sjis.h"
#include "core/sjis.h"
#include "desktop/message_box.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>

#include <filesystem>

namespace dm {

// Fills the list and keeps the menus, panels and selection in step with it. OpenKind and Reload
// clear the rows and hand over to LoadKind, which loads, sorts, sets the menus and selects a row;
// SortBy goes straight to ApplySort. These three entry points refuse to start while SearchBusy is
// set and then hold a BusyScope, which sets it. A scope made inside another sees the flag already
// set and does nothing, so the outermost one alone restores the state. A load that finds no albums
// ends in CloseLater.
CollectionListWindow::BusyScope::BusyScope(CollectionListWindow& w) : m_w(w), m_wasBusy(w.m_env.state.SearchBusy) {
    if (m_wasBusy)
        return;
    m_w.m_env.state.SearchBusy = true;
    if (m_w.m_env.setPlayerEnabled)
        m_w.m_env.setPlayerEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_w.m_homePicture->SetIgnored(true);
}

// Undoes the constructor's steps in reverse, so SearchBusy is cleared only after the cursor,
// picture and player are back.
CollectionListWindow::BusyScope::~BusyScope() {
    if (m_wasBusy)
        return;
    m_w.m_homePicture->SetIgnored(false);
    QApplication::restoreOverrideCursor();
    if (m_w.m_env.setPlayerEnabled)
        m_w.m_env.setPlayerEnabled(true);
    m_w.m_env.state.SearchBusy = false;
}

namespace {

// Lets the strip and the panels paint before work that blocks the event loop. User input is held
// back, so no click or key can start a command midway.
void LetEventsRun() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

} // namespace

std::string CollectionListWindow::FolderOf(int kind) const {
    const Settings& s = m_env.state.settings;
    return kind == kDcdbList ? s.DcdbFolder : s.CollectionFolder;
}

// Takes the kind as an argument because it runs before the load, when m_list does not hold the new
// kind yet.
void CollectionListWindow::SetKindTexts(int kind) {
    setWindowTitle(Ui(KindCaption(kind)));
    m_titlePanel->setText(Ui(KindTitle(kind)));
    const bool thumbs = IsCollectionKind(kind);
    Menu("MnuPlay")->menuAction()->setVisible(thumbs);
    Action("PopThumbPlay")->setVisible(thumbs);
}

void CollectionListWindow::SetCountPanel() { m_countPanel->setText(QString::number(m_list.RowCount()) + Ui("枚")); }

void CollectionListWindow::OpenKind(int kind) {
    if (!IsListKind(kind) || m_env.state.SearchBusy)
        return;
    // A visible list of the same kind is brought to the front without reading the folder again;
    // Reload is the way to fresh rows.
    if (m_list.Kind() == kind && isVisible()) {
        if (isMinimized())
            showNormal();
        raise();
        activateWindow();
        return;
    }
    BusyScope busy(*this);
    // A saved order that is not in the table leaves the panel blank until ApplySort settles on the
    // default.
    const CollectionSortOrder* saved = FindCollectionSortOrder(m_env.state.settings.SortZosho);
    m_sortPanel->setText(saved ? Ui(saved->panelText) : QString());
    SetKindTexts(kind);
    // Cleared before show, so the rows of the previous kind do not appear under the new title.
    m_model->Reset([this] { m_list.Clear(); });
    m_countPanel->clear();
    show();
    LoadKind(kind);
}

void CollectionListWindow::Reload() {
    // Taken before the list is cleared, because LoadKind needs it afterwards.
    const int kind = m_list.Kind();
    if (!IsListKind(kind) || m_env.state.SearchBusy)
        return;
    BusyScope busy(*this);
    m_model->Reset([this] { m_list.Clear(); });
    m_countPanel->setText(Ui("---枚"));
    LoadKind(kind);
}

bool CollectionListWindow::LoadKind(int kind) {
    m_progressStrip->Play(m_env.state.ProgramFolder, "dbopen.avi");
    m_countPanel->setText(Ui("---枚"));
    LetEventsRun();
    CollectionList::LoadResult result = CollectionList::LoadResult::Loaded;
    // The load runs inside Reset, so the view is told of the new rows as a whole; the result comes
    // out through the captured reference.
    m_model->Reset([&] { result = m_list.Load(FolderOf(kind), kind); });
    switch (result) {
    case CollectionList::LoadResult::NoAlbums:
    case CollectionList::LoadResult::NoMatch:
        m_progressStrip->Stop();
        m_env.messages.MsgBox(
            Sjis(result == CollectionList::LoadResult::NoAlbums ? KindNoAlbumsMessage(kind) : NoMatchMessage()), "", "",
            mkInfo, MsgButtons::OkCancel);
        CloseLater();
        return false;
    case CollectionList::LoadResult::Unreadable:
        // The window stays with its empty table and no kind.
        m_progressStrip->Stop();
        m_countPanel->clear();
        return true;
    case CollectionList::LoadResult::Loaded: break;
    }
    // Must be set before ApplyMenusByKind, which reads it for the Send menu.
    m_unsentAtLoad = m_list.UnsentCount();
    ApplySort(m_env.state.settings.SortZosho);
    m_progressStrip->Stop();
    SetCountPanel();
    ApplyMenusByKind();
    // The load leaves no current row, so the first one is chosen. This comes after the sort, so it
    // is the first row as shown.
    if (m_table->selectionModel()->currentIndex().row() < 0)
        SelectRow(0);
    RowUpdate();
    return true;
}

void CollectionListWindow::SortBy(int order) {
    if (m_env.state.SearchBusy || !FindCollectionSortOrder(order) || order == m_list.SortOrder())
        return;
    BusyScope busy(*this);
    ApplySort(order);
    RowUpdate();
}

// An unknown order, for example from the saved settings, falls back to the default, and the order
// really used is written back at the end.
void CollectionListWindow::ApplySort(int order) {
    const CollectionSortOrder* o = FindCollectionSortOrder(order);
    if (o == nullptr) {
        order = kDefaultSortOrder;
        o = FindCollectionSortOrder(order);
    }
    m_progressStrip->Play(m_env.state.ProgramFolder, "dbsort.avi");
    LetEventsRun();
    // The selected album stays selected after the rows move.
    const int row = CurrentRow();
    // The file name identifies the album, since row numbers change with the sort: an album on row
    // 7 that moves to row 2 is found there by name and selected again.
    const std::string fileName = row >= 0 ? CellOf(row, "FileName") : std::string();
    m_model->Reset([&] { m_list.SortBy(order); });
    if (!fileName.empty()) {
        const int c = m_list.FindColumn("FileName");
        for (std::size_t r = 0; r < m_list.RowCount(); ++r) {
            if (m_list.Cell(r, c) == fileName) {
                SelectRow(int(r));
                break;
            }
        }
    }
    m_progressStrip->Stop();
    // Each entry is set, not just the new one, so the old check mark goes away.
    for (const CollectionSortOrder& each : CollectionSortOrders())
        Action(each.objectName)->setChecked(each.order == order);
    m_sortPanel->setText(Ui(o->panelText));
    m_env.state.settings.SortZosho = order;
}

// Deleting needs only a collection kind, while editing needs an editor slot too. The Send menu
// goes by the unsent count taken at the load, and a count of 0 disables it.
void CollectionListWindow::ApplyMenusByKind() {
    const bool collection = IsCollectionKind(m_list.Kind());
    const bool editor = collection && m_env.editor != nullptr;
    Menu("MnuEdit")->menuAction()->setEnabled(collection);
    Action("MnuEditModify")->setEnabled(editor);
    Action("PopModify")->setEnabled(editor);
    Action("PopDelete")->setEnabled(collection);
    Action("PopToJapanese")->setVisible(collection);
    Menu("MnuSend")->menuAction()->setEnabled(collection && m_unsentAtLoad >= 1 && bool(m_env.openBatchSend));
}

// Also works with no selection: row is -1, CellOf gives empty texts, and the entries are disabled.
// During a thumbnail playback the play entries and the status text are left alone, because the
// playback has changed them for itself.
void CollectionListWindow::RowUpdate() {
    const int row = CurrentRow();
    m_homePicture->SetUsable(row >= 0 && !CellOf(row, "ホームページＵＲＬ").empty());
    if (m_thumbPlaying) {
        Action("PopToJapanese")->setEnabled(row >= 0 && CellOf(row, "Foreign") == "1");
    } else if (IsCollectionKind(m_list.Kind())) {
        std::error_code ec;
        const std::string fileName = CellOf(row, "FileName");
        // The folder and the name are joined as they are, so RecordFolder must end with a
        // separator. With the error code passed in, a failed lookup counts as no thumbnails
        // instead of throwing.
        const bool thumbs = row >= 0 && !fileName.empty() &&
            std::filesystem::is_directory(m_env.state.settings.RecordFolder + fileName, ec);
        const bool playable = thumbs && bool(m_env.playThumbnails);
        Action("MnuThumbPlay")->setEnabled(playable);
        Action("PopThumbPlay")->setEnabled(playable);
        // The text depends on the folder alone, so it appears even when there is no hook to play
        // the thumbnails.
        m_thumbPanel->setText(thumbs ? QStringLiteral("Sound-Thumb-nail") : QString());
        Action("PopToJapanese")->setEnabled(row >= 0 && CellOf(row, "Foreign") == "1");
    } else {
        m_thumbPanel->clear();
    }
    m_focusBox->setFocus();
}

// Retires the window from within its own code. The deletion has to be deferred because callers are
// still running, and a BusyScope further up touches the window when it ends. Until then the window
// is hidden, empty and marked as not open.
void CollectionListWindow::CloseLater() {
    m_closing = true;
    m_model->Reset([this] { m_list.Clear(); });
    hide();
    m_env.state.windowOpen[wfCollection] = false;
    deleteLater();
}

} // namespace dm
