/*
 * Builds the player window and carries out the PlayerView calls made on it. The constructor places
 * the widgets by fixed coordinates and ends with the menus and ApplyFonts, which needs the panels
 * and the list to exist. The window reads and writes the shared AppState directly: the mini mode
 * flag, both window positions and the font settings come from there. In the other direction it
 * reaches the program through its hooks, for timer ticks, activation, closing and help commands.
 * Unless set, a hook is skipped or replaced by the desktop's handler.
 */
#include "player/ui/frm_cd_player.h"

#include "core/sjis.h"
#include "player/settings/settings_file.h"
#include "player/ui/frm_title.h"
#include "settings/message_box.h"
#include "settings/ui/japanese_fonts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

namespace dm {
namespace {

constexpr int kClientWidth = 568;
constexpr int kTopHeight = 96;
constexpr int kMiniWidth = 256;
constexpr int kMiniHeight = 48;

QLabel* InfoPanel(QWidget* parent, const QString& text, const QRect& r, Qt::Alignment align = Qt::AlignLeft) {
    auto* l = new QLabel(text, parent);
    // Plain text keeps a title that contains something like "<b>" from being read as markup.
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(r);
    l->setAlignment(align | Qt::AlignVCenter);
    // Without this the label would not paint the Window colour that ApplyFonts puts in its
    // palette.
    l->setAutoFillBackground(true);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

QToolButton* Button(QWidget* parent, const QString& text, const QString& tip, const QRect& r) {
    auto* b = new QToolButton(parent);
    b->setText(text);
    b->setToolTip(tip);
    b->setGeometry(r);
    b->setAutoRaise(false);
    QFont f = b->font();
    f.setPixelSize(10);
    b->setFont(f);
    return b;
}

} // namespace

// state and msg are kept as references, so both must outlive the window; the hooks are moved into
// it.
TFrmCD_Player::TFrmCD_Player(AppState& state, MessageBox& msg, PlayerWindowHooks hooks, QWidget* parent)
    : QMainWindow(parent), m_state(state), m_msg(msg), m_hooks(std::move(hooks)) {
    setObjectName(QStringLiteral("FrmCD_Player"));
    setWindowTitle(QStringLiteral("ディスクマインドプレーヤー"));

    m_central = new QWidget(this);
    setCentralWidget(m_central);
    m_top = new QWidget(m_central);
    m_top->setGeometry(0, 0, kClientWidth, kTopHeight);
    m_top->setAutoFillBackground(true);
    QPalette topPal = m_top->palette();
    topPal.setColor(QPalette::Window, QColor(40, 40, 72));
    m_top->setPalette(topPal);

    BuildControlPanel(m_top);
    BuildPanels(m_top);

    LsvCDData = new QTreeWidget(m_central);
    LsvCDData->setObjectName(QStringLiteral("LsvCDData"));
    LsvCDData->setColumnCount(4);
    LsvCDData->setHeaderLabels({QStringLiteral("曲名"), QStringLiteral("Tr"), QStringLiteral("長さ"),
                                QStringLiteral("ｻﾌﾞｱｰﾃｨｽﾄ/備考")});
    LsvCDData->setRootIsDecorated(false);
    LsvCDData->setSelectionBehavior(QAbstractItemView::SelectRows);
    LsvCDData->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LsvCDData->header()->setStretchLastSection(false);
    QPalette listPal = LsvCDData->palette();
    listPal.setColor(QPalette::Base, Qt::black);
    LsvCDData->setPalette(listPal);

    // Created but not started; ticks begin with StartTimer.
    TmrBar = new QTimer(this);
    TmrBar->setObjectName(QStringLiteral("TmrBar"));
    connect(TmrBar, &QTimer::timeout, this, &TFrmCD_Player::TmrBarTimer);

    BuildMenus();
    ApplyFonts();
    // 343 is the height below the menu bar, so the bar's own height is added. The track list gets
    // its place later, from SetClientHeight.
    resize(kClientWidth, 343 + menuBar()->sizeHint().height());
}

// Everything here is a child of ImgControlBack, so the coordinates count from the panel's corner,
// and hiding the panel for mini mode hides all of it at once.
void TFrmCD_Player::BuildControlPanel(QWidget* top) {
    ImgControlBack = new QWidget(top);
    ImgControlBack->setGeometry(4, 8, 256, 80);
    ImgControlBack->setAutoFillBackground(true);
    QPalette p = ImgControlBack->palette();
    p.setColor(QPalette::Window, QColor(96, 96, 128));
    ImgControlBack->setPalette(p);

    QWidget* cp = ImgControlBack;
    BtnEject = Button(cp, QStringLiteral("⏏"), QStringLiteral("ｲｼﾞｪｸﾄ"), QRect(6, 4, 32, 16));
    BtnStop = Button(cp, QStringLiteral("■"), QStringLiteral("停止"), QRect(38, 4, 32, 16));
    BtnPlay = Button(cp, QStringLiteral("▶"), QStringLiteral("再生"), QRect(70, 4, 32, 16));
    BtnPause = Button(cp, QStringLiteral("❚❚"), QStringLiteral("一時停止"), QRect(102, 4, 32, 16));
    BtnPrev = Button(cp, QStringLiteral("|◀"), QStringLiteral("前の曲"), QRect(134, 4, 32, 16));
    BtnNext = Button(cp, QStringLiteral("▶|"), QStringLiteral("次の曲"), QRect(166, 4, 32, 16));
    BtnRepeat = Button(cp, QStringLiteral("Repeat"), QStringLiteral("ﾘﾋﾟｰﾄ"), QRect(202, 4, 48, 16));
    BtnIn = Button(cp, QStringLiteral("In"), QStringLiteral("In"), QRect(6, 23, 32, 16));
    BtnOut = Button(cp, QStringLiteral("Out"), QStringLiteral("Out"), QRect(218, 23, 32, 16));
    BtnBack = Button(cp, QStringLiteral("◀◀"), QStringLiteral("戻る"), QRect(6, 39, 32, 16));
    BtnStep = Button(cp, QStringLiteral("▶▶"), QStringLiteral("進む"), QRect(218, 39, 32, 16));

    PnlIndiBack = new QLabel(cp);
    PnlIndiBack->setGeometry(38, 39, 181, 16);
    PnlIndiBack->setAutoFillBackground(true);
    QPalette black = PnlIndiBack->palette();
    black.setColor(QPalette::Window, Qt::black);
    PnlIndiBack->setPalette(black);
    // A child of the bar, so its x is the position within the bar: 8 wide in 181, it fits from 0
    // to 173.
    ImgBarNow = new QLabel(PnlIndiBack);
    ImgBarNow->setGeometry(0, 0, 8, 16);
    ImgBarNow->setAutoFillBackground(true);
    QPalette marker = ImgBarNow->palette();
    marker.setColor(QPalette::Window, QColor(90, 90, 90));
    ImgBarNow->setPalette(marker);

    PnlStrip = new QWidget(cp);
    PnlStrip->setGeometry(6, 58, 244, 18);
    PnlStrip->setAutoFillBackground(true);
    QPalette strip = PnlStrip->palette();
    strip.setColor(QPalette::Window, QColor(60, 60, 90));
    PnlStrip->setPalette(strip);

    // No disc yet: the transport shows its disabled look.
    for (QToolButton* b : {BtnStop, BtnPlay, BtnPause, BtnPrev, BtnNext, BtnRepeat, BtnIn, BtnOut, BtnBack, BtnStep})
        b->setEnabled(false);
}

void TFrmCD_Player::BuildPanels(QWidget* top) {
    const int x = 268;
    // 568 - 268 - 6 leaves 294 for the text panels; the mode panel takes what follows its offset
    // of 164, which is 130.
    const int w = kClientWidth - x - 6;
    PnlTime = InfoPanel(top, QStringLiteral("--：--"), QRect(x, 8, 96, 22), Qt::AlignHCenter);
    PnlTrackNo = InfoPanel(top, QStringLiteral("Tr.--"), QRect(x + 100, 8, 60, 22), Qt::AlignHCenter);
    PnlMode = InfoPanel(top, QStringLiteral("Normal"), QRect(x + 164, 8, w - 164, 22), Qt::AlignHCenter);
    PnlCDTitle = InfoPanel(top, QString(), QRect(x, 33, w, 17));
    PnlMusicName = InfoPanel(top, QString(), QRect(x, 52, w, 17));
    PnlArtist = InfoPanel(top, QString(), QRect(x, 71, w, 17));
    // The mini panels share the parent of the normal ones and overlap their area, so the two sets
    // must not show together. They start hidden, and ShowMiniMode swaps the sets. The second one
    // ends at 30 + 17 = 47, inside the mini height of 48.
    PnlMiniTitle = InfoPanel(top, QString(), QRect(0, 13, kMiniWidth, 17));
    PnlMiniMusic = InfoPanel(top, QString(), QRect(0, 30, kMiniWidth, 17));
    PnlMiniTitle->hide();
    PnlMiniMusic->hide();
}

void TFrmCD_Player::BuildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("ﾌｧｲﾙ"));
    // Ends through close(), so closeEvent and its closeQuery hook get their say here too.
    file->addAction(QStringLiteral("終了"), this, &QWidget::close);

