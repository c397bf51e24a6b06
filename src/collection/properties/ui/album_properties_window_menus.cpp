// SPDX-License-Identifier: GPL-3.0-or-later
// The property window's menus and the commands behind them.
#include "collection/properties/ui/album_properties_window.h"

#include "collection/export/ui/export_commands.h"
#include "collection/properties/ui/picture_dialog.h"
#include "collection/properties/ui/property_track_list.h"
#include "collection/properties/ui/property_windows.h"
#include "desktop/ui/qt_sjis.h"
#include "core/sjis.h"
#include "desktop/ui/menu_table.h"
#include "player/ui/widgets/banner_menu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenuBar>

namespace dm {

namespace {

// Fills the window's menu bar and the track list's pop-up from one static row table and runs the
// commands behind them. BuildMenus creates the empty menus under short keys, AddRows adds the rows
// of kMenuRows to them, and each row's lambda calls back into the window. The exports and label
// printing take album and tracks from the window's slot and do nothing without one, while title
// copying and picture association go through m_props. RowsOf turns a slot's tracks into display
// rows by wrapping them in a temporary AlbumProperties with an empty album record. BuildMenus uses
// m_list and m_props, so both must exist before it runs.
std::vector<TrackRow> RowsOf(const TrackList& tracks) {
    AlbumProperties props(AlbumRecord{}, tracks, {}, {});
    return props.Rows();
}

} // namespace

using PropertyRow = MenuRow<AlbumPropertiesWindow>;

// The menu bar and the track list's pop-up menu. The print entries' tag
// picks the label kind and whether it opens empty.
const PropertyRow AlbumPropertiesWindow::kMenuRows[] = {
    {"close", "MnuPloCloseOnly", "これだけ閉じる(&T)", [](auto& w) { w.close(); }},
    {"close", "MnuPloCloseAll", "全部閉じる(&C)", [](auto& w) { w.m_owner.CloseAll(); }},
    {"cassette", nullptr, "全て送る(&A)", [](auto& w) { w.PrintLabel(0); }},
    {"cassette", nullptr, "空で開く(&S)", [](auto& w) { w.PrintLabel(1); }},
    {"md", nullptr, "全て送る(&A)", [](auto& w) { w.PrintLabel(2); }},
    {"md", nullptr, "空で開く(&S)", [](auto& w) { w.PrintLabel(3); }},
    {"output", "MnuPloFile", "ｱﾙﾊﾞﾑ情報のﾃｷｽﾄﾌｧｲﾙ出力(&F)", [](auto& w) { w.ExportText(); }},
    {"output", "MnuPloCsv", "ｱﾙﾊﾞﾑ情報のCSVﾌｧｲﾙ出力(&V)", [](auto& w) { w.ExportCsv(); }},
    {"image", "MnuPlopatyJpg", "JPGの関連付け(&J)", [](auto& w) { w.AssociatePicture(); }},
    {"play", "MnuPloThumbAll", "ｻﾑﾈｲﾙ全曲再生(&S)", [](auto& w) { w.PlayAllThumbnails(); }},
    {"help", nullptr, "目次(&I)",
     [](auto& w) {
         // The callback is optional, so it is tested here as well as in the row's second lambda.
         if (w.m_env.showHelp)
             w.m_env.showHelp();
     },
     [](const auto& w) { return bool(w.m_env.showHelp); }},
    {"help", nullptr, "ﾊﾞｰｼﾞｮﾝ情報(&A)",
     [](auto& w) {
         if (w.m_env.showVersion)
             w.m_env.showVersion(&w);
     },
     [](const auto& w) { return bool(w.m_env.showVersion); }},
    {"help", nullptr, "ディスクマインドﾎｰﾑﾍﾟｰｼﾞへ(&G)", [](auto& w) { w.OpenHomePage(); },
     [](const auto& w) { return bool(w.m_env.openWebPage); }},
    {"popup", "CBcopy", "ｸﾘｯﾌﾟﾎﾞｰﾄﾞへｺﾋﾟｰ", [](auto& w) { w.CopyTitle(); }},
    {"popup", "ThumbPlay", "ｻﾑﾈｲﾙ１曲再生", [](auto& w) { w.PlayOneThumbnail(true); }},
};

// The keys registered here are the ones the rows of kMenuRows name in their first field, so a
// renamed key must change in both places. The cassette and MD menus hang under the output menu,
// which is why that one is created first.
void AlbumPropertiesWindow::BuildMenus() {
    MenuTable t;
    t.Register("close", t.AddMenu(menuBar(), {}, "閉じる(&T)"));
    QMenu* output = t.Register("output", t.AddMenu(menuBar(), {}, "出力(&O)"));
    m_cassetteMenu = t.Register("cassette", t.AddSubmenu(output, "MnuPloCstPrint", "ｶｾｯﾄ印刷(&C)"));
    m_mdMenu = t.Register("md", t.AddSubmenu(output, "MnuPloMDPrint", "ＭＤ印刷(&M)"));
    m_imageMenu = t.Register("image", t.AddMenu(menuBar(), {}, "画像(&I)"));
    m_playMenu = t.Register("play", t.AddMenu(menuBar(), {}, "再生(&P)"));
    t.Register("help", t.AddMenu(menuBar(), {}, "ﾍﾙﾌﾟ(&H)"));
    // A DCDB entry's banner has no text.
    m_popup =
        t.Register("popup", new BannerMenu(m_props->IsDcdbEntry() ? QString() : QStringLiteral("Property"), this));
    m_popup->setObjectName(QStringLiteral("PopPlopaty"));

    const std::vector<QAction*> actions = t.AddRows<AlbumPropertiesWindow>(*this, kMenuRows);
    // Relies on the order of kMenuRows: the two close rows hold indexes 0 and 1, so tags 0 and 1
    // land on the cassette rows and 2 and 3 on the MD rows. A row inserted before them shifts the
    // offset of 2. The tags equal the numbers the rows' lambdas pass to PrintLabel.
    for (int tag = 0; tag < 4; ++tag)
        actions[std::size_t(2 + tag)]->setProperty("tag", tag);
    t.Action("MnuPloCsv")->setProperty("tag", 1);
    m_playAll = t.Action("MnuPloThumbAll");
    m_playOne = t.Action("ThumbPlay");
    // For a scrolling view the reported point is in viewport coordinates, so the viewport does the
    // mapping to the screen.
    connect(m_list, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_popup->popup(m_list->viewport()->mapToGlobal(at)); });
}

