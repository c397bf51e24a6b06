// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/ui/player_window.h"

#include "config/settings_file.h"
#include "core/sjis.h"
#include "desktop/ui/japanese_fonts.h"
#include "media/ui/avi_frames.h"
#include "player/engine/display_math.h"
#include "player/ui/art/player_art.h"
#include "player/ui/player_tray.h"
#include "player/ui/qt_player_timers.h"
#include "player/ui/widgets/banner_menu.h"
#include "player/ui/widgets/image_button.h"
#include "player/ui/widgets/info_panel.h"
#include "player/ui/widgets/mini_title_bar.h"
#include "player/ui/widgets/point_mark_strip.h"
#include "player/ui/widgets/position_bar.h"
#include "player/ui/widgets/strip_area.h"
#include "desktop/ui/qt_sjis.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>

#include <array>

namespace dm {
namespace {

constexpr int kClientWidth = 568;
constexpr int kTopHeight = 96;
constexpr int kPanelX = 272; // information panels start here
constexpr QPoint kControlOrigin(8, 8);

QColor PlainBackground() { return QColor(0x1a, 0x1d, 0x24); }

} // namespace

PictureWidget::PictureWidget(QWidget* parent) : QWidget(parent) {}

void PictureWidget::setPicture(std::function<QPixmap(qreal)> paint) {
    m_paint = std::move(paint);
    m_cache = QPixmap();
    update();
}

void PictureWidget::paintEvent(QPaintEvent*) {
    if (!m_paint)
        return;
    const qreal dpr = devicePixelRatioF();
    if (m_cache.isNull() || m_cache.devicePixelRatio() != dpr)
        m_cache = m_paint(dpr);
    QPainter(this).drawPixmap(0, 0, m_cache);
}

PlayerWindow::PlayerWindow(ProgramState& state, MessageBox& msg, PlayerWindowHooks hooks, QWidget* parent)
    : QMainWindow(parent), m_state(state), m_msg(msg), m_hooks(std::move(hooks)) {
    setObjectName(QStringLiteral("FrmCD_Player"));
    setWindowTitle(QStringLiteral("ディスクマインドプレーヤー"));
    setWindowIcon(art::ProgramIcon());

    m_central = new QWidget(this);
    setCentralWidget(m_central);
    m_top = new QWidget(m_central);
    m_top->setObjectName(QStringLiteral("TopArea"));
    m_top->installEventFilter(this);

    BuildControlPanel(m_top);
    BuildPanels(m_top);
    BuildTrackList();

    m_barTimer = new QTimer(this);
    m_barTimer->setObjectName(QStringLiteral("TmrBar"));
    m_stepTimer = new QTimer(this);
    m_stepTimer->setObjectName(QStringLiteral("TmrStep"));
    m_timers = new QtPlayerTimers(*m_barTimer, *m_stepTimer);
    connect(m_barTimer, &QTimer::timeout, this, &PlayerWindow::TmrBarTimer);

    m_tray = new PlayerTray(this);
    BuildMenus();
    ConnectControls();
    ApplyFonts();
    LoadBackPattern();
    setMinimumSize(kPlayerMinWidth, kPlayerMinHeight);
    resize(kClientWidth, 343);
    m_central->resize(kClientWidth, 343);
    Layout();
}

PlayerWindow::~PlayerWindow() {
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    delete m_timers;
}

void PlayerWindow::SetHint(QWidget* w, MiniHint hint) {
    if (hint != MiniHint::None)
        m_hinted.emplace_back(w, hint);
}

void PlayerWindow::BuildControlPanel(QWidget* top) {
    m_controlBack = new QWidget(top);
    m_controlBack->setObjectName(QStringLiteral("ImgControlBack"));
    m_controlBack->setGeometry(QRect(kControlOrigin, QSize(256, 80)));
    auto* picture = new PictureWidget(m_controlBack);
    picture->setGeometry(0, 0, 256, 80);
    picture->setPicture([](qreal dpr) { return art::ControlBackPicture(dpr); });
    m_controlPicture = picture;

    QWidget* cp = m_controlBack;
    auto make = [&](art::Glyph g, const char* name, const char* tip, int x, int y, int w) {
        auto* b = new ImageButton(g, QSize(w, 16), cp);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(QString::fromUtf8(tip));
        b->move(x, y);
        b->setLook(ButtonLook::Disabled);
        SetHint(b, MiniHint::Down11);
        return b;
    };
    m_ejectButton = make(art::Glyph::Eject, "BtnEject", "ｲｼﾞｪｸﾄ", 6, 4, 32);
    m_stopButton = make(art::Glyph::Stop, "BtnStop", "停止", 38, 4, 32);
    m_playButton = make(art::Glyph::Play, "BtnPlay", "再生", 70, 4, 32);
    m_pauseButton = make(art::Glyph::Pause, "BtnPause", "一時停止", 102, 4, 32);
    m_prevButton = make(art::Glyph::Prev, "BtnPrev", "前の曲へ", 134, 4, 32);
    m_nextButton = make(art::Glyph::Next, "BtnNext", "次の曲へ", 166, 4, 32);
    m_repeatButton = make(art::Glyph::Repeat, "BtnRepeat", "ﾘﾋﾟｰﾄ", 202, 4, 48);
    m_pointInButton = make(art::Glyph::In, "BtnIn", "In", 6, 23, 32);
    m_pointOutButton = make(art::Glyph::Out, "BtnOut", "Out", 218, 23, 32);
    m_backButton = make(art::Glyph::Back, "BtnBack", "戻る", 6, 39, 32);
    m_stepButton = make(art::Glyph::Step, "BtnStep", "進む", 218, 39, 32);
    m_ejectButton->setLook(ButtonLook::Normal);

    m_pointMarks = new PointMarkStrip(cp);
    m_pointMarks->setObjectName(QStringLiteral("ImgPoints"));
    m_pointMarks->move(38, 23);
    SetHint(m_pointMarks, MiniHint::Hidden);

    m_positionBar = new PositionBar(cp);
    m_positionBar->setObjectName(QStringLiteral("PnlIndiBack"));
    m_positionBar->move(38, 39);
    m_positionBar->setMarker(0, MarkerLook::Disabled);
    m_positionBar->lower();
    m_controlPicture->lower();
    SetHint(m_positionBar, MiniHint::Hidden);

    m_stripArea = new StripArea(cp);
    m_stripArea->setObjectName(QStringLiteral("PnlStrip"));
    m_stripArea->move(6, 58);
    m_stripArea->setAnimationEnabled(m_state.colorDepth > 8);
    SetHint(m_stripArea, MiniHint::Down12);

    // Mini mode only: the title strip and the two mini panels between the
    // buttons, where the point marks and the position bar were.
    m_miniTitleBar = new MiniTitleBar(cp);
    m_miniTitleBar->setObjectName(QStringLiteral("ImgMiniBackOn"));
    m_miniTitleBar->move(0, 0);
    m_miniTitleBar->setCaption(windowTitle());
    m_miniTitleBar->hide();
}

void PlayerWindow::BuildPanels(QWidget* top) {
    auto make = [&](QWidget* parent, const char* name, const char* text, Qt::Alignment align) {
        auto* p = new InfoPanel(align, parent);
        p->setObjectName(QString::fromLatin1(name));
        p->setText(QString::fromUtf8(text));
        return p;
    };
    m_timePanel = make(top, "PnlTime", "--：--", Qt::AlignHCenter);
    m_trackNoPanel = make(top, "PnlTrackNo", "Tr.--", Qt::AlignHCenter);
    m_modePanel = make(top, "PnlMode", "Normal", Qt::AlignHCenter);
    m_albumTitlePanel = make(top, "PnlCDTitle", "", Qt::AlignLeft);
    m_trackTitlePanel = make(top, "PnlMusicName", "", Qt::AlignLeft);
    m_artistPanel = make(top, "PnlArtist", "", Qt::AlignLeft);
    m_miniTitlePanel = make(m_controlBack, "PnlMiniTitle", "", Qt::AlignLeft);
    m_miniTrackPanel = make(m_controlBack, "PnlMiniMusic", "", Qt::AlignLeft);
    m_miniTitlePanel->setGeometry(38, 34, 180, 16);
    m_miniTrackPanel->setGeometry(38, 50, 180, 16);
    m_miniTitlePanel->hide();
    m_miniTrackPanel->hide();
    m_timePanel->setToolTip(FromSjis(TimeModeName(1)));
}

void PlayerWindow::BuildTrackList() {
    m_trackList = new QTreeWidget(m_central);
    m_trackList->setObjectName(QStringLiteral("LsvCDData"));
    m_trackList->setColumnCount(4);
    m_trackList->setHeaderLabels(
        {QStringLiteral("曲名"), QStringLiteral("Tr"), QStringLiteral("長さ"), QStringLiteral("ｻﾌﾞｱｰﾃｨｽﾄ/備考")});
    m_trackList->setRootIsDecorated(false);
    m_trackList->setUniformRowHeights(true);
    m_trackList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_trackList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_trackList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_trackList->setIconSize(QSize(16, 16));
    m_trackList->header()->setStretchLastSection(false);
    m_trackList->header()->setSectionsClickable(true);
    m_trackList->setFrameShape(QFrame::NoFrame);
    m_trackList->installEventFilter(this);
    m_trackList->viewport()->installEventFilter(this);
}

void PlayerWindow::Layout() {
    if (m_state.miniMode)
        return;
    const int w = std::max(m_central->width(), kPanelX + 120);
    m_top->setGeometry(0, 0, m_central->width(), kTopHeight);
    m_controlBack->setGeometry(QRect(kControlOrigin, QSize(256, 80)));
    const int right = w - 8;
    const int modeX = kPanelX + 156;
    m_timePanel->setGeometry(kPanelX, 8, 88, 22);
    m_trackNoPanel->setGeometry(kPanelX + 92, 8, 60, 22);
    m_modePanel->setGeometry(modeX, 8, right - modeX, 22);
    m_albumTitlePanel->setGeometry(kPanelX, 34, right - kPanelX, 18);
    m_trackTitlePanel->setGeometry(kPanelX, 52, right - kPanelX, 18);
    m_artistPanel->setGeometry(kPanelX, 70, right - kPanelX, 18);
    m_trackList->setGeometry(0, kTopHeight, m_central->width(), std::max(0, m_central->height() - kTopHeight));
}

void PlayerWindow::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    Layout();
}

