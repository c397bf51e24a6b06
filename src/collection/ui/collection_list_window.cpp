// SPDX-License-Identifier: GPL-3.0-or-later
// The collection list window: its controls, menus and keys.
#include "collection/ui/collection_list_window.h"

#include "collection/ui/collection_list_table_model.h"
#include "collection/ui/home_page_picture.h"
#include "collection/ui/list_progress_strip.h"
#include "collection/ui/list_window_fonts.h"
#include "desktop/ui/qt_sjis.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

namespace dm {

// The controls come first because buildMenus and applyFonts work on them, and m_env must be in
// place before the menus, which read its callbacks to enable their entries.
CollectionListWindow::CollectionListWindow(CollectionListEnv env, QWidget* parent)
    : QMainWindow(parent), m_env(std::move(env)) {
    setObjectName(QStringLiteral("FrmZosho"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(800, 480);
    buildControls();
    buildMenus();
    applyFonts();
    m_env.state.windowOpen[wfCollection] = true;
}

// Clears the flag again for a window that is destroyed without a close event, for example by its
// parent.
CollectionListWindow::~CollectionListWindow() { m_env.state.windowOpen[wfCollection] = false; }

// Creates the model before the table and the table before its column setup. Column widths and the
// selection model exist only once setModel has been called.
void CollectionListWindow::buildControls() {
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(2);

    auto* top = new QHBoxLayout;
    top->setSpacing(2);
    const auto panel = [this](const char* name, int width) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        l->setMinimumWidth(width);
        l->setFixedHeight(24);
        return l;
    };
    m_titlePanel = panel("PnlTitle", 120);
    m_sortPanel = panel("PnlSort", 140);
    m_homePicture = new HomePagePicture(this);
    connect(m_homePicture, &HomePagePicture::clicked, this, &CollectionListWindow::OpenAlbumHomePage);
    m_progressStrip = new ListProgressStrip(this);
    top->addWidget(m_titlePanel);
    top->addWidget(m_sortPanel);
    top->addWidget(m_homePicture);
    top->addStretch(1);
    top->addWidget(m_progressStrip, 0, Qt::AlignVCenter);
    column->addLayout(top);

    m_model = new CollectionListTableModel(m_list, this);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("StgZosho"));
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setFocusPolicy(Qt::NoFocus); // the off-screen edit box keeps it
    m_table->setWordWrap(false);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    m_table->verticalHeader()->hide();
    // Fixed row heights: the view then never measures rows, which keeps
    // 100,000 of them fast.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(20);
    m_table->horizontalHeader()->setSectionsMovable(false);
    m_table->horizontalHeader()->setHighlightSections(false);
    // Lowered so that the narrow widths from columnWidth() are not raised to the style's larger
    // minimum.
    m_table->horizontalHeader()->setMinimumSectionSize(8);
    // Makes the horizontal scroll bar count columns instead of pixels, which scrollColumns depends
    // on.
    m_table->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    for (int c = 0; c < CollectionList::kColumnCount; ++c) {
        const int w = CollectionList::columnWidth(c);
        // A negative width marks a column that is hidden but still part of the list, so cellOf can
        // read it by its header.
        if (w < 0)
            m_table->setColumnHidden(c, true);
        else
            m_table->setColumnWidth(c, w);
    }
    // Bound to the selection model that setModel created; giving the table another model would
    // replace it, and rowUpdate() would no longer be called.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { rowUpdate(); });
    connect(m_table, &QTableView::doubleClicked, this, [this] { OpenSelectedProperties(); });
    connect(m_table, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const QModelIndex i = m_table->indexAt(at);
        // A right click first selects the row under the pointer, so that the menu commands, which
        // work on the current row, act on the row the user sees marked. In the empty area the
        // selection stays and the menu still opens.
        if (i.isValid())
            selectRow(i.row());
        m_popupMenu->popup(m_table->viewport()->mapToGlobal(at));
    });
    column->addWidget(m_table, 1);
    setCentralWidget(central);