    PopHelp = menuBar()->addMenu(QStringLiteral("ﾍﾙﾌﾟ"));
    PopHelp->setObjectName(QStringLiteral("PopHelp"));
    PopHelp->addAction(QStringLiteral("目次"), this, &TFrmCD_Player::PopHelpContentsClick);
    PopHelp->addAction(QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"), this, &TFrmCD_Player::PopHelpVersionClick);
    PopHelp->addSeparator();
    PopHelp->addAction(QStringLiteral("ディスクマインドﾎｰﾑﾍﾟｰｼﾞへ"), this, &TFrmCD_Player::PopHelpHomePageClick);
    PopHelp->addAction(QStringLiteral("意見･要望をﾒｰﾙする"), this, &TFrmCD_Player::PopHelpMailClick);
}

// Takes fonts and colours from the current settings and can be called again after they change.
// Each palette is copied, altered in a few roles and set back, so the remaining roles stay as they
// were.
void TFrmCD_Player::ApplyFonts() {
    const OptionSettings& o = m_state.settings.option;
    const QFont title = FontFromSetting(o.TitleFontName, o.TitleFontSize, o.TitleBold, o.TitleItalic);
    const QColor titleColour = ColorFromSetting(o.TitleFontColor, palette());
    for (QLabel* p : {PnlTime, PnlTrackNo, PnlMode, PnlCDTitle, PnlMusicName, PnlArtist, PnlMiniTitle, PnlMiniMusic}) {
        p->setFont(title);
        QPalette pal = p->palette();
        pal.setColor(QPalette::Window, Qt::black);
        pal.setColor(QPalette::WindowText, titleColour);
        p->setPalette(pal);
    }
    LsvCDData->setFont(FontFromSetting(o.ListFontName, o.ListFontSize, o.ListBold, o.ListItalic));
    QPalette pal = LsvCDData->palette();
    // Only the Text role changes; the black Base from the constructor stays.
    pal.setColor(QPalette::Text, ColorFromSetting(o.ListFontColor, palette()));
    LsvCDData->setPalette(pal);
}

// Reports the whole primary screen, including any part a taskbar covers. Without a screen the
// defaults of ScreenInfo go back.
ScreenInfo TFrmCD_Player::Screen() const {
    ScreenInfo s;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        s.width = screen->geometry().width();
        s.height = screen->geometry().height();
        s.colorDepth = screen->depth();
    }
    return s;
}

