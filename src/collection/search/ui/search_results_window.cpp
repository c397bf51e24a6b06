// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/search/ui/search_results_window.h"

#include "collection/list/list_commands.h"
#include "collection/search/search_texts.h"
#include "collection/search/search_window_rules.h"
#include "collection/list/ui/home_page_picture.h"
#include "collection/list/ui/list_window_fonts.h"
#include "collection/list/ui/list_progress_strip.h"
#include "desktop/ui/column_fit.h"
#include "desktop/ui/column_scroll.h"
#include "desktop/ui/qt_sjis.h"
#include "collection/search/ui/search_busy_guard.h"
#include "collection/search/ui/search_outputs.h"
#include "collection/search/ui/search_results_model.h"
#include "core/collection_store.h"
#include "core/disc_id.h"
#include "desktop/message_box.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

namespace dm {

namespace {

// Builds and drives the window that shows the results of a search. A search calls Prepare for the
// scope and panel texts, StartScan for an empty grid in the mode's layout, ShowProgress while it
// runs and ShowResult with the rows; StartScan reads the scope that Prepare stores, so that order
// matters. The rows live in the model, and actions on them take the current row from the grid.
// RowChanged brings the home-page picture and thumbnail commands in line with that row, and
// SearchBusy in the shared environment holds back menu sorting, opening and closing.
QLabel* Panel(const char* name, int width) {
    auto* l = new QLabel;
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText); // search texts and names are outside text
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(width);
    l->setFixedHeight(22);
    return l;
}

} // namespace

