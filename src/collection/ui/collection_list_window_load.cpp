// SPDX-License-Identifier: GPL-3.0-or-later
// Opening, reloading and sorting the list, and the row update.
#include "collection/ui/collection_list_window.h"

#include "collection/ui/collection_list_table_model.h"
#include "collection/ui/home_page_picture.h"
#include "collection/ui/list_progress_strip.h"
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

// Holds SearchBusy for as long as the object lives. If the flag was already set, m_wasBusy makes
// both constructor and destructor do nothing, so a nested scope neither enables the player early
// nor pops the outer wait cursor.
CollectionListWindow::BusyScope::BusyScope(CollectionListWindow& w) : m_w(w), m_wasBusy(w.m_env.state.SearchBusy) {
    if (m_wasBusy)
        return;
    m_w.m_env.state.SearchBusy = true;
    if (m_w.m_env.setPlayerEnabled)
        m_w.m_env.setPlayerEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_w.m_homePicture->setIgnored(true);
}

// Undoes the constructor in reverse order. SearchBusy is cleared last, so a call to OpenKind(),
// Reload() or SortBy() made while the player is being enabled is still turned away.
CollectionListWindow::BusyScope::~BusyScope() {
    if (m_wasBusy)
        return;
    m_w.m_homePicture->setIgnored(false);
    QApplication::restoreOverrideCursor();
    if (m_w.m_env.setPlayerEnabled)
        m_w.m_env.setPlayerEnabled(true);
    m_w.m_env.state.SearchBusy = false;
}

namespace {

// Lets the strip and the count text paint before a blocking load or sort. User input is held back,
// so no click or key can start another action in between.
void LetEventsRun() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

} // namespace

std::string CollectionListWindow::folderOf(int kind) const {
    const Settings& s = m_env.state.settings;
    return kind == kDcdbList ? s.DcdbFolder : s.CollectionFolder;
}

void CollectionListWindow::setKindTexts(int kind) {
    setWindowTitle(Ui(KindCaption(kind)));
    m_titlePanel->setText(Ui(KindTitle(kind)));
    const bool thumbs = IsCollectionKind(kind);
    menu("MnuPlay")->menuAction()->setVisible(thumbs);
    action("PopThumbPlay")->setVisible(thumbs);
}

void CollectionListWindow::setCountPanel() { m_countPanel->setText(QString::number(m_list.rowCount()) + Ui("枚")); }

void CollectionListWindow::OpenKind(int kind) {
    if (!IsListKind(kind) || m_env.state.SearchBusy)
        return;
    if (m_list.kind() == kind && isVisible()) {
        if (isMinimized())
            showNormal();
        raise();
        activateWindow();
        return;
    }
    BusyScope busy(*this);
    const CollectionSortOrder* saved = FindCollectionSortOrder(m_env.state.settings.SortZosho);
    m_sortPanel->setText(saved ? Ui(saved->panelText) : QString());
    setKindTexts(kind);
    // The old rows go before show(), so they do not appear under the new title. Changes to m_list
    // run inside the model's reset(), here and in the other methods.
    m_model->reset([this] { m_list.clear(); });
    m_countPanel->clear();
    show();
    loadKind(kind);
}

void CollectionListWindow::Reload() {
    const int kind = m_list.kind();
    if (!IsListKind(kind) || m_env.state.SearchBusy)
        return;
    BusyScope busy(*this);
    m_model->reset([this] { m_list.clear(); });
    m_countPanel->setText(Ui("---枚"));
    loadKind(kind);
}

// Returns false only after closeLater(), when the window is hidden and due for deletion. An
// unreadable list returns true, because the window stays open.
bool CollectionListWindow::loadKind(int kind) {
    m_progressStrip->Play(m_env.state.ProgramFolder, "dbopen.avi");
    m_countPanel->setText(Ui("---枚"));
    LetEventsRun();
    CollectionList::Load result = CollectionList::Load::Loaded;
    m_model->reset([&] { result = m_list.load(folderOf(kind), kind); });
    switch (result) {
    case CollectionList::Load::NoAlbums:
    case CollectionList::Load::NoMatch:
        m_progressStrip->Stop();
        m_env.messages.MsgBox(
            Sjis(result == CollectionList::Load::NoAlbums ? KindNoAlbumsMessage(kind) : NoMatchMessage()), "", "",
            mkInfo, MsgButtons::OkCancel);
        closeLater();
        return false;
    case CollectionList::Load::Unreadable:
        // The window stays with its empty table and no kind.
        m_progressStrip->Stop();
        m_countPanel->clear();
        return true;
    case CollectionList::Load::Loaded: break;
    }
    // Must be set before applyMenusByKind(), which enables the send menu from this number.
    m_unsentAtLoad = m_list.unsentCount();
    applySort(m_env.state.settings.SortZosho);
    m_progressStrip->Stop();
    setCountPanel();
    applyMenusByKind();
    // An invalid index has row -1. applySort() restores a selection but does not create one, so a
    // load that ends without a current row gets the first.
    if (m_table->selectionModel()->currentIndex().row() < 0)
        selectRow(0);
    rowUpdate();
    return true;
}