// height leaves out the menu bar, which is added for the window itself. The central widget is
// resized directly because the main window's layout may only follow later, and ClientHeight reads
// from it. For a height of 343 the list starts at 96 and gets 247.
void TFrmCD_Player::SetClientHeight(int height) {
    resize(width(), height + menuBar()->sizeHint().height());
    m_central->resize(width(), height);
    LsvCDData->setGeometry(0, kTopHeight, kClientWidth, height - kTopHeight);
}

int TFrmCD_Player::ClientHeight() const { return m_central->height(); }
int TFrmCD_Player::ClientWidth() const { return m_central->width(); }

void TFrmCD_Player::MoveTo(WindowPosition p) { move(p.left, p.top); }

// The initialiser goes by member order, so y() first relies on WindowPosition declaring its
// vertical member first.
WindowPosition TFrmCD_Player::Position() const { return {y(), x()}; }

void TFrmCD_Player::SetTimeHint(const std::string& utf8) { PnlTime->setToolTip(QString::fromStdString(utf8)); }

void TFrmCD_Player::BuildControlTables() {
    // The strip pictures, point marks and background pattern come with the
    // player display; for now the resting look of the position marker.
    ImgBarNow->move(0, 0);
}

void TFrmCD_Player::ShowDeviceUnavailable() {
    PnlCDTitle->setText(QStringLiteral("ﾃﾞﾊﾞｲｽにｱｸｾｽできません"));
    // Copied from the normal panel so that mini mode shows the same message.
    PnlMiniTitle->setText(PnlCDTitle->text());
    // Eject is the one transport button the constructor leaves enabled; with it off, the whole row
    // is disabled.
    BtnEject->setEnabled(false);
}

