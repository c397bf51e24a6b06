// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/ui/player_window.h"

#include "config/settings_file.h"
#include "core/sjis.h"
#include "desktop/ui/japanese_fonts.h"
#include "media/ui/avi_frames.h"
#include "player/engine/display_math.h"
#include "desktop/ui/qt_sjis.h"
#include "player/ui/art/player_art.h"
#include "player/ui/player_tray.h"
#include "player/ui/player_window_display.h"
#include "player/ui/qt_player_timers.h"
#include "player/ui/widgets/banner_menu.h"
#include "player/ui/widgets/control_panel.h"
#include "player/ui/widgets/image_button.h"
#include "player/ui/widgets/info_panel.h"
#include "player/ui/widgets/mini_title_bar.h"
#include "player/ui/widgets/picture_widget.h"
#include "player/ui/widgets/player_track_list.h"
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

#include <array>

namespace dm {
namespace {

constexpr int kClientWidth = 568;
constexpr int kTopHeight = 96;
constexpr int kPanelX = 272; // information panels start here
constexpr QPoint kControlOrigin(8, 8);

QColor PlainBackground() { return QColor(0x1a, 0x1d, 0x24); }

} // namespace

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

    m_controls = new ControlPanel(m_top, m_state.colorDepth > 8, windowTitle());
    BuildPanels(m_top);
    m_trackList = new PlayerTrackList(m_central);
    m_trackList->installEventFilter(this);

    m_barTimer = new QTimer(this);
    m_barTimer->setObjectName(QStringLiteral("TmrBar"));
    m_stepTimer = new QTimer(this);
    m_stepTimer->setObjectName(QStringLiteral("TmrStep"));
    m_timers = new QtPlayerTimers(*m_barTimer, *m_stepTimer);
    connect(m_barTimer, &QTimer::timeout, this, &PlayerWindow::TmrBarTimer);

    m_tray = new PlayerTray(this);
    m_display = std::make_unique<PlayerWindowDisplay>(*this,
                                                      PlayerWindowDisplay::Panels{m_timePanel, m_trackNoPanel,
                                                                                  m_modePanel, m_albumTitlePanel,
                                                                                  m_trackTitlePanel, m_artistPanel},
                                                      *m_controls, *m_trackList, *m_tray);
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
    m_timePanel->setToolTip(FromSjis(TimeModeName(1)));
}

void PlayerWindow::Layout() {
    if (m_state.miniMode)
        return;
    const int w = std::max(m_central->width(), kPanelX + 120);
    m_top->setGeometry(0, 0, m_central->width(), kTopHeight);
    m_controls->setGeometry(QRect(kControlOrigin, QSize(256, 80)));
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
    m_controls->stripArea()->setAnimationEnabled(m_state.colorDepth > 8);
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
                         m_controls->miniTitlePanel(), m_controls->miniTrackPanel()})
        p->setTitleFont(title, titleColour);
    m_trackList->ApplyFont(o, palette());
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
    StripArea* strips = m_controls->stripArea();
    strips->setStripsEnabled(false);
    strips->setSearchEnabled(false);
    PointMarks off;
    off.fill(PointMark::Disabled);
    m_controls->pointMarks()->setMarks(off);
    m_controls->positionBar()->setMarker(0, MarkerLook::Disabled);
    LoadBackPattern();
    // The strip animation of the program folder, when it is one we can play.
    AviAnimation frames;
    const QString avi = QString::fromStdString(m_state.ProgramFolder) + QStringLiteral("menu.avi");
    if (m_state.colorDepth > 8 && !m_state.ProgramFolder.empty() && QFileInfo::exists(avi))
        frames = LoadAviFrames(avi);
    strips->setAnimationFrames(std::move(frames));
}

void PlayerWindow::ShowDeviceUnavailable() {
    m_albumTitlePanel->setText(QStringLiteral("ﾃﾞﾊﾞｲｽにｱｸｾｽできません"));
    m_controls->miniTitlePanel()->setText(m_albumTitlePanel->text());
    // Button and menu entry share one state, which every later refresh of
    // the menus keeps.
    m_controls->button(PlayerButton::Eject)->setLook(ButtonLook::Disabled);
    SetCommandEnabled(PlayerCommand::Eject, false);
}

