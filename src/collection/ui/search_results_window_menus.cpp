// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar and the grid's pop-up menu of the result window. Commands
// whose windows are built elsewhere (properties, thumbnails) stay disabled
// until the application gives their hook.
#include "collection/search/search_result.h"
#include "collection/search/search_texts.h"
#include "collection/export/ui/export_commands.h"
#include "desktop/ui/qt_sjis.h"
#include "collection/ui/search_outputs.h"
#include "collection/ui/search_results_window.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>

namespace dm {

namespace {

QAction* Add(QMenu* menu, const char* text, bool enabled) {
    QAction* a = menu->addAction(Ui(text));
    a->setEnabled(enabled);
    return a;
}

} // namespace

void SearchResultsWindow::buildMenus() {
    QMenu* close = menuBar()->addMenu(Ui("閉じる(&C)"));
    connect(Add(close, "これだけ閉じる(&T)", true), &QAction::triggered, this, &QWidget::close);
    connect(Add(close, "全部閉じる(&C)", bool(m_env.closeAllWindows)), &QAction::triggered, this,
            [this] { m_env.closeAllWindows(); });

    m_mnuOutput = menuBar()->addMenu(Ui("出力(&O)"));
    m_mnuOutput->setObjectName(QStringLiteral("MnuOutput"));
    auto output = [this](const char* text, void (*run)(SearchResultsWindow&)) {
        connect(Add(m_mnuOutput, text, true), &QAction::triggered, this, [this, run] {
            if (!m_env.state.SearchBusy && result().rowCount() > 0)
                run(*this);
        });
    };
    output("一覧の印刷(&V)", [](SearchResultsWindow& w) {
        RunResultPrint(&w, w.m_env.messages, w.exportPanels(), ResultExportTable(w.result()));
    });
    output("一覧のﾃｷｽﾄﾌｧｲﾙ出力(&F)", [](SearchResultsWindow& w) {
        RunResultTextExport(&w, w.m_env.messages, w.exportPanels(), ResultExportTable(w.result()));
    });
    output("一覧のCSVﾌｧｲﾙ出力(&V)",
           [](SearchResultsWindow& w) { RunResultCsvExport(&w, w.m_env.messages, ResultExportTable(w.result())); });

    m_mnuSort = menuBar()->addMenu(Ui("ｿｰﾄ(&S)"));
    m_mnuSort->setObjectName(QStringLiteral("MnuSort"));
    for (int order = 1; order <= kSearchOrderCount; ++order) {
        QAction* a = Add(m_mnuSort, std::string(SearchOrderMenuText(order)).c_str(), true);
        a->setObjectName(QStringLiteral("MnuFrSort%1").arg(order));
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, order] { sortMenuChosen(order); });
        m_mnuFrSort[std::size_t(order - 1)] = a;
    }

    m_mnuFind = menuBar()->addMenu(Ui("探す(&R)"));
    m_mnuFind->setObjectName(QStringLiteral("MnuFind"));
    auto find = [this](const char* name, const char* text, SearchScope scope) {
        QAction* a = Add(m_mnuFind, text, true);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, scope] {
            if (!m_env.state.SearchBusy && m_openFind)
                m_openFind(scope);
        });
        return a;
    };
    m_mnuFrFindJ = find("MnuFrFindJ", "邦盤(&J)", SearchScope::Japanese);
    m_mnuFrFindW = find("MnuFrFindW", "洋盤(&W)", SearchScope::Western);
    m_mnuFrFindK = find("MnuFrFindK", "DCDBﾛｰｶﾙ(&K)", SearchScope::DcdbLocal);

    // Thumbnail playback is wired by the application once it exists.
    auto play = [this](bool all) {
        const int row = currentRow();
        if (!m_env.state.SearchBusy && m_env.playThumbnails && row >= 0)
            m_env.playThumbnails(result(), std::size_t(row), all);
    };
    m_mnuFrThumbPlay = menuBar()->addAction(Ui("再生(&P)"));
    m_mnuFrThumbPlay->setObjectName(QStringLiteral("MnuFrThumbPlay"));
    m_mnuFrThumbPlay->setEnabled(false);
    connect(m_mnuFrThumbPlay, &QAction::triggered, this,
            [this, play] { play(result().layout().kind() == SearchLayoutKind::Track); });

    QMenu* help = menuBar()->addMenu(Ui("ﾍﾙﾌﾟ(&H)"));
    connect(Add(help, "目次(&I)", bool(m_env.showHelp)), &QAction::triggered, this, [this] { m_env.showHelp(); });
    connect(Add(help, "ﾊﾞｰｼﾞｮﾝ情報(&A)", bool(m_env.showVersion)), &QAction::triggered, this,
            [this] { m_env.showVersion(this); });
    QAction* home = Add(help, "ディスクマインドﾎｰﾑﾍﾟｰｼﾞへ(&G)", bool(m_env.openWebPage));
    connect(home, &QAction::triggered, this,
            [this] { openPageAsked(Sjis("「ディスクマインド」ホームページへ接続します。"), m_env.productHomePage); });

    auto* popup = new QMenu(this);
    popup->setObjectName(QStringLiteral("PopFR"));
    m_popProperty = Add(popup, "ﾌﾟﾛﾊﾟﾃｨを開く", bool(m_env.openProperties));
    m_popProperty->setObjectName(QStringLiteral("PopProperty"));
    connect(m_popProperty, &QAction::triggered, this, [this] { openProperties(); });
    m_popThumbPlay = Add(popup, "ｻﾑﾈｲﾙ再生", false);
    m_popThumbPlay->setObjectName(QStringLiteral("PopThumbPlay"));
    connect(m_popThumbPlay, &QAction::triggered, this, [play] { play(false); });
    m_popCopy = Add(popup, "ｸﾘｯﾌﾟﾎﾞｰﾄﾞへｺﾋﾟｰ", true);
    m_popCopy->setObjectName(QStringLiteral("PopCopy"));
    connect(m_popCopy, &QAction::triggered, this, [this] {
        const int row = currentRow();
        if (row >= 0 && !m_env.state.SearchBusy)
            CopyResultRowToClipboard(ResultExportTable(result()), std::size_t(row));
    });
    connect(m_stgFR, &QWidget::customContextMenuRequested, this,
            [this, popup](const QPoint& at) { popup->popup(m_stgFR->viewport()->mapToGlobal(at)); });
}

} // namespace dm
