// SPDX-License-Identifier: GPL-3.0-or-later
// The collection list window: its controls, menus and keys.
#include "collection/list/ui/collection_list_window.h"

#include "collection/list/ui/collection_list_table_model.h"
#include "collection/list/ui/home_page_picture.h"
#include "collection/list/ui/list_progress_strip.h"
#include "collection/list/ui/list_window_fonts.h"
#include "desktop/ui/column_fit.h"
#include "desktop/ui/column_scroll.h"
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

// Builds the list window and routes menu entries, mouse and keys to its commands. The constructor
// makes the controls first, because the font pass measures the table and panels, and it loads no
// rows: those come with OpenKind. The table reads the rows through a model over m_list, and its
// current row is the one selection, which commands fetch with CurrentRow and CellOf. Keys arrive
// at an off-screen edit box, whose event filter turns the arrows into row and column moves. The
// shared wfCollection flag is set last here and cleared again on closing.
CollectionListWindow::CollectionListWindow(CollectionListEnv env, QWidget* parent)
    : QMainWindow(parent), m_env(std::move(env)) {
    setObjectName(QStringLiteral("FrmZosho"));
    // An accepted close deletes the window, so it has to be created with new, and a pointer kept
    // elsewhere ends with the close.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(800, 480);
    BuildControls();
    BuildMenus();
    ApplyFonts();
    m_env.state.windowOpen[wfCollection] = true;
}

// Covers a window destroyed without a close event, for example together with its parent.
CollectionListWindow::~CollectionListWindow() { m_env.state.windowOpen[wfCollection] = false; }

// Each widget gets a Qt parent, which owns it; the member pointers only borrow. The title, sort
// and count texts stay empty here, since they depend on the kind that is opened later.
void CollectionListWindow::BuildControls() {
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(2);

    auto* top = new QHBoxLayout;
    top->setSpacing(2);
    const auto panel = [this](const char* name, int width) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        // Plain text keeps a caption containing markup characters from being read as rich text.
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignCenter);
        // A label leaves its background unpainted by default, so a background colour in its
        // palette would not show without this.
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
    // The stretch takes the spare width, which keeps the progress strip at the right edge.
    top->addStretch(1);
    top->addWidget(m_progressStrip, 0, Qt::AlignVCenter);
    column->addLayout(top);

    // The model works on m_list itself, so row changes must go through its Reset or RemoveListRow;
    // otherwise the view would go on using row numbers that no longer fit.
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
    m_table->horizontalHeader()->setMinimumSectionSize(8);
    // Per-item scrolling makes the bar's value count columns instead of pixels. ScrollColumns
    // depends on that, because it steps by 1 and gives a column number as the limit.
    m_table->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    // A negative width marks a column that is not shown. It stays in the model, so CellOf can
    // still read it by its header.
    for (int c = 0; c < CollectionList::kColumnCount; ++c)
        m_table->setColumnHidden(c, CollectionList::ColumnWidth(c) < 0);
    // The selection model exists only after setModel, so this connection must follow it. A model
    // reset drops the current row without sending this signal, which is why loading and sorting
    // call RowUpdate themselves.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { RowUpdate(); });
    connect(m_table, &QTableView::doubleClicked, this, [this] { OpenSelectedProperties(); });
    // A right click selects the row under the pointer first, so the pop-up commands act on that
    // row. A click below the last row leaves the selection as it was.
    connect(m_table, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const QModelIndex i = m_table->indexAt(at);
        if (i.isValid())
            SelectRow(i.row());
        // The position is relative to the viewport, not to the table with its header, so it has to
        // be mapped from there or the menu would open too high.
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
    m_focusBox->setGeometry(-200, -200, 20, 20);
    // The filter gets the key presses before the edit box can use them as text.
    m_focusBox->installEventFilter(this);
}

using ListRow = MenuRow<CollectionListWindow>;

