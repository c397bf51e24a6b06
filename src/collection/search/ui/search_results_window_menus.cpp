// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar and the grid's pop-up menu of the result window. Commands
// whose windows are built elsewhere (properties, thumbnails) stay disabled
// until the application gives their hook.
#include "collection/search/search_result.h"
#include "collection/search/search_texts.h"
#include "collection/export/ui/export_commands.h"
#include "desktop/ui/qt_sjis.h"
#include "collection/search/ui/search_outputs.h"
#include "collection/search/ui/search_results_window.h"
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
    {"MnuOutput", nullptr, "一覧の印刷(&V)",
     [](auto& w) {
         // Tested when the command is chosen, not when the menu is built, because the rows and the
         // busy state change afterwards.
         if (w.CanOutput())
             RunResultPrint(&w, w.m_env.messages, w.ExportPanels(), ResultExportTable(w.Result()));
     }},
    {"MnuOutput", nullptr, "一覧のﾃｷｽﾄﾌｧｲﾙ出力(&F)",
     [](auto& w) {
         if (w.CanOutput())
             RunResultTextExport(&w, w.m_env.messages, w.ExportPanels(), ResultExportTable(w.Result()));
     }},
    {"MnuOutput", nullptr, "一覧のCSVﾌｧｲﾙ出力(&V)",
     [](auto& w) {
         // Only the table is passed here; the heading panels go to the print and text outputs.
         if (w.CanOutput())
             RunResultCsvExport(&w, w.m_env.messages, ResultExportTable(w.Result()));
     }},
    {"MnuFind", "MnuFrFindJ", "邦盤(&J)", [](auto& w) { w.OpenFind(SearchScope::Japanese); }},
    {"MnuFind", "MnuFrFindW", "洋盤(&W)", [](auto& w) { w.OpenFind(SearchScope::Western); }},
    {"MnuFind", "MnuFrFindK", "DCDBﾛｰｶﾙ(&K)", [](auto& w) { w.OpenFind(SearchScope::DcdbLocal); }},
    {"help", nullptr, "目次(&I)", [](auto& w) { w.m_env.showHelp(); },
     [](const auto& w) { return bool(w.m_env.showHelp); }},
    {"help", nullptr, "ﾊﾞｰｼﾞｮﾝ情報(&A)", [](auto& w) { w.m_env.showVersion(&w); },
     [](const auto& w) { return bool(w.m_env.showVersion); }},
    {"help", nullptr, "ディスクマインドﾎｰﾑﾍﾟｰｼﾞへ(&G)",
     [](auto& w) { w.OpenPageAsked(Sjis("「ディスクマインド」ホームページへ接続します。"), w.m_env.productHomePage); },
     [](const auto& w) { return bool(w.m_env.openWebPage); }},
    {"PopFR", "PopProperty", "ﾌﾟﾛﾊﾟﾃｨを開く", [](auto& w) { w.OpenProperties(); },
     [](const auto& w) { return bool(w.m_env.openProperties); }},
    // Thumbnail playback is enabled once the application wires it.
    {"PopFR", "PopThumbPlay", "ｻﾑﾈｲﾙ再生", [](auto& w) { w.PlayThumbnails(false); }, [](const auto&) { return false; }},
    {"PopFR", "PopCopy", "ｸﾘｯﾌﾟﾎﾞｰﾄﾞへｺﾋﾟｰ",
     [](auto& w) {
         // The row is read at the time of the click, and -1 for no current row copies nothing.
         const int row = w.CurrentRow();
         if (row >= 0 && !w.m_env.state.SearchBusy)
             CopyResultRowToClipboard(ResultExportTable(w.Result()), std::size_t(row));
     }},
};

// Works in a fixed order: first the menus and their names, then the rows of kMenuRows that are
// placed by those names, and last the lookup of the actions that other methods change. The
// constructor must have created the grid already.
void SearchResultsWindow::BuildMenus() {
    MenuTable t;
    // Rows of kMenuRows refer to this menu as "close", so the name has to be registered before
    // AddRows. The same holds for "help" and "PopFR".
    t.Register("close", t.AddMenu(menuBar(), {}, "閉じる(&C)"));
    m_mnuOutput = t.AddMenu(menuBar(), "MnuOutput", "出力(&O)");
    m_mnuSort = t.AddMenu(menuBar(), "MnuSort", "ｿｰﾄ(&S)");
    m_mnuFind = t.AddMenu(menuBar(), "MnuFind", "探す(&R)");
    // This is a command directly on the menu bar, without a menu of its own. It plays all rows in
    // the per-track layout and only the current one in the others.
    m_mnuFrThumbPlay =
        t.Add(menuBar(), this,
              {"MnuFrThumbPlay", "再生(&P)",
               [this] { PlayThumbnails(Result().Layout().Kind() == SearchLayoutKind::Track); }, [] { return false; }});
    t.Register("help", t.AddMenu(menuBar(), {}, "ﾍﾙﾌﾟ(&H)"));
    auto* popup = t.Register("PopFR", new QMenu(this));
    popup->setObjectName(QStringLiteral("PopFR"));

    std::vector<MenuEntry> sorts;
    // `order` is captured by value, because the command runs long after the loop has ended.
    for (int order = 1; order <= kSearchOrderCount; ++order)
        sorts.push_back({"MnuFrSort" + std::to_string(order),
                         std::string(SearchOrderMenuText(order)),
                         [this, order] { SortMenuChosen(order); },
                         {},
                         {},
                         true});
    const auto sortActions = t.Add(m_mnuSort, this, sorts);
    // The order of creation fixes the index: order n is entry n - 1, so order 5 is entry 4.
    // StartScan and CheckOrder depend on this, and the array has room for eight actions, so
    // kSearchOrderCount must not exceed that.
    std::copy(sortActions.begin(), sortActions.end(), m_mnuFrSort.begin());

    t.AddRows<SearchResultsWindow>(*this, kMenuRows);
    // These actions exist only once AddRows has run. Prepare, StartScan and RowChanged use the
    // thumbnail action without a null test, so its name here must match the one in kMenuRows.
    m_mnuFrFindJ = t.Action("MnuFrFindJ");
    m_mnuFrFindW = t.Action("MnuFrFindW");
    m_mnuFrFindK = t.Action("MnuFrFindK");
    m_popProperty = t.Action("PopProperty");
    m_popThumbPlay = t.Action("PopThumbPlay");
    m_popCopy = t.Action("PopCopy");
    // For a scroll area such as the table, Qt reports the position in viewport coordinates, so it
    // is mapped through the viewport and not the table itself.
    connect(m_stgFR, &QWidget::customContextMenuRequested, this,
            [this, popup](const QPoint& at) { popup->popup(m_stgFR->viewport()->mapToGlobal(at)); });
}

bool SearchResultsWindow::CanOutput() const { return !m_env.state.SearchBusy && Result().RowCount() > 0; }

// Does nothing during a search or when the window was made without a find function.
void SearchResultsWindow::OpenFind(SearchScope scope) {
    if (!m_env.state.SearchBusy && m_openFind)
        m_openFind(scope);
}

void SearchResultsWindow::PlayThumbnails(bool all) {
    const int row = CurrentRow();
    // The hook may be empty and the grid may have no current row, so both are tested. The row is
    // passed 0-based, also when `all` is set.
    if (!m_env.state.SearchBusy && m_env.playThumbnails && row >= 0)
        m_env.playThumbnails(Result(), std::size_t(row), all);
}

} // namespace dm
