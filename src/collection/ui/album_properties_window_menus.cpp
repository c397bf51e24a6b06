// SPDX-License-Identifier: GPL-3.0-or-later
// The property window's menus and the commands behind them.
#include "collection/ui/album_properties_window.h"

#include "collection/export/ui/export_commands.h"
#include "collection/ui/picture_dialog.h"
#include "collection/ui/property_track_list.h"
#include "collection/ui/property_windows.h"
#include "desktop/ui/qt_sjis.h"
#include "core/sjis.h"
#include "player/ui/widgets/banner_menu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenuBar>

namespace dm {

namespace {

// Gets the display rows from a temporary AlbumProperties with an empty album record, so an export
// has the same row form as the property window. The rows are returned by value because props ends
// with this function.
std::vector<TrackRow> RowsOf(const TrackList& tracks) {
    AlbumProperties props(AlbumRecord{}, tracks, {}, {});
    return props.Rows();
}

} // namespace

void AlbumPropertiesWindow::buildMenus() {
    // Entries without a name pass nullptr and get no object name. Giving this as the receiver ends
    // the connection together with the window.
    auto add = [this](QMenu* menu, const char* name, const char* text, auto run) {
        QAction* a = menu->addAction(Ui(text));
        if (name)
            a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, run);
        return a;
    };
    QMenu* close = menuBar()->addMenu(Ui("閉じる(&T)"));
    // The local menu variable close hides the method of that name, hence this->close().
    add(close, "MnuPloCloseOnly", "これだけ閉じる(&T)", [this] { this->close(); });
    add(close, "MnuPloCloseAll", "全部閉じる(&C)", [this] { m_owner.CloseAll(); });

    QMenu* output = menuBar()->addMenu(Ui("出力(&O)"));
    m_cassetteMenu = output->addMenu(Ui("ｶｾｯﾄ印刷(&C)"));
    m_cassetteMenu->menuAction()->setObjectName(QStringLiteral("MnuPloCstPrint"));
    m_mdMenu = output->addMenu(Ui("ＭＤ印刷(&M)"));
    m_mdMenu->menuAction()->setObjectName(QStringLiteral("MnuPloMDPrint"));
    // The tag holds both choices: 0 and 1 go to the cassette menu, 2 and 3 to the MD menu; an even
    // tag sends everything, an odd one opens empty. Tag 3 is thus an empty MD label.
    for (int tag = 0; tag < 4; ++tag) {
        QMenu* m = tag < 2 ? m_cassetteMenu : m_mdMenu;
        QAction* a = add(m, nullptr, tag % 2 == 0 ? "全て送る(&A)" : "空で開く(&S)", [this, tag] { PrintLabel(tag); });
        a->setProperty("tag", tag);
    }
    add(output, "MnuPloFile", "ｱﾙﾊﾞﾑ情報のﾃｷｽﾄﾌｧｲﾙ出力(&F)", [this] { ExportText(); });
    add(output, "MnuPloCsv", "ｱﾙﾊﾞﾑ情報のCSVﾌｧｲﾙ出力(&V)", [this] { ExportCsv(); })->setProperty("tag", 1);

    m_imageMenu = menuBar()->addMenu(Ui("画像(&I)"));
    add(m_imageMenu, "MnuPlopatyJpg", "JPGの関連付け(&J)", [this] { AssociatePicture(); });
    m_playMenu = menuBar()->addMenu(Ui("再生(&P)"));
    m_playAll = add(m_playMenu, "MnuPloThumbAll", "ｻﾑﾈｲﾙ全曲再生(&S)", [this] { PlayAllThumbnails(); });

    QMenu* help = menuBar()->addMenu(Ui("ﾍﾙﾌﾟ(&H)"));
    // The entry is enabled once, by whether the callback exists while the menu is built. A
    // callback set later would not enable it.
    add(help, nullptr, "目次(&I)", [this] {
        if (m_env.showHelp)
            m_env.showHelp();
    })->setEnabled(bool(m_env.showHelp));
    add(help, nullptr, "ﾊﾞｰｼﾞｮﾝ情報(&A)", [this] {
        if (m_env.showVersion)
            m_env.showVersion(this);
    })->setEnabled(bool(m_env.showVersion));
    add(help, nullptr, "ディスクマインドﾎｰﾑﾍﾟｰｼﾞへ(&G)", [this] {
        OpenHomePage();
    })->setEnabled(bool(m_env.openWebPage));

