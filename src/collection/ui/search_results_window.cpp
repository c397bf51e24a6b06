// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/ui/search_results_window.h"

#include "collection/list/list_commands.h"
#include "collection/search/search_texts.h"
#include "collection/search/search_window_rules.h"
#include "collection/ui/home_page_picture.h"
#include "collection/ui/list_window_fonts.h"
#include "collection/ui/list_progress_strip.h"
#include "collection/ui/qt_sjis.h"
#include "collection/ui/search_busy_guard.h"
#include "collection/ui/search_outputs.h"
#include "collection/ui/search_results_model.h"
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

// Makes one of the caption labels above the table. Without autoFillBackground the background
// colour set by ApplyListWindowFonts() would not be painted.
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

// Builds the window around an empty result. Order matters: the panels, table and menus must exist
// before fonts and layout are applied, and the selection model is connected after setModel(),
// which creates a new one.
SearchResultsWindow::SearchResultsWindow(SearchEnv& env, std::function<void(SearchScope)> openFind, QWidget* parent)
    : QMainWindow(parent), m_env(env), m_openFind(std::move(openFind)), m_model(new SearchResultsModel(this)) {
    setObjectName(QStringLiteral("FrmFR"));
    // Closing destroys the window, and the destructor then clears its entry in windowOpen.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(800, 460);

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(2, 2, 2, 0);
    layout->setSpacing(2);
    auto* top = new QWidget;
    buildPanels(top);
    layout->addWidget(top);

    StgFR = new QTableView;
    StgFR->setObjectName(QStringLiteral("StgFR"));
    StgFR->setModel(m_model);
    StgFR->setSelectionBehavior(QAbstractItemView::SelectRows);
    StgFR->setSelectionMode(QAbstractItemView::SingleSelection);
    StgFR->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StgFR->setFocusPolicy(Qt::NoFocus); // EdtDummy keeps the keys
    StgFR->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    StgFR->setWordWrap(false);
    StgFR->verticalHeader()->hide();
    StgFR->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StgFR->verticalHeader()->setDefaultSectionSize(20);
    // keyMove() counts columns in layout order, which movable sections would upset.
    StgFR->horizontalHeader()->setSectionsMovable(false);
    StgFR->horizontalHeader()->setHighlightSections(false);
    StgFR->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(StgFR, 1);

    EdtDummy = new QLineEdit(central);
    EdtDummy->setObjectName(QStringLiteral("EdtDummy"));
    EdtDummy->setGeometry(-100, -100, 10, 10); // off-screen: holds the focus only
    // The arrow keys are picked up in eventFilter() and moved on to the table, which cannot take
    // the focus itself.
    EdtDummy->installEventFilter(this);
    setCentralWidget(central);

    StbFrCount = new QLabel(Ui(std::string(kNoCountText).c_str()));
    StbFrCount->setFixedWidth(180);
    StbFrThumb = new QLabel;
    StbFrThumb->setFixedWidth(50);
    for (QLabel* l : {StbFrCount, StbFrThumb}) {
        l->setAlignment(Qt::AlignCenter);
        l->setTextFormat(Qt::PlainText);
        statusBar()->addWidget(l);
    }
    statusBar()->setObjectName(QStringLiteral("StbFr"));
    statusBar()->setSizeGripEnabled(true);

    buildMenus();
    applyFonts();
    writeLayout();

    connect(StgFR->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { rowChanged(); });
    connect(StgFR, &QTableView::doubleClicked, this, [this] { openProperties(); });
    connect(ImgHome, &HomePagePicture::clicked, this, [this] { homePageClicked(); });
    m_env.state.windowOpen[wfResult] = true;
}

SearchResultsWindow::~SearchResultsWindow() { m_env.state.windowOpen[wfResult] = false; }

void SearchResultsWindow::buildPanels(QWidget* top) {
    auto* row = new QHBoxLayout(top);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    PnlTitle = Panel("PnlTitle", 80);
    PnlSort = Panel("PnlSort", 90);
    PnlSearch = Panel("PnlSearch", 110);
    PnlContents = Panel("PnlContents", 150);
    PnlCategory = Panel("PnlCategory", 120);
    for (QLabel* p : {PnlTitle, PnlSort, PnlSearch})
        row->addWidget(p);
    row->addWidget(PnlContents, 1);
    row->addWidget(PnlCategory, 1);
    ImgHome = new HomePagePicture;
    ImgHome->setToolTip(Ui("ﾎｰﾑﾍﾟｰｼﾞを表示"));
    row->addWidget(ImgHome);
    AniFind = new ListProgressStrip;
    AniFind->setObjectName(QStringLiteral("AniFind"));
    AniFind->hide();
    row->addWidget(AniFind);
}