    m_statusBar = new QStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("StbZosho"));
    m_statusBar->setSizeGripEnabled(true);
    m_countPanel = new QLabel(this);
    m_countPanel->setObjectName(QStringLiteral("StbZoshoPanel0"));
    m_countPanel->setFixedWidth(180);
    m_countPanel->setAlignment(Qt::AlignCenter);
    m_thumbPanel = new QLabel(this);
    m_thumbPanel->setObjectName(QStringLiteral("StbZoshoPanel1"));
    m_thumbPanel->setMinimumWidth(50);
    m_statusBar->addWidget(m_countPanel);
    m_statusBar->addWidget(m_thumbPanel, 1);
    setStatusBar(m_statusBar);

    // Off the visible area, holding the keyboard focus for the arrow keys.
    m_focusBox = new QLineEdit(this);
    m_focusBox->setObjectName(QStringLiteral("EdtDummy"));
    // Placed outside the window rather than hidden, because a hidden widget cannot hold the
    // keyboard focus.
    m_focusBox->setGeometry(-200, -200, 20, 20);
    // Sends the key presses of this box to eventFilter, which turns them into moves in the table.
    m_focusBox->installEventFilter(this);
}

void CollectionListWindow::buildMenus() {
    // Also enters the action in m_actions under its object name, where action() finds it. Names
    // have to be unique: a second entry with the same name would take the place of the first.
    const auto add = [this](QMenu* m, const char* name, const char* text, auto slot) {
        QAction* a = m->addAction(Ui(text));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, slot);
        m_actions[name] = a;
        return a;
    };
    const auto top = [this](const char* name, const char* text) {
        QMenu* m = menuBar()->addMenu(Ui(text));
        m->setObjectName(QString::fromLatin1(name));
        m_menus[name] = m;
        return m;
    };
    menuBar()->setObjectName(QStringLiteral("MnuZosho"));

    QMenu* file = top("MnuFile", "ﾌｧｲﾙ(&F)");
    add(file, "MnuZoshoOpenJ", "蔵書録の邦盤に切替え(&J)", [this] { OpenKind(kJapaneseList); });
    add(file, "MnuZoshoOpenW", "蔵書録の洋盤に切替え(&W)", [this] { OpenKind(kWesternList); });
    add(file, "MnuZoshoOpenA", "蔵書録全てを表示(&A)", [this] { OpenKind(kAllList); });
    add(file, "MnuZoshoDcdb", "DCDBﾛｰｶﾙを表示(&K)", [this] { OpenKind(kDcdbList); });
    file->addSeparator();
    add(file, "MnuCloseThis", "これだけ閉じる(&T)", [this] { close(); });
    // Without a callback for all windows the command closes this one.
    add(file, "MnuCloseAll", "全部閉じる(&C)", [this] {
        if (m_env.closeAllWindows)
            m_env.closeAllWindows();
        else
            close();
    });

    QMenu* output = top("MnuOutput", "出力(&O)");
    // Builds the handler for one output command. The handler keeps a reference to the callback,
    // not a copy, so out has to be a member of m_env that lives as long as the window; a temporary
    // would dangle.
    const auto table = [this](const CollectionListEnv::TableOutput& out) {
        return [this, &out] {
            if (out)
                out(this, m_list, ToSjis(m_titlePanel->text()));
            // Gives the focus back after a dialog of the output, so the arrow keys move the table
            // again.
            m_focusBox->setFocus();
        };
    };
    add(output, "MnuPrint", "一覧の印刷(&P)", table(m_env.printList))->setEnabled(bool(m_env.printList));
    add(output, "MnuText", "一覧のﾃｷｽﾄﾌｧｲﾙ出力(&F)", table(m_env.writeText))->setEnabled(bool(m_env.writeText));
    add(output, "MnuCsv", "一覧のCSVﾌｧｲﾙ出力(&V)", table(m_env.writeCsv))->setEnabled(bool(m_env.writeCsv));

    QMenu* edit = top("MnuEdit", "編集(&E)");
    add(edit, "MnuEditModify", "修正(&E)", [this] { EditSelected(); });
    add(edit, "MnuEditDelete", "削除(&D)", [this] { DeleteSelected(); });
    add(edit, "MnuEditRefresh", "最新の情報に更新(&R)", [this] { Reload(); });

    QMenu* sort = top("MnuSort", "ｿｰﾄ(&S)");
    for (const CollectionSortOrder& o : CollectionSortOrders()) {
        // The order number is copied into the handler, so nothing refers to the loop variable once
        // the menu is built.
        QAction* a = add(sort, o.objectName, o.menuText, [this, n = o.order] { SortBy(n); });
        a->setCheckable(true);
    }

    QMenu* find = top("MnuFind", "探す(&R)");
    const std::array<std::pair<const char*, const char*>, 3> finds = {
        {{"MnuFindJ", "邦盤(&J)"}, {"MnuFindW", "洋盤(&W)"}, {"MnuFindK", "DCDBﾛｰｶﾙ(&K)"}}};
    // The tag passed to openSearch starts at 1 while the array starts at 0: tag 3 uses finds[2],
    // the DCDB entry.
    for (int tag = 1; tag <= 3; ++tag) {
        add(find, finds[std::size_t(tag - 1)].first, finds[std::size_t(tag - 1)].second, [this, tag] {
            if (m_env.openSearch)
                m_env.openSearch(tag);
        })->setEnabled(bool(m_env.openSearch));
    }

    QMenu* play = top("MnuPlay", "再生(&P)");
    add(play, "MnuThumbPlay", "ｻﾑﾈｲﾙ再生(&S)", [this] {
        const int r = currentRow();
        // The track number goes out as an int: "05" becomes 5, and a cell without leading digits
        // becomes 0. If no row is current nothing is played.
        if (r >= 0 && m_env.playThumbnails)
            m_env.playThumbnails(cellOf(r, "FileName"), std::atoi(cellOf(r, "Tr").c_str()));
    });

    QMenu* send = top("MnuSend", "送信(&N)");
    add(send, "MnuSendAll", "未送信ＣＤ情報を全て送信(&A)", [this] { SendAllUnsent(); });

    QMenu* help = top("MnuHelp", "ﾍﾙﾌﾟ(&H)");
    add(help, "MnuHelpContents", "目次(&I)", [this] {
        if (m_env.showHelp)
            m_env.showHelp();
    });
    add(help, "MnuHelpVersion", "ﾊﾞｰｼﾞｮﾝ情報(&A)", [this] {
        if (m_env.showVersion)
            m_env.showVersion();
    });
    help->addSeparator();
    add(help, "MnuHelpHome", "ディスクマインドﾎｰﾑﾍﾟｰｼﾞへ(&G)", [this] { OpenProductHomePage(); });

    m_popupMenu = new QMenu(this);
    m_popupMenu->setObjectName(QStringLiteral("PopMenu"));
    add(m_popupMenu, "PopProperty", "ﾌﾟﾛﾊﾟﾃｨを開く", [this] {
        OpenSelectedProperties();
    })->setEnabled(bool(m_env.openProperties));
    m_popupMenu->addSeparator();
    add(m_popupMenu, "PopModify", "修正", [this] { EditSelected(); });
    add(m_popupMenu, "PopDelete", "削除", [this] { DeleteSelected(); });
    add(m_popupMenu, "PopToJapanese", "邦盤に変更", [this] { ChangeSelectedToJapanese(); });
    m_popupMenu->addSeparator();
    // Triggers the entry of the play menu instead of repeating its code, so both behave alike.
    // MnuThumbPlay must already be registered when the entry is used.
    add(m_popupMenu, "PopThumbPlay", "ｻﾑﾈｲﾙ再生", [this] { action("MnuThumbPlay")->trigger(); });
    add(m_popupMenu, "PopCopy", "ｸﾘｯﾌﾟﾎﾞｰﾄﾞへｺﾋﾟｰ", [this] {
        const int r = currentRow();
        if (r >= 0 && m_env.copyRow)
            m_env.copyRow(m_list, std::size_t(r));
        m_focusBox->setFocus();
    })->setEnabled(bool(m_env.copyRow));
}