// Switches the two submenus as a whole through their menu actions. An unset labelWindowExists
// counts as no label window, but an unset openLabel keeps the entries off.
void AlbumPropertiesWindow::UpdatePrintEntries() {
    const bool on = bool(m_env.openLabel) && !(m_env.labelWindowExists && m_env.labelWindowExists());
    m_cassetteMenu->menuAction()->setEnabled(on);
    m_mdMenu->menuAction()->setEnabled(on);
}

void AlbumPropertiesWindow::PrintLabel(int tag) {
    const PropertySlot* s = SlotData();
    // Repeats the test of UpdatePrintEntries, because a label window may have appeared since the
    // entries were last updated.
    if (!s || !m_env.openLabel || (m_env.labelWindowExists && m_env.labelWindowExists()))
        return;
    m_env.openLabel(tag, s->album, s->tracks);
    // The label window may exist from here on, so the entries are evaluated again at once.
    UpdatePrintEntries();
}

void AlbumPropertiesWindow::ExportText() {
    // Tag slot + 1000: the album and tracks of this window's slot.
    if (const PropertySlot* s = SlotData())
        RunAlbumTextExport(this, m_env.messages, s->album.Title.Str(), s->album.Artist.Str(), RowsOf(s->tracks));
}

void AlbumPropertiesWindow::ExportCsv() {
    if (const PropertySlot* s = SlotData())
        RunAlbumCsvExport(this, m_env.messages, s->album.Title.Str(), s->album.Artist.Str(), RowsOf(s->tracks));
}

// SelectedRow gives -1 without a selection, and the clipboard then keeps its content. The list row
// doubles as the index into Rows(), so both must stay in the same order.
void AlbumPropertiesWindow::CopyTitle() {
    const int row = m_list->SelectedRow();
    if (row >= 0)
        QApplication::clipboard()->setText(FromSjis(m_props->Rows()[std::size_t(row)].title));
}

void AlbumPropertiesWindow::AssociatePicture() {
    PictureDialog dialog(m_env.messages, m_props->PictureTarget(), windowTitle() + Ui("のJPGﾌｧｲﾙ関連付け"), this);
    // The dialog accepts only after the copied file could be read back as a picture; after a
    // cancel the panel is left alone.
    if (dialog.exec() == QDialog::Accepted)
        LoadPicture(m_props->PictureTarget());
}

void AlbumPropertiesWindow::OpenHomePage() {
    // A busy network ends the command silently; only a thumbnail being made is explained to the
    // user, before the question whether to connect.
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
    // Override cursors form a stack, so this call needs exactly one matching restore after the
    // page call returns.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_env.openWebPage(m_env.productHomePage);
    QApplication::restoreOverrideCursor();
}

} // namespace dm
