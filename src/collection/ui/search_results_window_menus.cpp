// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar and the grid's pop-up menu of the result window. Commands
// whose windows are built elsewhere (properties, thumbnails) stay disabled
// until the application gives their hook.
#include "collection/search/search_result.h"
#include "collection/search/search_texts.h"
#include "collection/export/ui/export_commands.h"
#include "collection/ui/qt_sjis.h"
#include "collection/ui/search_outputs.h"
#include "collection/ui/search_results_window.h"
#include "desktop/ui/menu_table.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>

#include <algorithm>
#include <string>

namespace dm {

using ResultRow = MenuRow<SearchResultsWindow>;

// The outputs do nothing while a search runs or when nothing was found.
const ResultRow SearchResultsWindow::kMenuRows[] = {
    {"close", nullptr, "これだけ閉じる(&T)", [](auto& w) { w.close(); }},
    {"close", nullptr, "全部閉じる(&C)", [](auto& w) { w.m_env.closeAllWindows(); },
     [](const auto& w) { return bool(w.m_env.closeAllWindows); }},
    {"output", nullptr, "一覧の印刷(&V)",
     [](auto& w) {
         // Tested at the click, because the three output rows carry no enabling test in the table
         // and SearchBusy can change after the menus are built.
         if (w.CanOutput())
             RunResultPrint(&w, w.m_env.messages, w.exportPanels(), ResultExportTable(w.result()));
     }},
    {"output", nullptr, "一覧のﾃｷｽﾄﾌｧｲﾙ出力(&F)",
     [](auto& w) {
         if (w.CanOutput())
             RunResultTextExport(&w, w.m_env.messages, w.exportPanels(), ResultExportTable(w.result()));
     }},
    {"output", nullptr, "一覧のCSVﾌｧｲﾙ出力(&V)",
     [](auto& w) {
         if (w.CanOutput())
             RunResultCsvExport(&w, w.m_env.messages, ResultExportTable(w.result()));
     }},
    {"find", "MnuFrFindJ", "邦盤(&J)", [](auto& w) { w.OpenFind(SearchScope::Japanese); }},
    {"find", "MnuFrFindW", "洋盤(&W)", [](auto& w) { w.OpenFind(SearchScope::Western); }},
    {"find", "MnuFrFindK", "DCDBﾛｰｶﾙ(&K)", [](auto& w) { w.OpenFind(SearchScope::DcdbLocal); }},
    {"help", nullptr, "目次(&I)", [](auto& w) { w.m_env.showHelp(); },
     [](const auto& w) { return bool(w.m_env.showHelp); }},
    {"help", nullptr, "ﾊﾞｰｼﾞｮﾝ情報(&A)", [](auto& w) { w.m_env.showVersion(&w); },
     [](const auto& w) { return bool(w.m_env.showVersion); }},
    {"help", nullptr, "ディスクマインドﾎｰﾑﾍﾟｰｼﾞへ(&G)",
     [](auto& w) { w.openPageAsked(Sjis("「ディスクマインド」ホームページへ接続します。"), w.m_env.productHomePage); },
     [](const auto& w) { return bool(w.m_env.openWebPage); }},
    {"popup", "PopProperty", "ﾌﾟﾛﾊﾟﾃｨを開く", [](auto& w) { w.openProperties(); },
     [](const auto& w) { return bool(w.m_env.openProperties); }},
    // Thumbnail playback is enabled once the application wires it.
    {"popup", "PopThumbPlay", "ｻﾑﾈｲﾙ再生", [](auto& w) { w.PlayThumbnails(false); }, [](const auto&) { return false; }},
    {"popup", "PopCopy", "ｸﾘｯﾌﾟﾎﾞｰﾄﾞへｺﾋﾟｰ",
     [](auto& w) {
         // Read at the click. A negative row means no row is current, and the test has to come
         // before the cast, which would turn -1 into a huge std::size_t index.
         const int row = w.currentRow();
         if (row >= 0 && !w.m_env.state.SearchBusy)
             CopyResultRowToClipboard(ResultExportTable(w.result()), std::size_t(row));
     }},
};

// Menus are registered first under the names that the first column of kMenuRows uses, and AddRows
// then fills them. The table is local to this call, so actions and menus needed later are kept in
// members.
void SearchResultsWindow::buildMenus() {
    MenuTable t;
    t.Register("close", t.AddMenu(menuBar(), {}, "閉じる(&C)"));
    MnuOutput = t.Register("output", t.AddMenu(menuBar(), {}, "出力(&O)"));
    // Left unregistered because no row of kMenuRows names it; its entries come from the loop over
    // the sort orders below.
    MnuSort = t.AddMenu(menuBar(), {}, "ｿｰﾄ(&S)");
    MnuFind = t.Register("find", t.AddMenu(menuBar(), {}, "探す(&R)"));
    // A single command placed directly on the menu bar. The layout kind is read at the click: a
    // Track layout plays with `all` true, any other with false, while the popup entry passes false
    // in every layout.
    MnuFrThumbPlay =
        t.Add(menuBar(), this,
              {"MnuFrThumbPlay", "再生(&P)",
               [this] { PlayThumbnails(result().layout().kind() == SearchLayoutKind::Track); }, [] { return false; }});
    t.Register("help", t.AddMenu(menuBar(), {}, "ﾍﾙﾌﾟ(&H)"));
    // Not part of the menu bar; the window is its parent, so the pointer captured by the context
    // menu handler below stays valid as long as the window exists.
    auto* popup = t.Register("popup", new QMenu(this));
    popup->setObjectName(QStringLiteral("PopFR"));

    // Orders count from 1, so order 1 becomes "MnuFrSort1" and calls sortMenuChosen(1). `order` is
    // captured by value; a reference would dangle once the loop has ended.
    std::vector<MenuEntry> sorts;
    for (int order = 1; order <= kSearchOrderCount; ++order)
        sorts.push_back({"MnuFrSort" + std::to_string(order),
                         std::string(SearchOrderMenuText(order)),
                         [this, order] { sortMenuChosen(order); },
                         {},
                         {},
                         true});
    const auto sortActions = t.Add(MnuSort, this, sorts);
    // std::copy does not check the target's size, so MnuFrSort must have room for
    // kSearchOrderCount actions. The actions start at index 0 although the orders start at 1.
    std::copy(sortActions.begin(), sortActions.end(), MnuFrSort.begin());

    // Has to precede the Action() lookups, which find actions by the second column of the rows.
    // Rows with nullptr there have no name to look up.
    t.AddRows<SearchResultsWindow>(*this, kMenuRows);
    MnuFrFindJ = t.Action("MnuFrFindJ");
    MnuFrFindW = t.Action("MnuFrFindW");
    MnuFrFindK = t.Action("MnuFrFindK");
    PopProperty = t.Action("PopProperty");
    PopThumbPlay = t.Action("PopThumbPlay");
    PopCopy = t.Action("PopCopy");
    // Qt emits this signal only under the Qt::CustomContextMenu policy. For a scroll area the
    // point is in viewport coordinates, hence the mapping through viewport(); mapping from StgFR
    // itself would shift the menu by the headers and frame.
    connect(StgFR, &QWidget::customContextMenuRequested, this,
            [this, popup](const QPoint& at) { popup->popup(StgFR->viewport()->mapToGlobal(at)); });
}

// The busy test comes first, so the result is not touched while a search runs.
bool SearchResultsWindow::CanOutput() const { return !m_env.state.SearchBusy && result().rowCount() > 0; }

// Ignored during a search; without an m_openFind hook the find commands do nothing.
void SearchResultsWindow::OpenFind(SearchScope scope) {
    if (!m_env.state.SearchBusy && m_openFind)
        m_openFind(scope);
}

// Hands the result, the current row and `all` to the application's hook. m_thumbPlaying is not
// tested, so a click during playback reaches the hook as well.
void SearchResultsWindow::PlayThumbnails(bool all) {
    const int row = currentRow();
    if (!m_env.state.SearchBusy && m_env.playThumbnails && row >= 0)
        m_env.playThumbnails(result(), std::size_t(row), all);
}

} // namespace dm