// The grid has to exist before BuildMenus, which connects to its context-menu signal, and the
// menus before a row change can reach RowChanged. The environment is kept by reference and the
// destructor still writes to it, so it must outlive the window.
SearchResultsWindow::SearchResultsWindow(SearchEnv& env, std::function<void(SearchScope)> openFind, QWidget* parent)
    : QMainWindow(parent), m_env(env), m_openFind(std::move(openFind)), m_model(new SearchResultsModel(this)) {
    setObjectName(QStringLiteral("FrmFR"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(800, 460);

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(2, 2, 2, 0);
    layout->setSpacing(2);
    auto* top = new QWidget;
    BuildPanels(top);
    layout->addWidget(top);

    m_stgFR = new QTableView;
    m_stgFR->setObjectName(QStringLiteral("StgFR"));
    m_stgFR->setModel(m_model);
    m_stgFR->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_stgFR->setSelectionMode(QAbstractItemView::SingleSelection);
    m_stgFR->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_stgFR->setFocusPolicy(Qt::NoFocus); // EdtDummy keeps the keys
    m_stgFR->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    m_stgFR->setWordWrap(false);
    m_stgFR->verticalHeader()->hide();
    m_stgFR->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_stgFR->verticalHeader()->setDefaultSectionSize(20);
    m_stgFR->horizontalHeader()->setSectionsMovable(false);
    m_stgFR->horizontalHeader()->setHighlightSections(false);
    m_stgFR->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(m_stgFR, 1);

    m_edtDummy = new QLineEdit(central);
    m_edtDummy->setObjectName(QStringLiteral("EdtDummy"));
    // The field is a child of the central widget but not in its layout, so the layout leaves this
    // position alone. Hiding it instead would not work, because Qt gives no keyboard focus to a
    // hidden widget.
    m_edtDummy->setGeometry(-100, -100, 10, 10); // off-screen: holds the focus only
    // The filter gets key presses before the line edit, which would otherwise use Left and Right
    // for its own text cursor.
    m_edtDummy->installEventFilter(this);
    setCentralWidget(central);

    m_stbFrCount = new QLabel(Ui(std::string(kNoCountText).c_str()));
    m_stbFrCount->setObjectName(QStringLiteral("StbFrCount"));
    m_stbFrCount->setFixedWidth(180);
    m_stbFrThumb = new QLabel;
    m_stbFrThumb->setObjectName(QStringLiteral("StbFrThumb"));
    m_stbFrThumb->setFixedWidth(50);
    for (QLabel* l : {m_stbFrCount, m_stbFrThumb}) {
        l->setAlignment(Qt::AlignCenter);
        l->setTextFormat(Qt::PlainText);
        statusBar()->addWidget(l);
    }
    statusBar()->setObjectName(QStringLiteral("StbFr"));
    statusBar()->setSizeGripEnabled(true);

    BuildMenus();
    ApplyFonts();
    WriteLayout();

    // The selection model comes from setModel above, so the connection must follow it. Another
    // setModel would bring a new selection model without this connection.
    connect(m_stgFR->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { RowChanged(); });
    connect(m_stgFR, &QTableView::doubleClicked, this, [this] { OpenProperties(); });
    connect(m_imgHome, &HomePagePicture::clicked, this, [this] { HomePageClicked(); });
    m_env.state.windowOpen[wfResult] = true;
}

SearchResultsWindow::~SearchResultsWindow() { m_env.state.windowOpen[wfResult] = false; }

void SearchResultsWindow::BuildPanels(QWidget* top) {
    auto* row = new QHBoxLayout(top);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    m_pnlTitle = Panel("PnlTitle", 80);
    m_pnlSort = Panel("PnlSort", 90);
    m_pnlSearch = Panel("PnlSearch", 110);
    m_pnlContents = Panel("PnlContents", 150);
    m_pnlCategory = Panel("PnlCategory", 120);
    for (QLabel* p : {m_pnlTitle, m_pnlSort, m_pnlSearch})
        row->addWidget(p);
    row->addWidget(m_pnlContents, 1);
    row->addWidget(m_pnlCategory, 1);
    m_imgHome = new HomePagePicture;
    m_imgHome->setToolTip(Ui("ﾎｰﾑﾍﾟｰｼﾞを表示"));
    row->addWidget(m_imgHome);
    m_aniFind = new ListProgressStrip;
    m_aniFind->setObjectName(QStringLiteral("AniFind"));
    m_aniFind->hide();
    row->addWidget(m_aniFind);
}

void SearchResultsWindow::ApplyFonts() {
    ApplyListWindowFonts(m_env.state.settings.option,
                         {m_pnlTitle, m_pnlSort, m_pnlSearch, m_pnlContents, m_pnlCategory}, m_stgFR);
}

// The layout is read from the model, so this has to run after Clear or SetResult has put the new
// one there.
void SearchResultsWindow::WriteLayout() {
    const auto& columns = m_model->Result().Layout().Columns();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        // Set for both cases: a column hidden by an earlier layout shows again when the next one
        // gives it a width of 0 or more.
        m_stgFR->setColumnHidden(int(c), columns[c].width < 0);
        if (columns[c].width >= 0)
            m_stgFR->setColumnWidth(int(c),
                                    FittedColumnWidth(m_stgFR->font(), m_stgFR->horizontalHeader()->font(),
                                                      QString::fromUtf8(columns[c].heading), columns[c].width));
    }
}

void SearchResultsWindow::Prepare(SearchScope scope, const std::string& contents, const std::string& categories,
                                  int order) {
    m_scope = scope;
    m_pnlContents->setText(QString::fromStdString(SearchContentsText(contents)));
    setWindowTitle(QString::fromStdString(SearchResultCaption(contents)));
    m_pnlTitle->setText(Ui(std::string(SearchScopeTitle(scope)).c_str()));
    // The store has no sound thumbnails.
    const bool thumbs = scope != SearchScope::DcdbLocal;
    // Both thumbnail commands follow the scope, and RowChanged leaves their state alone for
    // DcdbLocal, where they are not shown.
    m_mnuFrThumbPlay->setVisible(thumbs);
    m_popThumbPlay->setVisible(thumbs);
    m_pnlCategory->setText(QString::fromStdString(categories));
    m_pnlSort->setText(Ui(std::string(SearchOrderPanelText(order)).c_str()));
    m_stbFrCount->clear();
    m_stbFrThumb->clear();
}

void SearchResultsWindow::StartScan(SearchMode mode) {
    m_pnlSearch->setText(Ui(std::string(SearchModeText(mode)).c_str()));
    const ThumbCaptions captions = SearchThumbCaptions(LayoutKindOf(mode), false);
    m_mnuFrThumbPlay->setText(Ui(captions.menu));
    m_popThumbPlay->setText(Ui(captions.popup));
    // The array counts from 0, so orders 5 and 6 are its entries 4 and 5. A later mode that is not
    // a CD mode enables them again.
    for (int order = 5; order <= 6; ++order)
        m_mnuFrSort[std::size_t(order - 1)]->setEnabled(!IsCdMode(mode));
    m_model->Clear(m_scope, mode);
    WriteLayout();
    // No item stands for order 0, so this takes the check mark off every sort item.
    CheckOrder(0);
    show();
    raise();
    // repaint() draws before it returns, while update() would wait for the event loop, so the
    // emptied grid is visible before the caller goes on.
    repaint();
}

void SearchResultsWindow::ShowProgress(int done, int total) {
    m_stbFrCount->setText(QStringLiteral("%1 / %2").arg(done).arg(total));
}

void SearchResultsWindow::ShowResult(SearchResult result) {
    m_model->SetResult(std::move(result));
    WriteLayout();
    // The argument has been moved from, so the count and the order are read back from the model.
    m_stbFrCount->setText(QString::fromStdString(m_model->Result().CountText()));
    CheckOrder(m_model->Result().SortOrder());
    if (m_model->rowCount() > 0)
        SelectRow(0);
}

bool SearchResultsWindow::SortResults(int order) {
    // The same conditions that make the model refuse are tested here first, so a refused order
    // neither plays the strip nor changes the saved setting. Order 0 and below are refused as
    // well.
    if (order < 1 || order == CurrentOrder() || !SearchOrderAvailable(m_model->Result().Mode(), order))
        return false;
    PlayStrip("dbsort.avi");
    // The row number is taken before the sort, because the model reset clears the current index.
    // SelectRow then restores the position, not the album: with row 3 current, row 3 is selected
    // again, whichever album the new order puts there.
    const int row = CurrentRow();
    m_model->SortBy(order);
    StopStrip();
    CheckOrder(order);
    m_pnlSort->setText(Ui(std::string(SearchOrderPanelText(order)).c_str()));
    m_env.state.settings.SortFind = order;
    SelectRow(row);
    return true;
}

void SearchResultsWindow::CheckOrder(int order) {
    // Entry i stands for order i + 1, so order 3 checks entry 2 and clears the others.
    for (std::size_t i = 0; i < m_mnuFrSort.size(); ++i)
        m_mnuFrSort[i]->setChecked(int(i) + 1 == order);
}

int SearchResultsWindow::CurrentOrder() const { return m_model->Result().SortOrder(); }

int SearchResultsWindow::CurrentRow() const {
    const QModelIndex i = m_stgFR->currentIndex();
    return i.isValid() ? i.row() : -1;
}

void SearchResultsWindow::SelectRow(int row) {
    // Without a usable row, such as -1 from CurrentRow or a row of an empty result, the selection
    // stays as it is and only the state that depends on it is refreshed.
    if (row < 0 || row >= m_model->rowCount()) {
        RowChanged();
        return;
    }
    m_stgFR->setCurrentIndex(m_model->index(row, 1));
    m_stgFR->selectRow(row);
    m_stgFR->scrollTo(m_model->index(row, 1));
    // Called directly as well, because currentRowChanged is not emitted when the row was current
    // already.
    RowChanged();
}

const SearchResult& SearchResultsWindow::Result() const { return m_model->Result(); }

ResultPanels SearchResultsWindow::ExportPanels() const {
    return ResultExportPanels(m_pnlContents->text().toStdString(), m_pnlTitle->text().toStdString(),
                              m_pnlSearch->text().toStdString());
}

void SearchResultsWindow::RowChanged() {
    const int row = CurrentRow();
    const SearchResult& r = m_model->Result();
    // The row is tested against the result before a cell is read; `valid` guards each later use of
    // the row through short-circuit evaluation.
    const bool valid = row >= 0 && std::size_t(row) < r.RowCount();
    m_imgHome->SetUsable(valid && !r.cell(std::size_t(row), heading::kUrl).empty());
    // During a playback ShowThumbPlaying owns the commands and the status text, so moving through
    // the rows must not overwrite them.
    if (m_scope != SearchScope::DcdbLocal && !m_thumbPlaying) {
        const bool has = valid && RowHasThumbnails(r, std::size_t(row), m_env.state.settings.RecordFolder);
        const bool on = has && bool(m_env.playThumbnails);
        m_popThumbPlay->setEnabled(on);
        // The per-track layout's "ｻﾑﾈｲﾙ全曲再生" plays every row from the first.
        if (r.Layout().Kind() != SearchLayoutKind::Track)
            m_mnuFrThumbPlay->setEnabled(on);
        else
            m_mnuFrThumbPlay->setEnabled(valid && bool(m_env.playThumbnails));
        m_stbFrThumb->setText(on ? QStringLiteral("Sound-Thumb-nail") : QString());
    }
    // The focus goes back to the hidden-away field after each change, since the arrow keys are
    // handled only through its event filter.
    m_edtDummy->setFocus();
}

void SearchResultsWindow::PlayStrip(const char* name) {
    m_aniFind->show();
    m_aniFind->Play(m_env.state.ProgramFolder, name);
}

void SearchResultsWindow::StopStrip() {
    m_aniFind->Stop();
    m_aniFind->hide();
}

// The inner block ends the busy guard before RowChanged runs. SortResults may refuse the order, so
// the refresh and StopStrip are done here in either case.
void SearchResultsWindow::SortMenuChosen(int order) {
    if (m_env.state.SearchBusy || order == CurrentOrder())
        return;
    {
        SearchBusyGuard busy(m_env);
        SortResults(order);
    }
    RowChanged();
    StopStrip();
}

void SearchResultsWindow::OpenProperties() {
    const int row = CurrentRow();
    if (m_env.state.SearchBusy || !m_env.openProperties || row < 0) {
        m_edtDummy->setFocus();
        return;
    }
    const SearchResult& r = m_model->Result();
    const auto id = ParseDiscIdText(r.cell(std::size_t(row), heading::kDiscId));
    // The disc ID only decides whether the row can be opened: text that does not parse, or an ID
    // of 0, opens nothing and shows no message. The album itself is found by its file name.
    if (id && *id != 0) {
        AlbumRecord album = EmptyAlbum();
        album.FileName.Set(r.cell(std::size_t(row), heading::kFileName));
        const Settings& s = m_env.state.settings;
        // Rows of the DcdbLocal scope are read from that store's folder as read-only, all others
        // from the collection folder. The hook receives the same folder and use as the read.
        const std::string& folder = m_scope == SearchScope::DcdbLocal ? s.DcdbFolder : s.CollectionFolder;
        const FolderUse use = m_scope == SearchScope::DcdbLocal ? FolderUse::ReadOnly : FolderUse::Collection;
        if (ReadAlbumHeader(folder, album, use))
            m_env.openProperties(album, folder, use);
        else
            m_env.messages.MsgBox(Sjis(kNoAlbumMessage), "", "", mkWarning, MsgButtons::OkCancel);
    }
    m_edtDummy->setFocus();
}

void SearchResultsWindow::HomePageClicked() {
    const int row = CurrentRow();
    if (m_env.state.SearchBusy || row < 0)
        return;
    if (m_env.setTimerBusy)
        m_env.setTimerBusy(true);
    // The destructor releases the timer on every way out, also when the question is declined or an
    // exception passes, and only after OpenPageAsked has returned.
    struct TimerRelease {
        SearchEnv& env;
        ~TimerRelease() {
            if (env.setTimerBusy)
                env.setTimerBusy(false);
        }
    } release{m_env};
    const std::string address = HomePageAddress(m_model->Result().cell(std::size_t(row), heading::kUrl));
    // The question stays in Shift-JIS for the message box, while the address is converted because
    // OpenPageAsked expects UTF-8.
    OpenPageAsked(address + Sjis("　へ接続します。"), SjisToUtf8(address));
}

void SearchResultsWindow::OpenPageAsked(const std::string& question, const std::string& address) {
    if (m_env.state.NetBusy || !m_env.openWebPage)
        return;
    if (m_env.makingThumbnail && m_env.makingThumbnail()) {
        m_env.messages.MsgBox(Sjis("ＳＯＵＮＤサムネイル作成中はホームページへ接続できません。"),
                              Sjis("作成終了までお待ち下さい。"), "", mkWarning, MsgButtons::OkCancel);
        return;
    }
    // An empty address ends here before the question is asked; otherwise any answer but Ok ends
    // it.
    if (address.empty() || m_env.messages.MsgBox(question, "", "", mkConfirm, MsgButtons::OkCancel) != MsgAnswer::Ok)
        return;
    // Qt keeps override cursors on a stack, so this call needs its matching restore below.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_env.openWebPage(address);
    QApplication::restoreOverrideCursor();
}

void SearchResultsWindow::KeyMove(int key) {
    if (key == Qt::Key_Down || key == Qt::Key_Up) {
        const int row = SearchRowAfterKey(CurrentRow(), m_model->rowCount(), key == Qt::Key_Down);
        // A negative row means there is nowhere to move, and the selection is left as it is.
        if (row >= 0)
            SelectRow(row);
        return;
    }
    // As in the collection list: the column at the left edge goes up to the
    // layout's last scrolling column.
    ScrollColumns(*m_stgFR->horizontalScrollBar(), key == Qt::Key_Right ? 1 : -1,
                  m_model->Result().Layout().LastScrollColumn());
}

bool SearchResultsWindow::eventFilter(QObject* watched, QEvent* event) {
    // Arrow keys are consumed by returning true; other keys go on to the line edit and the usual
    // handling.
    if (watched == m_edtDummy && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_Left || key == Qt::Key_Right) {
            KeyMove(key);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void SearchResultsWindow::closeEvent(QCloseEvent* event) {
    // An accepted close deletes the window through WA_DeleteOnClose, so it is refused while a
    // search is still filling it.
    if (m_env.state.SearchBusy) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

} // namespace dm