// The eight border images around and between the panels carry the
// background pattern, tiled from each image's origin.
void PlayerWindow::PaintBackground(QWidget* top) {
    QPainter p(top);
    p.fillRect(top->rect(), PlainBackground()); // behind the panels' rounded corners
    if (!m_tile.isNull() && m_tile.devicePixelRatio() != top->devicePixelRatioF())
        LoadBackPattern();
    const int w = top->width();
    const int right = std::max(w - 8, kPanelX + 120);
    const std::array<QRect, 8> borders{{
        QRect(0, 0, w, 8), // ImgBkTP0: along the top
        QRect(264, 8, 8, 80), // ImgBkTP1: between control panel and panels
        QRect(kPanelX, 30, right - kPanelX, 4), // ImgBkTP2: under the time row
        QRect(kPanelX + 88, 8, 4, 22), // ImgBkTP4: between time and track number
        QRect(kPanelX + 152, 8, 4, 22), // ImgBkTP5: between track number and mode
        QRect(0, 8, 8, 80), // ImgBkLeft
        QRect(right, 8, w - right, 80), // ImgBkRight
        QRect(0, 88, w, 8), // ImgBkBottom
    }};
    for (const QRect& r : borders) {
        if (r.isEmpty())
            continue;
        if (m_tile.isNull()) {
            p.fillRect(r, PlainBackground());
            continue;
        }
        p.save();
        p.setClipRect(r);
        const int tile = art::kBackTileSize;
        for (int ty = 0; ty <= r.height() / tile; ++ty)
            for (int tx = 0; tx <= r.width() / tile; ++tx)
                p.drawPixmap(r.left() + tx * tile, r.top() + ty * tile, m_tile);
        p.restore();
    }
}