void SearchResultsWindow::applyFonts() {
    ApplyListWindowFonts(m_env.state.settings.option, {PnlTitle, PnlSort, PnlSearch, PnlContents, PnlCategory}, StgFR);
}

// A negative width marks a hidden column: -1 hides it, 60 shows it 60 pixels wide. The hidden
// state is set both ways, so a column hidden by the previous layout can come back. startScan() and
// showResult() call this again because each puts a new result, and with it a layout, into the
// model.
void SearchResultsWindow::writeLayout() {
    const auto& columns = m_model->result().layout().columns();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        StgFR->setColumnHidden(int(c), columns[c].width < 0);
        if (columns[c].width >= 0)
            StgFR->setColumnWidth(int(c), columns[c].width);
    }
}

// First step of a search, to be followed by startScan(), showProgress() and showResult(). It sets
// m_scope, which startScan() hands to the model and rowChanged() tests, so it must come before
// them.
void SearchResultsWindow::prepare(SearchScope scope, const std::string& contents, const std::string& categories,
                                  int order) {
    m_scope = scope;
    PnlContents->setText(QString::fromStdString(SearchContentsText(contents)));
    setWindowTitle(QString::fromStdString(SearchResultCaption(contents)));
    PnlTitle->setText(Ui(std::string(SearchScopeTitle(scope)).c_str()));
    // The store has no sound thumbnails.
    const bool thumbs = scope != SearchScope::DcdbLocal;
    MnuFrThumbPlay->setVisible(thumbs);
    PopThumbPlay->setVisible(thumbs);
    PnlCategory->setText(QString::fromStdString(categories));
    PnlSort->setText(Ui(std::string(SearchOrderPanelText(order)).c_str()));
    StbFrCount->clear();
    StbFrThumb->clear();
}

void SearchResultsWindow::startScan(SearchMode mode) {
    PnlSearch->setText(Ui(std::string(SearchModeText(mode)).c_str()));
    const ThumbCaptions captions = SearchThumbCaptions(LayoutKindOf(mode), false);
    MnuFrThumbPlay->setText(Ui(captions.menu));
    PopThumbPlay->setText(Ui(captions.popup));
    // Orders count from 1 and the menu array from 0, so orders 5 and 6 are entries 4 and 5. They
    // are disabled in the CD modes.
    for (int order = 5; order <= 6; ++order)
        MnuFrSort[std::size_t(order - 1)]->setEnabled(!IsCdMode(mode));
    // Replaces the old rows with an empty result of the new mode, so the table shows the right
    // headings while the scan runs. The layout is written afterwards because it is read from that
    // result.
    m_model->clear(m_scope, mode);
    writeLayout();
    // No entry has order 0, so this removes the tick from all of them.
    checkOrder(0);
    show();
    raise();
    // Paints at once instead of waiting for the event loop, so the emptied window is visible
    // before the scan goes on.
    repaint();
}

void SearchResultsWindow::showProgress(int done, int total) {
    // setText() merely schedules a repaint; the new number appears when events are next processed.
    StbFrCount->setText(QStringLiteral("%1 / %2").arg(done).arg(total));
}

// The result is moved into the model first, and everything after that reads it from there. The
// argument is empty or unspecified once moved.
void SearchResultsWindow::showResult(SearchResult result) {
    m_model->setResult(std::move(result));
    writeLayout();
    StbFrCount->setText(QString::fromStdString(m_model->result().countText()));
    checkOrder(m_model->result().sortOrder());
    if (m_model->rowCount() > 0)
        selectRow(0);
}