// Gives nullptr for an unknown name, so a caller must be sure of the name or test the result.
QAction* CollectionListWindow::action(const char* objectName) const {
    const auto it = m_actions.find(objectName);
    return it == m_actions.end() ? nullptr : it->second;
}

QMenu* CollectionListWindow::menu(const char* objectName) const {
    const auto it = m_menus.find(objectName);
    return it == m_menus.end() ? nullptr : it->second;
}

// Takes the font options from the shared settings at the time of the call; changed settings show
// after another call.
void CollectionListWindow::applyFonts() {
    ApplyListWindowFonts(m_env.state.settings.option, {m_titlePanel, m_sortPanel}, m_table);
}

// Gives -1 when nothing is current, and also when the index lies past the end of the list, so a
// result of 0 or more can be used on m_list directly.
int CollectionListWindow::currentRow() const {
    const QModelIndex i = m_table->selectionModel()->currentIndex();
    return i.isValid() && std::size_t(i.row()) < m_list.rowCount() ? i.row() : -1;
}

void CollectionListWindow::selectRow(int row) {
    if (row < 0 || std::size_t(row) >= m_list.rowCount())
        return;
    // Uses the column now at the left edge, so that making the cell current does not scroll the
    // table sideways. logicalIndexAt gives -1 if there is no column at that place; the result is
    // raised to at least 1.
    const int column = std::max(1, m_table->horizontalHeader()->logicalIndexAt(0));
    m_table->selectionModel()->setCurrentIndex(m_model->index(row, column),
                                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_table->scrollTo(m_model->index(row, column));
}

// A negative row gives an empty text, so the result of currentRow() can be passed in unchecked.
std::string CollectionListWindow::cellOf(int row, const char* header) const {
    return row < 0 ? std::string() : m_list.cell(std::size_t(row), m_list.findColumn(header));
}

void CollectionListWindow::moveSelection(int delta) {
    // With no rows the upper bound below would be -1, under the lower bound 0, which std::clamp
    // does not allow.
    if (m_list.rowCount() == 0)
        return;
    const int last = int(m_list.rowCount()) - 1;
    // Without a selection currentRow() is -1, so Down gives 0, and Up gives -2, which is clamped
    // to 0: both start at the first row. At either end the selection stays where it is.
    selectRow(std::clamp(currentRow() + delta, 0, last));
}

void CollectionListWindow::scrollColumns(int delta) {
    // The first scrolling column stays between 1 and 12 ("FileName").
    QScrollBar* bar = m_table->horizontalScrollBar();
    // The bar's value 0 stands for column 1 and 11 for column 12. In a wide window maximum() is
    // smaller: with 4, Right stops at 4, and with 0 the keys have no effect.
    bar->setValue(std::clamp(bar->value() + delta, 0, std::min(11, bar->maximum())));
}

// The arrow keys never reach the table, which has no focus; they arrive at m_focusBox and are
// carried out here. Events of other kinds and other objects take the normal way.
bool CollectionListWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_focusBox && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Down: moveSelection(1); return true;
        case Qt::Key_Up: moveSelection(-1); return true;
        case Qt::Key_Right: scrollColumns(1); return true;
        case Qt::Key_Left: scrollColumns(-1); return true;
        default: return true; // the box never takes text
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void CollectionListWindow::closeEvent(QCloseEvent* event) {
    // While a search is busy the window refuses to close, and so is not deleted under it.
    // m_closing lets the close through even then.
    if (m_env.state.SearchBusy && !m_closing) {
        event->ignore();
        return;
    }
    // Cleared here and not just in the destructor, because the deletion comes some time after the
    // close and the window should count as closed at once.
    m_env.state.windowOpen[wfCollection] = false;
    QMainWindow::closeEvent(event);
}

} // namespace dm