// The menu bar and the grid's pop-up menu; the Sort menu's entries come from
// the sort orders.
const ListRow CollectionListWindow::kMenuRows[] = {
    {"MnuFile", "MnuZoshoOpenJ", "蔵書録の邦盤に切替え(&J)", [](auto& w) { w.OpenKind(kJapaneseList); }},
    {"MnuFile", "MnuZoshoOpenW", "蔵書録の洋盤に切替え(&W)", [](auto& w) { w.OpenKind(kWesternList); }},
    {"MnuFile", "MnuZoshoOpenA", "蔵書録全てを表示(&A)", [](auto& w) { w.OpenKind(kAllList); }},
    {"MnuFile", "MnuZoshoDcdb", "DCDBﾛｰｶﾙを表示(&K)", [](auto& w) { w.OpenKind(kDcdbList); }},
    {"MnuFile"},
    {"MnuFile", "MnuCloseThis", "これだけ閉じる(&T)", [](auto& w) { w.close(); }},
    {"MnuFile", "MnuCloseAll", "全部閉じる(&C)",
     [](auto& w) {
         // Without the hook for closing all windows, the entry closes just this one.
         if (w.m_env.closeAllWindows)
             w.m_env.closeAllWindows();
         else
             w.close();
     }},
    {"MnuOutput", "MnuPrint", "一覧の印刷(&P)", [](auto& w) { w.RunTableOutput(w.m_env.printList); },
     [](const auto& w) { return bool(w.m_env.printList); }},
    {"MnuOutput", "MnuText", "一覧のﾃｷｽﾄﾌｧｲﾙ出力(&F)", [](auto& w) { w.RunTableOutput(w.m_env.writeText); },
     [](const auto& w) { return bool(w.m_env.writeText); }},
    {"MnuOutput", "MnuCsv", "一覧のCSVﾌｧｲﾙ出力(&V)", [](auto& w) { w.RunTableOutput(w.m_env.writeCsv); },
     [](const auto& w) { return bool(w.m_env.writeCsv); }},
    {"MnuEdit", "MnuEditModify", "修正(&E)", [](auto& w) { w.EditSelected(); }},
    {"MnuEdit", "MnuEditDelete", "削除(&D)", [](auto& w) { w.DeleteSelected(); }},
    {"MnuEdit", "MnuEditRefresh", "最新の情報に更新(&R)", [](auto& w) { w.Reload(); }},
    {"MnuFind", "MnuFindJ", "邦盤(&J)", [](auto& w) { w.OpenSearchOf(1); },
     [](const auto& w) { return bool(w.m_env.openSearch); }},
    {"MnuFind", "MnuFindW", "洋盤(&W)", [](auto& w) { w.OpenSearchOf(2); },
     [](const auto& w) { return bool(w.m_env.openSearch); }},
    {"MnuFind", "MnuFindK", "DCDBﾛｰｶﾙ(&K)", [](auto& w) { w.OpenSearchOf(3); },
     [](const auto& w) { return bool(w.m_env.openSearch); }},
    {"MnuPlay", "MnuThumbPlay", "ｻﾑﾈｲﾙ再生(&S)",
     [](auto& w) {
         // The track number is read with atoi, so a "Tr" cell without a leading number gives 0.
         const int r = w.CurrentRow();
         if (r >= 0 && w.m_env.playThumbnails)
             w.m_env.playThumbnails(w.CellOf(r, "FileName"), std::atoi(w.CellOf(r, "Tr").c_str()));
     }},
    {"MnuSend", "MnuSendAll", "未送信ＣＤ情報を全て送信(&A)", [](auto& w) { w.SendAllUnsent(); }},
    {"MnuHelp", "MnuHelpContents", "目次(&I)",
     [](auto& w) {
         if (w.m_env.showHelp)
             w.m_env.showHelp();
     }},
    {"MnuHelp", "MnuHelpVersion", "ﾊﾞｰｼﾞｮﾝ情報(&A)",
     [](auto& w) {
         if (w.m_env.showVersion)
             w.m_env.showVersion();
     }},
    {"MnuHelp"},
    {"MnuHelp", "MnuHelpHome", "ディスクマインドﾎｰﾑﾍﾟｰｼﾞへ(&G)", [](auto& w) { w.OpenProductHomePage(); }},
    {"PopMenu", "PopProperty", "ﾌﾟﾛﾊﾟﾃｨを開く", [](auto& w) { w.OpenSelectedProperties(); },
     [](const auto& w) { return bool(w.m_env.openProperties); }},
    {"PopMenu"},
    {"PopMenu", "PopModify", "修正", [](auto& w) { w.EditSelected(); }},
    {"PopMenu", "PopDelete", "削除", [](auto& w) { w.DeleteSelected(); }},
    {"PopMenu", "PopToJapanese", "邦盤に変更", [](auto& w) { w.ChangeSelectedToJapanese(); }},
    {"PopMenu"},
    {"PopMenu", "PopThumbPlay", "ｻﾑﾈｲﾙ再生", [](auto& w) { w.Action("MnuThumbPlay")->trigger(); }},
    {"PopMenu", "PopCopy", "ｸﾘｯﾌﾟﾎﾞｰﾄﾞへｺﾋﾟｰ",
     [](auto& w) {
         // The test for r >= 0 must come before the cast: -1 as a size_t would be a huge row
         // number.
         const int r = w.CurrentRow();
         if (r >= 0 && w.m_env.copyRow)
             w.m_env.copyRow(w.m_list, std::size_t(r));
         w.m_focusBox->setFocus();
     },
     [](const auto& w) { return bool(w.m_env.copyRow); }},
};