// Returns false and changes nothing for an order below 1, the present order, or one the search
// mode does not offer. Otherwise the order is also saved in the settings as SortFind.
bool SearchResultsWindow::sortResults(int order) {
    if (order < 1 || order == currentOrder() || !SearchOrderAvailable(m_model->result().mode(), order))
        return false;
    playStrip("dbsort.avi");
    // The row number is kept, not the album: with row 4 selected, row 4 is selected again after
    // the sort, whichever entry now stands there. It must be read before the sort, whose model
    // reset clears the current index.
    const int row = currentRow();
    m_model->sortBy(order);
    stopStrip();
    checkOrder(order);
    PnlSort->setText(Ui(std::string(SearchOrderPanelText(order)).c_str()));
    m_env.state.settings.SortFind = order;
    selectRow(row);
    return true;
}

void SearchResultsWindow::checkOrder(int order) {
    // Entry i stands for order i + 1, so order 3 ticks entry 2 and clears the others.
    for (std::size_t i = 0; i < MnuFrSort.size(); ++i)
        MnuFrSort[i]->setChecked(int(i) + 1 == order);
}

int SearchResultsWindow::currentOrder() const { return m_model->result().sortOrder(); }

int SearchResultsWindow::currentRow() const {
    const QModelIndex i = StgFR->currentIndex();
    return i.isValid() ? i.row() : -1;
}

// A row outside the table selects nothing but still refreshes the controls through rowChanged().
void SearchResultsWindow::selectRow(int row) {
    if (row < 0 || row >= m_model->rowCount()) {
        rowChanged();
        return;
    }
    StgFR->setCurrentIndex(m_model->index(row, 1));
    StgFR->selectRow(row);
    StgFR->scrollTo(m_model->index(row, 1));
    // Called directly because the selection model signals just a change of row; selecting the same
    // row again would otherwise leave the controls stale. A second call after the signal does no
    // harm, since it sets the same states.
    rowChanged();
}

const SearchResult& SearchResultsWindow::result() const { return m_model->result(); }

ResultPanels SearchResultsWindow::exportPanels() const {
    // The texts are taken from the labels, so an export carries what the window shows.
    return ResultExportPanels(PnlContents->text().toStdString(), PnlTitle->text().toStdString(),
                              PnlSearch->text().toStdString());
}

// Brings the home page picture, thumbnail items and status text in line with the current row. The
// valid flag guards each access to a cell, covering both no selection (-1) and a row beyond the
// result.
void SearchResultsWindow::rowChanged() {
    const int row = currentRow();
    const SearchResult& r = m_model->result();
    const bool valid = row >= 0 && std::size_t(row) < r.rowCount();
    ImgHome->setUsable(valid && !r.cell(std::size_t(row), heading::kUrl).empty());
    // In the DcdbLocal scope prepare() has hidden the thumbnail items, and during playback their
    // state is left as it is.
    if (m_scope != SearchScope::DcdbLocal && !m_thumbPlaying) {
        const bool has = valid && RowHasThumbnails(r, std::size_t(row), m_env.state.settings.RecordFolder);
        const bool on = has && bool(m_env.playThumbnails);
        PopThumbPlay->setEnabled(on);
        // The per-track layout's "ｻﾑﾈｲﾙ全曲再生" plays every row from the first.
        if (r.layout().kind() != SearchLayoutKind::Track)
            MnuFrThumbPlay->setEnabled(on);
        else
            MnuFrThumbPlay->setEnabled(valid && bool(m_env.playThumbnails));
        StbFrThumb->setText(on ? QStringLiteral("Sound-Thumb-nail") : QString());
    }
    // Gives the focus back, so the arrow keys go on reaching eventFilter().
    EdtDummy->setFocus();
}

void SearchResultsWindow::playStrip(const char* name) {
    AniFind->show();
    AniFind->Play(m_env.state.ProgramFolder, name);
}

void SearchResultsWindow::stopStrip() {
    AniFind->Stop();
    AniFind->hide();
}

void SearchResultsWindow::sortMenuChosen(int order) {
    if (m_env.state.SearchBusy || order == currentOrder())
        return;
    {
        // The inner block ends the guard's life before rowChanged() runs, so the controls are
        // refreshed after the guarded sort.
        SearchBusyGuard busy(m_env);
        sortResults(order);
    }
    rowChanged();
    stopStrip();
}