    // A DCDB entry's banner has no text.
    m_popup = new BannerMenu(m_props->IsDcdbEntry() ? QString() : QStringLiteral("Property"), this);
    m_popup->setObjectName(QStringLiteral("PopPlopaty"));
    add(m_popup, "CBcopy", "ｸﾘｯﾌﾟﾎﾞｰﾄﾞへｺﾋﾟｰ", [this] { CopyTitle(); });
    m_playOne = add(m_popup, "ThumbPlay", "ｻﾑﾈｲﾙ１曲再生", [this] { PlayOneThumbnail(true); });
    connect(m_list, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_popup->popup(m_list->viewport()->mapToGlobal(at)); });
}

// Printing needs a label callback and no label window already open; if labelWindowExists is not
// set, none is assumed open. The result is a snapshot, so this has to run again whenever a label
// window opens or closes.
void AlbumPropertiesWindow::UpdatePrintEntries() {
    const bool on = bool(m_env.openLabel) && !(m_env.labelWindowExists && m_env.labelWindowExists());
    m_cassetteMenu->menuAction()->setEnabled(on);
    m_mdMenu->menuAction()->setEnabled(on);
}

void AlbumPropertiesWindow::PrintLabel(int tag) {
    const PropertySlot* s = slotData();
    // Tests the same conditions again, because the menu state may be older than the label window.
    if (!s || !m_env.openLabel || (m_env.labelWindowExists && m_env.labelWindowExists()))
        return;
    m_env.openLabel(tag, s->album, s->tracks);
    // The label window may exist from here on, so the print entries are brought up to date at
    // once.
    UpdatePrintEntries();
}

void AlbumPropertiesWindow::ExportText() {
    // Tag slot + 1000: the album and tracks of this window's slot.
    if (const PropertySlot* s = slotData())
        RunAlbumTextExport(this, m_env.messages, s->album.Title.str(), s->album.Artist.str(), RowsOf(s->tracks));
}

void AlbumPropertiesWindow::ExportCsv() {
    // Without a slot there is no album to write, and the command does nothing. Rows are made from
    // the slot's tracks at the time of the call.
    if (const PropertySlot* s = slotData())
        RunAlbumCsvExport(this, m_env.messages, s->album.Title.str(), s->album.Artist.str(), RowsOf(s->tracks));
}

// The selected row number is used directly as an index into Rows(), so the list must show the rows
// in that same order. Without a selection the clipboard keeps its content.
void AlbumPropertiesWindow::CopyTitle() {
    const int row = m_list->selectedRow();
    if (row >= 0)
        QApplication::clipboard()->setText(FromSjis(m_props->Rows()[std::size_t(row)].title));
}

// The picture is loaded again only if the dialog was accepted; after a cancel the one on show
// stays.
void AlbumPropertiesWindow::AssociatePicture() {
    PictureDialog dialog(m_env.messages, m_props->PictureTarget(), windowTitle() + Ui("のJPGﾌｧｲﾙ関連付け"), this);
    if (dialog.exec() == QDialog::Accepted)
        LoadPicture(m_props->PictureTarget());
}

// Three gates in order: a busy network or a missing callback ends silently, thumbnails in the
// making give a warning, and then the user has to confirm. The dialogs come before the wait
// cursor, so it does not cover them.
void AlbumPropertiesWindow::OpenHomePage() {
    if (m_env.state.NetBusy || !m_env.openWebPage)
        return;
    if (m_env.makingThumbnail && m_env.makingThumbnail()) {
        m_env.messages.MsgBox(Sjis("ＳＯＵＮＤサムネイル作成中はホームページへ接続できません。"),
                              Sjis("作成終了までお待ち下さい。"), {}, mkWarning, MsgButtons::OkCancel);
        return;
    }
    if (m_env.messages.MsgBox(Sjis("「ディスクマインド」ホームページへ接続します。"), {}, {}, mkConfirm,
                              MsgButtons::OkCancel) != MsgAnswer::Ok)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_env.openWebPage(m_env.productHomePage);
    // Qt keeps override cursors on a stack, so each set needs its restore; a return added between
    // the two would leave the wait cursor on.
    QApplication::restoreOverrideCursor();
}

} // namespace dm