// The menus come before their entries, because entries find their menu by object name. The pop-up
// menu is registered in the same table, so its rows are added the same way as those of the menu
// bar.
void CollectionListWindow::BuildMenus() {
    menuBar()->setObjectName(QStringLiteral("MnuZosho"));
    for (const auto& [name, caption] : {std::pair{"MnuFile", "ﾌｧｲﾙ(&F)"},
                                        {"MnuOutput", "出力(&O)"},
                                        {"MnuEdit", "編集(&E)"},
                                        {"MnuSort", "ｿｰﾄ(&S)"},
                                        {"MnuFind", "探す(&R)"},
                                        {"MnuPlay", "再生(&P)"},
                                        {"MnuSend", "送信(&N)"},
                                        {"MnuHelp", "ﾍﾙﾌﾟ(&H)"}})
        m_menuTable.AddMenu(menuBar(), name, caption);
    m_popupMenu = new QMenu(this);
    m_popupMenu->setObjectName(QStringLiteral("PopMenu"));
    m_menuTable.Register("PopMenu", m_popupMenu);

    std::vector<MenuEntry> sorts;
    // The order number is copied into the lambda, so the entry does not depend on the loop
    // variable. ApplySort later finds these actions by the same objectName to set their check
    // marks.
    for (const CollectionSortOrder& o : CollectionSortOrders())
        sorts.push_back({o.objectName, o.menuText, [this, n = o.order] { SortBy(n); }, {}, {}, true});
    m_menuTable.Add(Menu("MnuSort"), this, sorts);
    m_menuTable.AddRows<CollectionListWindow>(*this, kMenuRows);
}

// Printing, text and CSV output share this path and differ only in the hook passed in. The hook
// receives the list as it stands, so the output follows the current sort order.
void CollectionListWindow::RunTableOutput(const CollectionListEnv::TableOutput& out) {
    // The list goes out under the title panel's name.
    if (out)
        out(this, m_list, ToSjis(m_titlePanel->text()));
    // The arrow keys work only while the edit box has the focus, so it is taken back after
    // whatever the output opened.
    m_focusBox->setFocus();
}

// The Find menu passes 1 for 邦盤, 2 for 洋盤 and 3 for DCDBﾛｰｶﾙ.
void CollectionListWindow::OpenSearchOf(int tag) {
    if (m_env.openSearch)
        m_env.openSearch(tag);
}

QAction* CollectionListWindow::Action(const char* objectName) const { return m_menuTable.Action(objectName); }

QMenu* CollectionListWindow::Menu(const char* objectName) const { return m_menuTable.Menu(objectName); }