void CollectionListWindow::SortBy(int order) {
    if (m_env.state.SearchBusy || !FindCollectionSortOrder(order) || order == m_list.sortOrder())
        return;
    BusyScope busy(*this);
    applySort(order);
    rowUpdate();
}

// An order that is not in the table is replaced by kDefaultSortOrder, and the order finally used
// is written back to the settings. SortBy() refuses such an order beforehand, so the fallback
// serves the saved value passed by loadKind().
void CollectionListWindow::applySort(int order) {
    const CollectionSortOrder* o = FindCollectionSortOrder(order);
    if (o == nullptr) {
        order = kDefaultSortOrder;
        o = FindCollectionSortOrder(order);
    }
    m_progressStrip->Play(m_env.state.ProgramFolder, "dbsort.avi");
    LetEventsRun();
    // The selected album stays selected after the rows move.
    const int row = currentRow();
    // Row numbers change with the order, so the album is remembered by file name: one in row 7
    // that sorts into row 2 is found there and selected again. With no current row the name stays
    // empty and the search is skipped.
    const std::string fileName = row >= 0 ? cellOf(row, "FileName") : std::string();
    m_model->reset([&] { m_list.sortBy(order); });
    if (!fileName.empty()) {
        const int c = m_list.findColumn("FileName");
        for (std::size_t r = 0; r < m_list.rowCount(); ++r) {
            if (m_list.cell(r, c) == fileName) {
                selectRow(int(r));
                break;
            }
        }
    }
    m_progressStrip->Stop();
    for (const CollectionSortOrder& each : CollectionSortOrders())
        action(each.objectName)->setChecked(each.order == order);
    m_sortPanel->setText(Ui(o->panelText));
    m_env.state.settings.SortZosho = order;
}

void CollectionListWindow::applyMenusByKind() {
    const bool collection = IsCollectionKind(m_list.kind());
    const bool editor = collection && m_env.editor != nullptr;
    menu("MnuEdit")->menuAction()->setEnabled(collection);
    action("MnuEditModify")->setEnabled(editor);
    action("PopModify")->setEnabled(editor);
    action("PopDelete")->setEnabled(collection);
    action("PopToJapanese")->setVisible(collection);
    menu("MnuSend")->menuAction()->setEnabled(collection && m_unsentAtLoad >= 1 && bool(m_env.openBatchSend));
}

void CollectionListWindow::rowUpdate() {
    const int row = currentRow();
    m_homePicture->setUsable(row >= 0 && !cellOf(row, "ホームページＵＲＬ").empty());
    if (m_thumbPlaying) {
        action("PopToJapanese")->setEnabled(row >= 0 && cellOf(row, "Foreign") == "1");
    } else if (IsCollectionKind(m_list.kind())) {
        std::error_code ec;
        const std::string fileName = cellOf(row, "FileName");
        // RecordFolder and the file name are joined without a separator, so the setting has to end
        // in one. With the error_code, a folder that cannot be checked counts as absent instead of
        // throwing.
        const bool thumbs = row >= 0 && !fileName.empty() &&
            std::filesystem::is_directory(m_env.state.settings.RecordFolder + fileName, ec);
        const bool playable = thumbs && bool(m_env.playThumbnails);
        action("MnuThumbPlay")->setEnabled(playable);
        action("PopThumbPlay")->setEnabled(playable);
        m_thumbPanel->setText(thumbs ? QStringLiteral("Sound-Thumb-nail") : QString());
        action("PopToJapanese")->setEnabled(row >= 0 && cellOf(row, "Foreign") == "1");
    } else {
        m_thumbPanel->clear();
    }
    m_focusBox->setFocus();
}

// Deletion waits for the event loop, because loadKind() and the BusyScope of its caller still use
// the window after this returns. The open flag is cleared at once.
void CollectionListWindow::closeLater() {
    m_closing = true;
    m_model->reset([this] { m_list.clear(); });
    hide();
    m_env.state.windowOpen[wfCollection] = false;
    deleteLater();
}

} // namespace dm