void TFrmCD_Player::ApplyColumnWidths(const std::array<int32_t, 4>& widths) {
    // A negative stored width becomes 0, so -5 gives a column of no width.
    for (int i = 0; i < 4; ++i) LsvCDData->setColumnWidth(i, std::max(0, int(widths[std::size_t(i)])));
}

std::array<int32_t, 4> TFrmCD_Player::ColumnWidths() const {
    std::array<int32_t, 4> w{};
    for (int i = 0; i < 4; ++i) w[std::size_t(i)] = LsvCDData->columnWidth(i);
    return w;
}

// Switches between the two layouts within one window: hide, save the position being left, swap the
// widgets, size and move, then show again. The positions are kept in the settings, one per mode,
// so each mode comes back where it was.
void TFrmCD_Player::ShowMiniMode(bool on) {
    // A repeated call is ignored only while the window is visible. Before the first show the
    // layout still has to be applied, even if the flag already has the wanted value.
    if (on == m_state.miniMode && isVisible()) return;
    const ScreenInfo screen = Screen();
    // Must be read before hide(), after which isVisible() is false.
    const bool wasVisible = isVisible();
    hide();
    if (on) {
        // Saved only if the window was on screen; otherwise the position loaded from the settings
        // would be overwritten by one the user never chose.
        if (wasVisible) m_state.settings.mainPosition = Position();
        // The stored position is clamped to the present screen, which may be smaller than the one
        // it was saved on.
        m_state.settings.miniPosition = ClampWindowPosition(m_state.settings.miniPosition, screen.width, screen.height);
        for (QWidget* w : {static_cast<QWidget*>(LsvCDData), ImgControlBack, static_cast<QWidget*>(PnlTime),
                           static_cast<QWidget*>(PnlTrackNo), static_cast<QWidget*>(PnlMode),
                           static_cast<QWidget*>(PnlCDTitle), static_cast<QWidget*>(PnlMusicName),
                           static_cast<QWidget*>(PnlArtist)})
            w->hide();
        PnlMiniTitle->show();
        PnlMiniMusic->show();
        menuBar()->hide();
        m_top->setGeometry(0, 0, kMiniWidth, kMiniHeight);
        m_central->resize(kMiniWidth, kMiniHeight);
        // Fixes minimum and maximum alike, so the user cannot resize the mini window.
        setFixedSize(kMiniWidth, kMiniHeight);
        MoveTo(m_state.settings.miniPosition);
    } else {
        if (wasVisible) m_state.settings.miniPosition = Position();
        m_state.settings.mainPosition = ClampWindowPosition(m_state.settings.mainPosition, screen.width, screen.height);
        PnlMiniTitle->hide();
        PnlMiniMusic->hide();
        for (QWidget* w : {static_cast<QWidget*>(LsvCDData), ImgControlBack, static_cast<QWidget*>(PnlTime),
                           static_cast<QWidget*>(PnlTrackNo), static_cast<QWidget*>(PnlMode),
                           static_cast<QWidget*>(PnlCDTitle), static_cast<QWidget*>(PnlMusicName),
                           static_cast<QWidget*>(PnlArtist)})
            w->show();
        menuBar()->show();
        // Lifts the limits set by setFixedSize. This has to come before SetClientHeight, whose
        // resize would otherwise be held to a height of 48.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_top->setGeometry(0, 0, kClientWidth, kTopHeight);
        SetClientHeight(m_state.normalClientHeight);
        MoveTo(m_state.settings.mainPosition);
    }
    m_state.miniMode = on;
    // A call made while the window was hidden leaves it hidden; showing it is then up to the
    // caller.
    if (wasVisible) show();
}