// Runs at construction and again when the display settings change. The fonts must be set before
// the widths, which are measured from them; a second run therefore also replaces widths the user
// has dragged.
void CollectionListWindow::ApplyFonts() {
    ApplyListWindowFonts(m_env.state.settings.option, {m_titlePanel, m_sortPanel}, m_table);
    // The widths follow the font: a DiscID or a category is never cut.
    for (int c = 0; c < CollectionList::kColumnCount; ++c)
        if (const int w = CollectionList::ColumnWidth(c); w >= 0)
            m_table->setColumnWidth(
                c,
                FittedColumnWidth(m_table->font(), m_table->horizontalHeader()->font(), FromSjis(m_list.Header(c)), w));
}

// Gives -1 both when nothing is current and when the table's row lies past the end of the list, so
// a caller that has tested for a negative row can read its cells.
int CollectionListWindow::CurrentRow() const {
    const QModelIndex i = m_table->selectionModel()->currentIndex();
    return i.isValid() && std::size_t(i.row()) < m_list.RowCount() ? i.row() : -1;
}

// A row outside the list is ignored and the old selection stays: with 3 rows, 0 to 2 are accepted.
// A change of row runs RowUpdate through the table's signal, while selecting the current row again
// does not.
void CollectionListWindow::SelectRow(int row) {
    if (row < 0 || std::size_t(row) >= m_list.RowCount())
        return;
    // Uses the column now at the left edge, so that scrollTo moves the table up or down but not
    // sideways. With column 5 at the edge the index is (row, 5). Column 0, or -1 when no column
    // lies there, becomes 1.
    const int column = std::max(1, m_table->horizontalHeader()->logicalIndexAt(0));
    m_table->selectionModel()->setCurrentIndex(m_model->index(row, column),
                                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_table->scrollTo(m_model->index(row, column));
}

// Looks the column up by its header, so callers do not depend on column positions. A negative row
// gives an empty text, which lets RowUpdate ask without a selection. Loops over many rows should
// call FindColumn once instead.
std::string CollectionListWindow::CellOf(int row, const char* header) const {
    return row < 0 ? std::string() : m_list.Cell(std::size_t(row), m_list.FindColumn(header));
}

void CollectionListWindow::MoveSelection(int delta) {
    // An empty list must stop here: last would be -1, and std::clamp needs its lower bound not to
    // exceed the upper one.
    if (m_list.RowCount() == 0)
        return;
    const int last = int(m_list.RowCount()) - 1;
    // The ends hold the selection: in 10 rows, Down on row 9 asks for 10 and gets 9. With nothing
    // selected, Down gives -1 + 1 = 0 and Up gives -2, clamped to 0, so both start at the first
    // row.
    SelectRow(std::clamp(CurrentRow() + delta, 0, last));
}

// The dm:: prefix is needed because the bare name would find this member instead of the free
// function.
void CollectionListWindow::ScrollColumns(int delta) {
    // The first scrolling column stays between 1 and 12 ("FileName").
    dm::ScrollColumns(*m_table->horizontalScrollBar(), delta, m_list.FindColumn("FileName"));
}

// Only key presses of the edit box are consumed, by returning true. Its other events, such as
// focus changes, go on to the base class, or the box could not work as a focus holder.
bool CollectionListWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_focusBox && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Down: MoveSelection(1); return true;
        case Qt::Key_Up: MoveSelection(-1); return true;
        case Qt::Key_Right: ScrollColumns(1); return true;
        case Qt::Key_Left: ScrollColumns(-1); return true;
        default: return true; // the box never takes text
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// A close is refused while the list is busy, because loading and sorting let events run midway and
// the window would be closed under them. After CloseLater has set m_closing, the refusal no longer
// applies.
void CollectionListWindow::closeEvent(QCloseEvent* event) {
    if (m_env.state.SearchBusy && !m_closing) {
        event->ignore();
        return;
    }
    // Cleared at once, since the deletion that follows an accepted close waits for the event loop.
    m_env.state.windowOpen[wfCollection] = false;
    QMainWindow::closeEvent(event);
}

} // namespace dm