void PlayerWindow::LoadBackPattern() {
    const int n = m_state.settings.option.BackPattern;
    if (m_state.colorDepth > 8 && n >= 1 && n <= 4)
        m_tile = art::BackTile(n, m_top->devicePixelRatioF());
    else
        m_tile = QPixmap();
    m_stripArea->setAnimationEnabled(m_state.colorDepth > 8);
    m_top->update();
}

void PlayerWindow::ApplyDisplaySettings() {
    ApplyFonts();
    LoadBackPattern();
    update();
}

void PlayerWindow::ApplyFonts() {
    const OptionSettings& o = m_state.settings.option;
    const QFont title = FontFromSetting(o.TitleFontName, o.TitleFontSize, o.TitleBold, o.TitleItalic);
    const QColor titleColour = ColorFromSetting(o.TitleFontColor, palette());
    for (InfoPanel* p : {m_timePanel, m_trackNoPanel, m_modePanel, m_albumTitlePanel, m_trackTitlePanel, m_artistPanel,
                         m_miniTitlePanel, m_miniTrackPanel})
        p->setTitleFont(title, titleColour);
    m_trackList->setFont(FontFromSetting(o.ListFontName, o.ListFontSize, o.ListBold, o.ListItalic));
    QPalette pal = m_trackList->palette();
    const QColor text = ColorFromSetting(o.ListFontColor, palette());
    pal.setColor(QPalette::Base, Qt::black);
    pal.setColor(QPalette::AlternateBase, Qt::black);
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::Highlight, QColor(0x24, 0x3c, 0x70));
    pal.setColor(QPalette::HighlightedText, text.lighter(130));
    m_trackList->setPalette(pal);
    // The header in the panel's colours, so the black list does not sit
    // under a light bar.
    QPalette head = m_trackList->header()->palette();
    head.setColor(QPalette::Button, QColor(0x2c, 0x31, 0x3c));
    head.setColor(QPalette::Window, QColor(0x2c, 0x31, 0x3c));
    head.setColor(QPalette::ButtonText, QColor(0xd8, 0xdc, 0xe4));
    head.setColor(QPalette::WindowText, QColor(0xd8, 0xdc, 0xe4));
    m_trackList->header()->setPalette(head);
}