void PlayerWindow::ApplyColumnWidths(const std::array<int32_t, 4>& widths) { m_trackList->ApplyColumnWidths(widths); }

std::array<int32_t, 4> PlayerWindow::ColumnWidths() const { return m_trackList->ColumnWidths(); }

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

// ---- what the window shows ----------------------------------------------------------

PlayerDisplay& PlayerWindow::display() { return *m_display; }

ImageButton* PlayerWindow::button(PlayerButton b) const { return m_controls->button(b); }

QAction* PlayerWindow::commandAction(PlayerCommand c) const {
    auto it = m_commands.find(c);
    return it == m_commands.end() ? nullptr : it->second;
}

void PlayerWindow::SetCommandEnabled(PlayerCommand command, bool enabled) {
    m_engineEnabled[command] = enabled;
    ApplyMenuStates();
}

std::string PlayerWindow::shownAlbumTitle() const { return ToSjis(m_albumTitlePanel->text()); }

std::string PlayerWindow::shownArtist() const { return ToSjis(m_artistPanel->text()); }

std::vector<TrackRow> PlayerWindow::shownTrackRows() const { return m_trackList->ShownRows(); }

QRect PlayerWindow::displayPanelsArea() const {
    const QWidget* first = m_state.miniMode ? static_cast<QWidget*>(m_controls->miniTitlePanel()) : m_timePanel;
    const QWidget* last = m_state.miniMode ? static_cast<QWidget*>(m_controls->miniTrackPanel()) : m_artistPanel;
    return QRect(first->mapTo(this, QPoint(0, 0)), last->mapTo(this, last->rect().bottomRight()));
}

// ---- mini mode: the 256 x 92 window of the control panel alone, with its
// title strip; and back.

void PlayerWindow::ShowMiniMode(bool on) {
    if (on == m_state.miniMode)
        return;
    const bool wasVisible = isVisible();
    // Hiding takes the activation away; the window the user just used
    // stays the active one, and its strip shows it at once.
    const bool wasActive = isActiveWindow();
    const ScreenInfo si = Screen();
    const ScreenSize screen{si.width, si.height};
    MiniPositions positions{m_state.settings.mainPosition, m_state.settings.miniPosition};
    hide();
    const std::initializer_list<QWidget*> normalOnly = {
        m_timePanel, m_trackNoPanel, m_modePanel, m_albumTitlePanel, m_trackTitlePanel, m_artistPanel, m_trackList};
    if (on) {
        m_savedState = windowState();
        m_savedWidth = ClientWidth();
        m_savedHeight = ClientHeight();
        const WindowPosition target = SwitchPositions(positions, true, Position(), screen);
        for (QWidget* w : normalOnly)
            w->hide();
        m_controls->ShowMini(true, wasActive, m_albumTitlePanel->text());
        m_top->setGeometry(0, 0, kMiniWidth, kMiniHeight);
        m_central->resize(kMiniWidth, kMiniHeight);
        m_state.miniMode = true;
        setWindowFlag(Qt::FramelessWindowHint, true);
        setFixedSize(kMiniWidth, kMiniHeight);
        MoveTo(target);
    } else {
        const WindowPosition target = SwitchPositions(positions, false, Position(), screen);
        m_controls->ShowMini(false, wasActive, {});
        for (QWidget* w : normalOnly)
            w->show();
        m_state.miniMode = false;
        setWindowFlag(Qt::FramelessWindowHint, false);
        setMinimumSize(kPlayerMinWidth, kPlayerMinHeight);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        const QSize client(m_savedWidth > 0 ? m_savedWidth : 568,
                           m_savedHeight > 0 ? m_savedHeight : m_state.normalClientHeight);
        resize(client);
        m_central->resize(client);
        MoveTo(target);
        setWindowState(m_savedState);
        Layout();
    }
    m_state.settings.mainPosition = positions.normal;
    m_state.settings.miniPosition = positions.mini;
    if (wasVisible)
        show();
    if (wasVisible && wasActive)
        activateWindow();
}

} // namespace dm
