// SPDX-License-Identifier: GPL-3.0-or-later
// The commands on the selected album: edit, delete, 邦盤に変更, property
// window, home pages, and the batch send.
#include "collection/list/ui/collection_list_window.h"

#include "collection/editor/grid_suggestions.h"
#include "collection/list/list_commands.h"
#include "collection/editor/ui/album_editor_slot.h"
#include "collection/list/ui/collection_list_table_model.h"
#include "desktop/ui/qt_sjis.h"
#include "core/collection_store.h"
#include "core/disc_id.h"
#include "core/sjis.h"
#include "desktop/message_box.h"

#include <QLineEdit>
#include <QTableView>

#include <cstdlib>

namespace dm {

// Runs the commands on the selected album and the batch send over the whole list. Each one first
// returns quietly when its conditions fail, such as a busy list, no selected row or a missing
// hook, and reads what it needs from the cells by header. Deleting is the only one that edits the
// rows in place: the stored album goes first, then the row, then the player's hold on it. The
// change to 邦盤 leaves the row alone, and the batch send reloads the list when its hook returns
// true. Network commands also respect NetBusy and a running thumbnail job.
void CollectionListWindow::OpenSelectedProperties() {
    const int row = CurrentRow();
    if (m_env.state.SearchBusy || row < 0 || !m_env.openProperties)
        return;
    const auto id = ParseDiscIdText(CellOf(row, "DiscID"));
    // An ID that does not parse, or that is 0, opens nothing and shows no message.
    if (id && *id != 0) {
        // Only the DiscID and the file name are filled in; they tell ReadAlbumHeader which album
        // to look for in the folder of the list's kind.
        AlbumRecord a = EmptyAlbum();
        a.DiscID = *id;
        a.FileName.Set(CellOf(row, "FileName"));
        const std::string folder = FolderOf(m_list.Kind());
        const FolderUse use = FolderUseOf(m_list.Kind());
        if (ReadAlbumHeader(folder, a, use))
            m_env.openProperties(a, folder, use);
        else
            m_env.messages.MsgBox(Sjis("ＣＤ情報が見つかりません。"), "", "", mkWarning, MsgButtons::OkCancel);
    }
    m_focusBox->setFocus();
}

// Needs an editor slot as well as a collection kind, the same two conditions under which
// ApplyMenusByKind enables the entries.
void CollectionListWindow::EditSelected() {
    const int row = CurrentRow();
    if (m_env.state.SearchBusy || row < 0 || m_env.editor == nullptr || !IsCollectionKind(m_list.Kind()))
        return;
    const auto id = ParseDiscIdText(CellOf(row, "DiscID"));
    // The slot warns "登録・修正画面は既に開いています。" when it is open.
    m_env.editor->OpenStored(id.value_or(0), CellOf(row, "FileName"), [this](int foreign) {
        EditorSuggestions s;
        BuildSuggestionListsFromGrid(m_list, foreign, s);
        return s;
    });
}

// Works in two busy scopes, first for the stored album and then for the row. Both end before a
// message box opens, so the user never answers one under the wait cursor with the player disabled.
void CollectionListWindow::DeleteSelected() {
    const int row = CurrentRow();
    if (m_env.state.SearchBusy || row < 0 || !IsCollectionKind(m_list.Kind()))
        return;
    if (m_env.messages.MsgBox(Sjis("以下のアルバムを蔵書録より削除します。"), Sjis("　・") + CellOf(row, "タイトル"),
                              "", mkConfirm, MsgButtons::OkCancel) != MsgAnswer::Ok) {
        m_focusBox->setFocus();
        return;
    }
    bool empty = false;
    bool kept = false;
    {
        BusyScope busy(*this);
        // A name that IsSafeBaseName rejects does not reach DeleteAlbum; kept then stays false and
        // the row alone is removed.
        const std::string fileName = CellOf(row, "FileName");
        const Settings& s = m_env.state.settings;
        // Nothing is deleted when another writer holds the collection too
        // long or the folder cannot be written: the row stays.
        kept = IsSafeBaseName(fileName) && !DeleteAlbum(s.CollectionFolder, s.RecordFolder, fileName);
    }
    if (kept) {
        m_env.messages.MsgBox(Sjis("アルバムを削除できませんでした。"), Sjis("　・") + CellOf(row, "タイトル"), "",
                              mkError, MsgButtons::OkCancel);
        m_focusBox->setFocus();
        return;
    }
    {
        BusyScope busy(*this);
        // The ID and the name must be read before the row goes: afterwards the same row number
        // belongs to the next album, or to none.
        const auto id = ParseDiscIdText(CellOf(row, "DiscID"));
        const std::string fileName = CellOf(row, "FileName");
        m_model->RemoveListRow(row);
        SetCountPanel();
        // The player forgets the album whether or not rows remain: its
        // marks would otherwise be written back under the deleted name.
        AlbumRecord& current = m_env.state.player.CurrentAlbum;
        // Both the ID and the file name must match, so another album with the same DiscID does not
        // clear the player's marks.
        if (id && current.DiscID == *id && current.FileName.View() == fileName) {
            current.FileName.Set("");
            m_env.state.player.program = ProgramBlock{};
            if (m_env.editor != nullptr)
                m_env.editor->AlbumDeleted(fileName);
            if (m_env.albumForgotten)
                m_env.albumForgotten();
        }
        empty = m_list.RowCount() == 0;
    }
    if (!empty) {
        // The next album moves up into the freed row and is selected. After the last of 5 rows,
        // row 4, min(4, 3) selects row 3.
        SelectRow(std::min(row, int(m_list.RowCount()) - 1));
        // Called directly, because SelectRow sends no signal when that row number is already
        // current.
        RowUpdate();
        return;
    }
    m_env.messages.MsgBox(Sjis(KindNoAlbumsMessage(kAllList)), "", "", mkInfo, MsgButtons::OkCancel);
    if (m_env.albumForgotten)
        m_env.albumForgotten();
    CloseLater();
}

// Applies only to a row whose "Foreign" cell is exactly "1", the test RowUpdate also uses to
// enable the entry.
void CollectionListWindow::ChangeSelectedToJapanese() {
    const int row = CurrentRow();
    if (m_env.state.SearchBusy || row < 0 || !IsCollectionKind(m_list.Kind()) || CellOf(row, "Foreign") != "1")
        return;
    if (m_env.messages.MsgBox(Sjis("アルバム「") + CellOf(row, "タイトル") + Sjis("」を邦盤に変更します。"),
                              Sjis("変更後はカテゴリーの確認と読みの設定をして下さい。"), "", mkConfirm,
                              MsgButtons::OkCancel) == MsgAnswer::Ok) {
        // The row stays as it was: the list is a snapshot until a reload.
        ChangeToJapanese(m_env.state.settings.CollectionFolder, CellOf(row, "FileName"),
                         &m_env.state.player.CurrentAlbum);
    }
    m_focusBox->setFocus();
}

namespace {

// Returns true after telling the user why the connection is refused. A missing hook counts as no
// thumbnail being made.
bool RefusedWhileMakingThumbnails(const CollectionListEnv& env) {
    if (!env.makingThumbnail || !env.makingThumbnail())
        return false;
    env.messages.MsgBox(Sjis("ＳＯＵＮＤサムネイル作成中はホームページへ接続できません。"),
                        Sjis("作成終了までお待ち下さい。"), "", mkWarning, MsgButtons::OkCancel);
    return true;
}

} // namespace

void CollectionListWindow::OpenAlbumHomePage() {
    const int row = CurrentRow();
    // The thumbnail check stands last because it can open a message: it should not appear when the
    // command would do nothing anyway.
    if (m_env.state.SearchBusy || m_env.state.NetBusy || row < 0 || RefusedWhileMakingThumbnails(m_env))
        return;
    const std::string address = HomePageAddress(CellOf(row, "ホームページＵＲＬ"));
    if (address.empty() || !m_env.openWebPage)
        return;
    if (m_env.messages.MsgBox(address + Sjis("　へ接続します。"), "", "", mkConfirm, MsgButtons::OkCancel) ==
        MsgAnswer::Ok)
        m_env.openWebPage(address);
    m_focusBox->setFocus();
}

// Needs no selected row, since the address comes from the environment and not from a cell.
void CollectionListWindow::OpenProductHomePage() {
    if (m_env.state.NetBusy || RefusedWhileMakingThumbnails(m_env) || !m_env.openWebPage)
        return;
    if (m_env.messages.MsgBox(Sjis("「ディスクマインド」ホームページへ接続します。"), "", "", mkConfirm,
                              MsgButtons::OkCancel) == MsgAnswer::Ok)
        m_env.openWebPage(m_env.productHomePage);
    m_focusBox->setFocus();
}

void CollectionListWindow::SendAllUnsent() {
    if (m_env.state.SearchBusy || !m_env.openBatchSend || !IsCollectionKind(m_list.Kind()))
        return;
    // The send reads the rows by their columns "タイトル", "DiscID",
    // "Sending", "Foreign" and "FileName", top to bottom as shown.
    const int title = m_list.FindColumn("タイトル");
    // The columns are looked up once, not again for each of what may be 100,000 rows.
    const int discId = m_list.FindColumn("DiscID");
    const int sending = m_list.FindColumn("Sending");
    const int foreign = m_list.FindColumn("Foreign");
    const int fileName = m_list.FindColumn("FileName");
    std::vector<BatchRow> rows;
    rows.reserve(m_list.RowCount());
    for (std::size_t r = 0; r < m_list.RowCount(); ++r) {
        BatchRow b;
        b.title = m_list.Cell(r, title);
        // An unreadable ID becomes 0, and so does a cell without a number below. The row is still
        // added, so the batch has as many rows as the list, in the same order.
        b.discId = ParseDiscIdText(m_list.Cell(r, discId)).value_or(0);
        b.sending = std::atoi(m_list.Cell(r, sending).c_str());
        b.foreign = std::atoi(m_list.Cell(r, foreign).c_str());
        b.fileName = m_list.Cell(r, fileName);
        rows.push_back(std::move(b));
    }
    // Afterwards the list shows the new send states.
    if (m_env.openBatchSend(this, std::move(rows), m_list.UnsentCount()))
        Reload();
    m_focusBox->setFocus();
}

} // namespace dm