void SearchResultsWindow::openProperties() {
    const int row = currentRow();
    if (m_env.state.SearchBusy || !m_env.openProperties || row < 0) {
        EdtDummy->setFocus();
        return;
    }
    const SearchResult& r = m_model->result();
    const auto id = ParseDiscIdText(r.cell(std::size_t(row), heading::kDiscId));
    // The identifier decides whether the row can be opened at all; the album itself is looked up
    // by file name. A row whose identifier is zero or cannot be parsed is passed over without a
    // message.
    if (id && *id != 0) {
        AlbumRecord album = EmptyAlbum();
        album.FileName.set(r.cell(std::size_t(row), heading::kFileName));
        const Settings& s = m_env.state.settings;
        // Must match the place the search read from, as the same file name is looked up in this
        // folder.
        const std::string& folder = m_scope == SearchScope::DcdbLocal ? s.DcdbFolder : s.CollectionFolder;
        if (ReadAlbumHeader(folder, album))
            m_env.openProperties(album, folder);
        else
            m_env.messages.MsgBox(Sjis(kNoAlbumMessage), "", "", mkWarning, MsgButtons::OkCancel);
    }
    EdtDummy->setFocus();
}

void SearchResultsWindow::homePageClicked() {
    const int row = currentRow();
    if (m_env.state.SearchBusy || row < 0)
        return;
    if (m_env.setTimerBusy)
        m_env.setTimerBusy(true);
    // The destructor resets the timer flag on every way out, including an early return inside
    // openPageAsked().
    struct TimerRelease {
        SearchEnv& env;
        ~TimerRelease() {
            if (env.setTimerBusy)
                env.setTimerBusy(false);
        }
    } release{m_env};
    const std::string address = HomePageAddress(m_model->result().cell(std::size_t(row), heading::kUrl));
    // The two arguments differ in encoding: the question stays Shift-JIS for the message box,
    // while the address to open is converted to UTF-8.
    openPageAsked(address + Sjis("　へ接続します。"), SjisToUtf8(address));
}

void SearchResultsWindow::openPageAsked(const std::string& question, const std::string& address) {
    if (m_env.state.NetBusy || !m_env.openWebPage)
        return;
    if (m_env.makingThumbnail && m_env.makingThumbnail()) {
        m_env.messages.MsgBox(Sjis("ＳＯＵＮＤサムネイル作成中はホームページへ接続できません。"),
                              Sjis("作成終了までお待ち下さい。"), "", mkWarning, MsgButtons::OkCancel);
        return;
    }
    // An empty address ends here before the question is asked, because the right side of the test
    // is then not evaluated.
    if (address.empty() || m_env.messages.MsgBox(question, "", "", mkConfirm, MsgButtons::OkCancel) != MsgAnswer::Ok)
        return;
    // Override cursors form a stack, so this one needs exactly one restore.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_env.openWebPage(address);
    QApplication::restoreOverrideCursor();
}

// Up and Down move the selection, and a negative result from SearchRowAfterKey() means no move.
// The rest scrolls sideways: Right goes forward, any other key back, so the caller must pass arrow
// keys alone.
void SearchResultsWindow::keyMove(int key) {
    if (key == Qt::Key_Down || key == Qt::Key_Up) {
        const int row = SearchRowAfterKey(currentRow(), m_model->rowCount(), key == Qt::Key_Down);
        if (row >= 0)
            selectRow(row);
        return;
    }
    // ScrollPerItem: the scroll bar's value is the first visible column
    // less the narrow column 0.
    QScrollBar* bar = StgFR->horizontalScrollBar();
    // Converts between scroll value and column: value 0 means column 1 is first. If the next first
    // column is 2, the bar is set to 1. QScrollBar clamps values beyond its range.
    const int first = bar->value() + 1;
    const int next = SearchFirstColumnAfterKey(m_model->result().layout(), first, key == Qt::Key_Right);
    bar->setValue(next - 1);
}

bool SearchResultsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == EdtDummy && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_Left || key == Qt::Key_Right) {
            keyMove(key);
            // Consumes the key, so the line edit does not also act on it. Other keys take the
            // normal path.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void SearchResultsWindow::closeEvent(QCloseEvent* event) {
    // A close is refused while a search or sort runs, since it would delete the window that work
    // is still using.
    if (m_env.state.SearchBusy) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

} // namespace dm