// ---- PlayerView ---------------------------------------------------------------

ScreenInfo PlayerWindow::Screen() const {
    ScreenInfo s;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        s.width = screen->geometry().width();
        s.height = screen->geometry().height();
        s.colorDepth = screen->depth();
    }
    return s;
}

void PlayerWindow::SetClientHeight(int height) {
    resize(width(), height);
    m_central->resize(width(), height); // before the layout catches up
    Layout();
}

int PlayerWindow::ClientHeight() const { return m_central->height() > 0 ? m_central->height() : height(); }
int PlayerWindow::ClientWidth() const { return m_central->width() > 0 ? m_central->width() : width(); }

void PlayerWindow::MoveTo(WindowPosition p) { move(p.left, p.top); }

WindowPosition PlayerWindow::Position() const { return {y(), x()}; }

void PlayerWindow::SetTimeHint(const SjisText& text) { m_timePanel->setToolTip(FromSjis(text)); }

void PlayerWindow::BuildControlTables() {
    m_stripArea->setStripsEnabled(false);
    m_stripArea->setSearchEnabled(false);
    PointMarks off;
    off.fill(PointMark::Disabled);
    m_pointMarks->setMarks(off);
    m_positionBar->setMarker(0, MarkerLook::Disabled);
    LoadBackPattern();
    // The strip animation of the program folder, when it is one we can play.
    AviAnimation frames;
    const QString avi = QString::fromStdString(m_state.ProgramFolder) + QStringLiteral("menu.avi");
    if (m_state.colorDepth > 8 && !m_state.ProgramFolder.empty() && QFileInfo::exists(avi))
        frames = LoadAviFrames(avi);
    m_stripArea->setAnimationFrames(std::move(frames));
}

void PlayerWindow::ShowDeviceUnavailable() {
    m_albumTitlePanel->setText(QStringLiteral("ﾃﾞﾊﾞｲｽにｱｸｾｽできません"));
    m_miniTitlePanel->setText(m_albumTitlePanel->text());
    // Button and menu entry share one state, which every later refresh of
    // the menus keeps.
    m_ejectButton->setLook(ButtonLook::Disabled);
    SetCommandEnabled(PlayerCommand::Eject, false);
}

void PlayerWindow::ApplyColumnWidths(const std::array<int32_t, 4>& widths) {
    for (int i = 0; i < 4; ++i)
        m_trackList->setColumnWidth(i, std::max(0, int(widths[std::size_t(i)])));
}

std::array<int32_t, 4> PlayerWindow::ColumnWidths() const {
    std::array<int32_t, 4> w{};
    for (int i = 0; i < 4; ++i)
        w[std::size_t(i)] = m_trackList->columnWidth(i);
    return w;
}

void PlayerWindow::StartTimer(int intervalMs) {
    m_firstTick = true;
    m_timers->StartBar(intervalMs);
}

void PlayerWindow::CloseSecondaryWindows() {
    // Every other open window of the program (property windows, list and
    // result windows, search dialog, editor, lyrics) closes with the player;
    // the message form stays, hidden, until the program ends.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == this || !w->isVisible() || w->inherits("dm::MessageDialog"))
            continue;
        w->close();
    }
}


} // namespace dm