// intervalMs applies to the first tick only. StartTimer(2000) ticks after two seconds, then every
// 500 ms; calling it again starts over with a new first interval.
void TFrmCD_Player::StartTimer(int intervalMs) {
    m_firstTick = true;
    TmrBar->start(intervalMs);
}

void TFrmCD_Player::TmrBarTimer() {
    if (m_firstTick) {
        m_firstTick = false;
        // Changed before the hook runs, so the new interval already holds during the first onTimer
        // call.
        TmrBar->setInterval(500);
    }
    if (m_hooks.onTimer) m_hooks.onTimer();
}

void TFrmCD_Player::CloseSecondaryWindows() {
    // Every other open window of the program (property windows, list and
    // result windows, search dialog, editor, lyrics) closes with the player;
    // the message form stays, hidden, until the program ends.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // inherits() compares the class name as text, namespace included. If the message form is
        // renamed, this string must follow, or the form would be closed with the others.
        if (w == this || !w->isVisible() || w->inherits("dm::TFrmMessage")) continue;
        // close() passes through the window's own closeEvent, which may refuse.
        w->close();
    }
}

void TFrmCD_Player::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    // The event says only that activation changed, so the new state is asked from
    // isActiveWindow().
    if (e->type() == QEvent::ActivationChange && m_hooks.onActivation) m_hooks.onActivation(isActiveWindow());
}

// closeQuery decides first. When it returns false the event is ignored, the window stays open and
// TmrBar runs on. Without the hook the window simply closes.
void TFrmCD_Player::closeEvent(QCloseEvent* e) {
    if (m_hooks.closeQuery && !m_hooks.closeQuery()) {
        e->ignore();
        return;
    }
    // Stopped on acceptance, so that no further tick calls onTimer after the shutdown work of
    // closeQuery.
    TmrBar->stop();
    e->accept();
}

void TFrmCD_Player::PopHelpContentsClick() {
    // With no help file set, the command does nothing.
    if (!m_hooks.helpFile.empty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(m_hooks.helpFile)));
}

void TFrmCD_Player::PopHelpVersionClick() {
    auto* title = new TFrmTitle(m_state.ProgramFolder, this);
    title->exec();
}

// Passes three gates before connecting: no network activity under way, no thumbnail in the making,
// and the user's consent. The first returns silently, the second explains itself in a message.
void TFrmCD_Player::PopHelpHomePageClick() {
    if (m_state.NetBusy) return;
    if (m_hooks.makingThumbnail && m_hooks.makingThumbnail()) {
        m_msg.MsgBox(Sjis("ＳＯＵＮＤサムネイル作成中はホームページへ接続できません。"), Sjis("作成終了までお待ち下さい。"),
                     "", mkWarning, 0);
        return;
    }
    // Only the result 1 goes on; any other answer leaves the page unopened.
    if (m_msg.MsgBox(Sjis("「ディスクマインド」ホームページへ接続します。"), "", "", mkConfirm, 0) != 1) return;
    // repaint() draws at once instead of waiting for the event loop, which the call below may hold
    // up.
    repaint();
    // Override cursors form a stack, so this needs the matching restore at the end; there must be
    // no return between the two.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (m_hooks.openWebPage)
        m_hooks.openWebPage(m_hooks.homePageAddress);
    else
        QDesktopServices::openUrl(QUrl(QString::fromStdString(m_hooks.homePageAddress)));
    QApplication::restoreOverrideCursor();
}

// The hook gets the bare address; the "mailto:" prefix is added only for the desktop's handler.
void TFrmCD_Player::PopHelpMailClick() {
    if (m_hooks.sendMailTo)
        m_hooks.sendMailTo(m_hooks.mailAddress);
    else
        QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + QString::fromStdString(m_hooks.mailAddress)));
}

} // namespace dm
