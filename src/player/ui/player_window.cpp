// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/ui/player_window.h"

#include "config/settings_file.h"
#include "core/sjis.h"
#include "desktop/message_box.h"
#include "desktop/ui/japanese_fonts.h"
#include "desktop/ui/qt_sjis.h"
#include "media/ui/avi_frames.h"
#include "player/engine/display_math.h"
#include "player/engine/player_engine.h"
#include "player/ui/about_dialog.h"
#include "player/ui/art/tray_art.h"
#include "player/ui/player_tray.h"
#include "player/ui/player_window_display.h"
#include "player/ui/qt_player_timers.h"
#include "player/ui/widgets/banner_menu.h"
#include "player/ui/widgets/control_panel.h"
#include "player/ui/widgets/image_button.h"
#include "player/ui/widgets/info_panel.h"
#include "player/ui/widgets/mini_title_bar.h"
#include "player/ui/widgets/player_track_list.h"
#include "player/ui/widgets/point_mark_strip.h"
#include "player/ui/widgets/position_bar.h"
#include "player/ui/widgets/strip_area.h"
#include "player/ui/widgets/top_area.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include <array>

namespace dm {
namespace {

// The player's main window: it builds the panels, the control panel, the track list and the tray
// icon, and ties them to the engine. User input arrives as widget signals, strip actions or Alt
// keys and is mostly handed to PlayerEngine, while output comes back through PlayerWindowDisplay,
// which writes to the same widgets. The flag m_state.miniMode decides which of two layouts is in
// force: Layout handles the normal one and ShowMiniMode sets up the mini one. AttachEngine
// supplies the engine after construction, so the window also has to work without one.
constexpr int kClientWidth = 568;
constexpr int kTopHeight = TopArea::kHeight;
constexpr int kPanelX = TopArea::kPanelX;
constexpr QPoint kControlOrigin(8, 8);

} // namespace

// The order matters: the panels, controls, list and tray must exist before m_display takes them,
// and before the connect functions, ApplyFonts and LoadBackPattern use them. Layout comes last,
// when the sizes are set.
PlayerWindow::PlayerWindow(ProgramState& state, MessageBox& msg, PlayerWindowHooks hooks, QWidget* parent)
    : QMainWindow(parent), m_state(state), m_msg(msg), m_hooks(std::move(hooks)) {
    setObjectName(QStringLiteral("FrmCD_Player"));
    setWindowTitle(QStringLiteral("ディスクマインドプレーヤー"));
    setWindowIcon(art::ProgramIcon());

    m_central = new QWidget(this);
    setCentralWidget(m_central);
    m_top = new TopArea(m_central);

    m_controls = new ControlPanel(m_top, m_state.colorDepth > 8, windowTitle());
    BuildPanels(m_top);
    m_trackList = new PlayerTrackList(m_central);
    // The list takes the key presses while it has the focus, so the window watches them to keep
    // the Alt keys working there.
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
    ConnectDisplays();
    ApplyFonts();
    LoadBackPattern();
    setMinimumSize(kPlayerMinWidth, kPlayerMinHeight);
    resize(kClientWidth, 343);
    // The window has not been shown yet, so its own layout has not sized the central widget.
    // Layout reads that size and needs it set by hand.
    m_central->resize(kClientWidth, 343);
    Layout();
}

PlayerWindow::~PlayerWindow() {
    // The override cursor belongs to the whole application and would outlive the window, so one
    // still set is taken back here.
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    // Deleted in the destructor body, while the two child timers it was built on still exist;
    // QObject destroys those later.
    delete m_timers;
}

void PlayerWindow::BuildPanels(QWidget* top) {
    // Object names are plain ASCII, but the texts are UTF-8: the time placeholder contains a
    // full-width colon.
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
    // In mini mode ShowMiniMode has placed everything itself, and the normal geometry would undo
    // that.
    if (m_state.miniMode)
        return;
    // The floor keeps the title panels at least 112 pixels wide, 120 less the right margin of 8,
    // however narrow the central widget is.
    const int w = std::max(m_central->width(), kPanelX + 120);
    m_top->setGeometry(0, 0, m_central->width(), kTopHeight);
    m_controls->setGeometry(QRect(kControlOrigin, QSize(256, 80)));
    const int right = w - 8;
    // Follows from the panels before it: 88 for the time, a gap of 4, 60 for the track number and
    // another gap of 4 make 156. Change one of them and this must change too.
    const int modeX = kPanelX + 156;
    m_timePanel->setGeometry(kPanelX, 8, 88, 22);
    m_trackNoPanel->setGeometry(kPanelX + 92, 8, 60, 22);
    m_modePanel->setGeometry(modeX, 8, right - modeX, 22);
    // The three title rows are 18 high and start 18 apart, at 34, 52 and 70, so they touch without
    // overlapping.
    m_albumTitlePanel->setGeometry(kPanelX, 34, right - kPanelX, 18);
    m_trackTitlePanel->setGeometry(kPanelX, 52, right - kPanelX, 18);
    m_artistPanel->setGeometry(kPanelX, 70, right - kPanelX, 18);
    // The list takes what is left below the top area; the lower bound stops the height from going
    // negative in a very low window.
    m_trackList->setGeometry(0, kTopHeight, m_central->width(), std::max(0, m_central->height() - kTopHeight));
}

void PlayerWindow::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    Layout();
}

void PlayerWindow::LoadBackPattern() {
    // A screen of 8 bits or less gets pattern 0 whatever the setting says, and no strip animation.
    // With 24 bits the chosen pattern number is passed on unchanged.
    m_top->SetPattern(m_state.colorDepth > 8 ? m_state.settings.option.BackPattern : 0);
    m_controls->Strips()->SetAnimationEnabled(m_state.colorDepth > 8);
}

bool PlayerWindow::BackPatternShown() const { return m_top->PatternShown(); }

void PlayerWindow::ApplyDisplaySettings() {
    ApplyFonts();
    LoadBackPattern();
    update();
}

void PlayerWindow::ApplyFonts() {
    const OptionSettings& o = m_state.settings.option;
    const QFont title = FontFromSetting(o.TitleFontName, o.TitleFontSize, o.TitleBold, o.TitleItalic);
    const QColor titleColour = ColorFromSetting(o.TitleFontColor, palette());
    // The two mini panels are styled along with the normal ones although only one set is in use at
    // a time, so a switch of mode needs no font work.
    for (InfoPanel* p : {m_timePanel, m_trackNoPanel, m_modePanel, m_albumTitlePanel, m_trackTitlePanel, m_artistPanel,
                         m_controls->MiniTitle(), m_controls->MiniTrack()})
        p->SetTitleFont(title, titleColour);
    m_trackList->ApplyFont(o, palette());
}

// ---- PlayerView ---------------------------------------------------------------

ScreenInfo PlayerWindow::Screen() const {
    ScreenInfo s;
    // Without a primary screen the defaults of ScreenInfo are returned.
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

// Falls back to the size of the window itself while the central widget has no height yet.
int PlayerWindow::ClientHeight() const { return m_central->height() > 0 ? m_central->height() : height(); }
int PlayerWindow::ClientWidth() const { return m_central->width() > 0 ? m_central->width() : width(); }

void PlayerWindow::MoveTo(WindowPosition p) { move(p.left, p.top); }

// The top comes first in WindowPosition. Both members are plain numbers, so swapping them would
// compile without complaint. x and y include the window frame, as move does, so a stored position
// can be given back to MoveTo.
WindowPosition PlayerWindow::Position() const { return {y(), x()}; }

void PlayerWindow::SetTimeHint(const SjisText& text) { m_timePanel->setToolTip(FromSjis(text)); }

// Puts the control panel into its idle state: strips, search, point marks and position marker are
// all disabled until something enables them.
void PlayerWindow::BuildControlTables() {
    StripArea* strips = m_controls->Strips();
    strips->SetStripsEnabled(false);
    strips->SetSearchEnabled(false);
    PointMarks off;
    off.fill(PointMark::Disabled);
    m_controls->Marks()->SetMarks(off);
    m_controls->Bar()->SetMarker(0, MarkerLook::Disabled);
    LoadBackPattern();
    // The strip animation of the program folder, when it is one we can play.
    AviAnimation frames;
    // The name is appended directly, so ProgramFolder must end with a separator.
    const QString avi = QString::fromStdString(m_state.ProgramFolder) + QStringLiteral("menu.avi");
    if (m_state.colorDepth > 8 && !m_state.ProgramFolder.empty() && QFileInfo::exists(avi))
        frames = LoadAviFrames(avi);
    // Called in every case: without a usable file the empty set replaces any frames given earlier.
    strips->SetAnimationFrames(std::move(frames));
}

void PlayerWindow::ShowDeviceUnavailable() {
    m_albumTitlePanel->setText(QStringLiteral("ﾃﾞﾊﾞｲｽにｱｸｾｽできません"));
    // The mini title is a separate panel, so the message is copied for a player that is in mini
    // mode now.
    m_controls->MiniTitle()->setText(m_albumTitlePanel->text());
    // Button and menu entry share one state, which every later refresh of
    // the menus keeps.
    m_controls->Button(PlayerButton::Eject)->SetLook(ButtonLook::Disabled);
    SetCommandEnabled(PlayerCommand::Eject, false);
}

void PlayerWindow::ApplyColumnWidths(const std::array<int32_t, 4>& widths) { m_trackList->ApplyColumnWidths(widths); }

std::array<int32_t, 4> PlayerWindow::ColumnWidths() const { return m_trackList->ColumnWidths(); }

void PlayerWindow::StartTimer(int intervalMs) {
    // Starts the first-tick handling in TmrBarTimer afresh, which matters while no engine is
    // attached.
    m_firstTick = true;
    m_timers->StartBar(intervalMs);
}

void PlayerWindow::CloseSecondaryWindows() {
    // Every other open window of the program (property windows, list and
    // result windows, search dialog, editor, lyrics) closes with the player;
    // the message form stays, hidden, until the program ends.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // The message form is recognised by its class name as text, so renaming that class or its
        // namespace would make it close with the others.
        if (w == this || !w->isVisible() || w->inherits("dm::MessageDialog"))
            continue;
        w->close();
    }
}

// ---- what the window shows ----------------------------------------------------------

PlayerDisplay& PlayerWindow::Display() { return *m_display; }

ImageButton* PlayerWindow::Button(PlayerButton b) const { return m_controls->Button(b); }

QAction* PlayerWindow::CommandAction(PlayerCommand c) const {
    // Gives null for a command without a menu entry; callers have to check for it.
    auto it = m_commands.find(c);
    return it == m_commands.end() ? nullptr : it->second;
}

void PlayerWindow::SetCommandEnabled(PlayerCommand command, bool enabled) {
    // The state is remembered apart from the menu entry, because ApplyMenuStates works the entries
    // out again at other times too, such as on activation.
    m_engineEnabled[command] = enabled;
    ApplyMenuStates();
}

std::string PlayerWindow::ShownAlbumTitle() const { return ToSjis(m_albumTitlePanel->text()); }

std::string PlayerWindow::ShownArtist() const { return ToSjis(m_artistPanel->text()); }

std::vector<TrackRow> PlayerWindow::ShownTrackRows() const { return m_trackList->ShownRows(); }

QRect PlayerWindow::DisplayPanelsArea() const {
    // The area spans from the first panel's top left to the last one's bottom right, so the two
    // chosen must be the outermost of their layout. In normal mode they cover y 8 to 87 of the top
    // area.
    const QWidget* first = m_state.miniMode ? static_cast<QWidget*>(m_controls->MiniTitle()) : m_timePanel;
    const QWidget* last = m_state.miniMode ? static_cast<QWidget*>(m_controls->MiniTrack()) : m_artistPanel;
    return QRect(first->mapTo(this, QPoint(0, 0)), last->mapTo(this, last->rect().bottomRight()));
}

// ---- mini mode: the 256 x 92 window of the control panel alone, with its
// title strip; and back.

void PlayerWindow::ShowMiniMode(bool on) {
    // A repeated call must not go on: it would store the current position under the wrong mode and
    // overwrite the saved size.
    if (on == m_state.miniMode)
        return;
    const bool wasVisible = isVisible();
    // Hiding takes the activation away; the window the user just used
    // stays the active one, and its strip shows it at once.
    const bool wasActive = isActiveWindow();
    const ScreenInfo si = Screen();
    const ScreenSize screen{si.width, si.height};
    // A working copy: SwitchPositions changes both members, and they are written back to the
    // settings at the end.
    MiniPositions positions{m_state.settings.mainPosition, m_state.settings.miniPosition};
    // Hidden first, so that the user does not see the half-finished steps of the change.
    hide();
    const std::initializer_list<QWidget*> normalOnly = {
        m_timePanel, m_trackNoPanel, m_modePanel, m_albumTitlePanel, m_trackTitlePanel, m_artistPanel, m_trackList};
    if (on) {
        // State and size are taken before anything is resized; the way back restores them from
        // here.
        m_savedState = windowState();
        m_savedWidth = ClientWidth();
        m_savedHeight = ClientHeight();
        // Position is read while the window still stands where the user left it, before MoveTo
        // changes it.
        const WindowPosition target = SwitchPositions(positions, true, Position(), screen);
        for (QWidget* w : normalOnly)
            w->hide();
        m_controls->ShowMini(true, wasActive, m_albumTitlePanel->text());
        m_top->setGeometry(0, 0, kMiniWidth, kMiniHeight);
        m_central->resize(kMiniWidth, kMiniHeight);
        // Set before the size changes, so that a resize event from then on leaves the mini
        // geometry alone.
        m_state.miniMode = true;
        setWindowFlag(Qt::FramelessWindowHint, true);
        setFixedSize(kMiniWidth, kMiniHeight);
        MoveTo(target);
    } else {
        const WindowPosition target = SwitchPositions(positions, false, Position(), screen);
        m_controls->ShowMini(false, wasActive, {});
        for (QWidget* w : normalOnly)
            w->show();
        // Cleared before the resize and the final Layout, which would otherwise return without
        // placing anything.
        m_state.miniMode = false;
        setWindowFlag(Qt::FramelessWindowHint, false);
        // setFixedSize had set the minimum and the maximum to 256 x 92. Both must be lifted before
        // the resize, which would be held to the mini size otherwise.
        setMinimumSize(kPlayerMinWidth, kPlayerMinHeight);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // Without a saved size the default width of 568 and the remembered normal height are used.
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
    // Changing the frame flag leaves a window hidden, so it has to be shown again. One that was
    // hidden before, as in the tray, stays hidden and is left to the caller.
    if (wasVisible)
        show();
    if (wasVisible && wasActive)
        activateWindow();
}

// ---- the user's side: controls forwarded to the engine, the strips, the
// menus, the keys and the tray.


void PlayerWindow::AttachEngine(PlayerEngine* engine) {
    // The window keeps a plain pointer and does not delete the engine.
    m_engine = engine;
    // Drops the connection of an earlier call. Without this a second attach would run the step
    // tick twice for each timeout.
    disconnect(m_stepTimer, nullptr, this, nullptr);
    connect(m_stepTimer, &QTimer::timeout, this, [this] { Engine([](PlayerEngine& e) { e.StepTimerTick(); }); });
}

void PlayerWindow::TmrBarTimer() {
    // Play modes and the disc go on while a modal window waits for the user
    // (a message, the options, an editor's question); only what would ask
    // the user behind it waits until it is answered.
    if (m_engine) {
        // the engine sets the interval after its first tick
        m_engine->Tick(QApplication::activeModalWidget() != nullptr);
        return;
    }
    // Without an engine the timer has nothing to drive: the first tick slows it to 500 ms and
    // later ones do nothing.
    if (m_firstTick) {
        m_firstTick = false;
        m_barTimer->setInterval(500);
    }
}

// The control panel: buttons, marker, strips and the mini title strip.
void PlayerWindow::ConnectControls() {
    // Binds a button signal to an engine method without arguments. The signal is a template
    // parameter because clicked, pressed and released all pass through here, and the method
    // pointer is copied, since it is used long after this function has returned.
    auto onSignal = [this](ImageButton* b, auto signal, void (PlayerEngine::*command)()) {
        connect(b, signal, this, [this, command] { Engine([command](PlayerEngine& e) { (e.*command)(); }); });
    };
    using B = PlayerButton;
    const ControlPanel& c = *m_controls;
    onSignal(c.Button(B::Eject), &ImageButton::clicked, &PlayerEngine::EjectClick);
    onSignal(c.Button(B::Stop), &ImageButton::clicked, &PlayerEngine::StopClick);
    onSignal(c.Button(B::Play), &ImageButton::clicked, &PlayerEngine::PlayClick);
    onSignal(c.Button(B::Pause), &ImageButton::clicked, &PlayerEngine::PauseClick);
    onSignal(c.Button(B::Prev), &ImageButton::clicked, &PlayerEngine::PrevClick);
    onSignal(c.Button(B::Next), &ImageButton::clicked, &PlayerEngine::NextClick);
    // These five act on the press, not on the completed click. Repeat, Back and Step also report
    // the release below, so the engine can tell how long they are held; Back and Step share one
    // release handler.
    onSignal(c.Button(B::Repeat), &ImageButton::pressed, &PlayerEngine::RepeatPress);
    onSignal(c.Button(B::In), &ImageButton::pressed, &PlayerEngine::InClick);
    onSignal(c.Button(B::Out), &ImageButton::pressed, &PlayerEngine::OutClick);
    onSignal(c.Button(B::Back), &ImageButton::pressed, &PlayerEngine::BackPress);
    onSignal(c.Button(B::Step), &ImageButton::pressed, &PlayerEngine::StepPress);
    onSignal(c.Button(B::Repeat), &ImageButton::released, &PlayerEngine::RepeatRelease);
    onSignal(c.Button(B::Back), &ImageButton::released, &PlayerEngine::BackStepRelease);
    onSignal(c.Button(B::Step), &ImageButton::released, &PlayerEngine::BackStepRelease);

    PositionBar* bar = c.Bar();
    // A drag reaches the engine in three steps: press, any number of moves with the new x, and
    // release.
    connect(bar, &PositionBar::markerPressed, this, [this] { Engine([](PlayerEngine& e) { e.MarkerPress(); }); });
    connect(bar, &PositionBar::markerMoved, this, [this](int x) { Engine([x](PlayerEngine& e) { e.MarkerMove(x); }); });
    connect(bar, &PositionBar::markerReleased, this, [this] { Engine([](PlayerEngine& e) { e.MarkerRelease(); }); });

    connect(c.Strips(), &StripArea::actionTriggered, this, &PlayerWindow::StripAction);
    connect(c.Strips(), &StripArea::indicatorClicked, this,
            [this](int mode) { Engine([mode](PlayerEngine& e) { e.ModeIndicatorClick(PlayMode(mode)); }); });

    // Both title strip buttons act on the window itself. Close goes through closeEvent, so the
    // shutdown question is asked there as well.
    connect(c.TitleBar(), &MiniTitleBar::normalRequested, this, [this] { ShowMiniMode(false); });
    connect(c.TitleBar(), &MiniTitleBar::closeRequested, this, &QWidget::close);
}

// The time panel, the track list and the tray icon.
void PlayerWindow::ConnectDisplays() {
    connect(m_timePanel, &InfoPanel::clicked, this, [this](Qt::MouseButton button, Qt::KeyboardModifiers mods) {
        // A click with Shift, Ctrl or Alt held is ignored, as are buttons other than left and
        // right.
        if (mods & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
            return;
        if (button == Qt::LeftButton || button == Qt::RightButton) {
            const bool left = button == Qt::LeftButton;
            Engine([left](PlayerEngine& e) { e.TimePanelClick(left); });
        }
    });

    connect(m_trackList, &PlayerTrackList::rowClicked, this,
            [this](int row) { Engine([row](PlayerEngine& e) { e.ListClick(row); }); });
    connect(m_trackList, &PlayerTrackList::rowDoubleClicked, this,
            [this](int row) { Engine([row](PlayerEngine& e) { e.ListDoubleClick(row); }); });
    // A click beside the rows while none is selected selects the current one.
    connect(m_trackList, &PlayerTrackList::besideRowsClicked, this,
            [this] { Engine([](PlayerEngine& e) { e.ListClick(0); }); });
    connect(m_trackList, &PlayerTrackList::titleHeadingClicked, this, [this] {
        if (!m_engine)
            return;
        const PlayerState& s = m_engine->State();
        const int track = s.TrackOfRow(s.selectedRow);
        // Tracks count from 1 and the list from 0, so track 3 is CurrentTracks[2]. The range test
        // covers a row without a track and a list that has become shorter.
        if (track >= 1 && track <= int(s.CurrentTracks.size()))
            emit attachmentRequested(track, SjisText(s.CurrentTracks[std::size_t(track - 1)].Title.Str()));
    });

    // The control menu serves two places, here at the mouse and under its button on the menu
    // strip. The menus are looked up at the click, not when the signal is connected.
    connect(m_tray, &PlayerTray::leftClicked, this, [this] { m_controlMenu->popup(QCursor::pos()); });
    connect(m_tray, &PlayerTray::rightClicked, this, [this] { m_trayMenu->popup(QCursor::pos()); });
    // Passing the current mode brings the window back as it was hidden.
    connect(m_tray, &PlayerTray::doubleClicked, this, [this] { ShowFromTray(m_state.miniMode); });
}

// ---- strips --------------------------------------------------------------------

void PlayerWindow::StripAction(dm::StripAction action, int zoneLeft) {
    using A = dm::StripAction;
    switch (action) {
    case A::ToggleMini: ShowMiniMode(!m_state.miniMode); break;
    case A::Lookup: ServerLookupClick(); break;
    case A::Tray:
        // While the play mode is Thumb the tray button does nothing.
        if (m_state.player.playMode != PlayMode::Thumb)
            HideToTray();
        break;
    case A::MenuFile: OpenStripMenu(m_fileMenu, zoneLeft); break;
    case A::MenuPrint: OpenStripMenu(m_printMenu, zoneLeft); break;
    case A::MenuControl: OpenStripMenu(m_controlMenu, zoneLeft); break;
    case A::MenuOption: OpenStripMenu(m_optionMenu, zoneLeft); break;
    case A::MenuSearch: OpenStripMenu(m_searchMenu, zoneLeft); break;
    case A::MenuHelp: OpenStripMenu(m_helpMenu, zoneLeft); break;
    case A::SwitchLeft:
    case A::SwitchRight: m_controls->Strips()->SwitchBy(action); break;
    case A::None: break;
    default:
        // Only mode buttons get this far: ModePoint gives 3 and enters that mode, and a result of
        // 0 is dropped.
        if (const int mode = PlayModeOf(action))
            Engine([mode](PlayerEngine& e) { e.EnterMode(PlayMode(mode)); });
        break;
    }
}

void PlayerWindow::OpenStripMenu(QMenu* menu, int zoneLeft) {
    // zoneLeft is in strip coordinates, so the menu opens flush with its button and just below the
    // strip: Print starts at 67.
    menu->popup(m_controls->Strips()->mapToGlobal(QPoint(zoneLeft, m_controls->Strips()->height())));
}

void PlayerWindow::ServerLookupClick() {
    // The engine receives a callback that repaints the window at once, without waiting for the
    // event loop.
    Engine([this](PlayerEngine& e) { e.LookUpOnServer([this] { repaint(); }); });
}

// ---- keys ------------------------------------------------------------------------

bool PlayerWindow::HandleAltKey(QKeyEvent* e) {
    // An exact comparison: Alt together with Shift or Ctrl is not taken and goes on to the normal
    // handling.
    if (e->modifiers() != Qt::AltModifier)
        return false;
    const dm::StripAction a = AltKeyAction(m_controls->Strips()->CurrentStrip(), e->key());
    if (a == dm::StripAction::None)
        return false;
    if (a == dm::StripAction::SwitchLeft || a == dm::StripAction::SwitchRight) {
        m_controls->Strips()->SwitchBy(a);
    } else if (const auto zone = ZoneOf(m_controls->Strips()->CurrentStrip(), a)) {
        // Takes the same path as a click on the button. Alt+P on the menu strip finds the zone 67
        // to 84 and opens the print menu at 67.
        StripAction(a, zone->left);
    }
    return true;
}

void PlayerWindow::keyPressEvent(QKeyEvent* e) {
    if (HandleAltKey(e))
        return;
    QMainWindow::keyPressEvent(e);
}

bool PlayerWindow::eventFilter(QObject* watched, QEvent* e) {
    // Returning true keeps the key from the list, which could otherwise use Alt+Down to move its
    // selection as well.
    if (watched == m_trackList && e->type() == QEvent::KeyPress && HandleAltKey(static_cast<QKeyEvent*>(e)))
        return true;
    return QMainWindow::eventFilter(watched, e);
}

// ---- activation and closing -------------------------------------------------------------

void PlayerWindow::ApplyActivation(bool active) {
    if (m_state.miniMode)
        m_controls->TitleBar()->SetActive(active);
    // Losing the activation changes only the mini title strip; the list, menus and top area are
    // refreshed when it returns.
    if (active) {
        m_trackList->viewport()->update();
        ApplyMenuStates();
        m_top->update();
    }
}

void PlayerWindow::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() != QEvent::ActivationChange)
        return;
    ApplyActivation(isActiveWindow());
}

// Qt calls this when something connects to one of the window's signals, and the menu states are
// worked out again at that moment.
void PlayerWindow::connectNotify(const QMetaMethod& signal) {
    QMainWindow::connectNotify(signal);
    ApplyMenuStates();
}

void PlayerWindow::closeEvent(QCloseEvent* e) {
    // Asked before anything is stopped, so a refusal leaves the player running untouched. Without
    // a hook the window simply closes.
    if (m_hooks.closeQuery && !m_hooks.closeQuery()) {
        e->ignore();
        return;
    }
    // Both timers stop first, so that no further tick reaches the engine while the window goes
    // away.
    m_barTimer->stop();
    m_stepTimer->stop();
    m_controls->Strips()->FinishSwitch();
    m_tray->Hide();
    e->accept();
}

// ---- tray --------------------------------------------------------------------------------

void PlayerWindow::HideToTray() {
    if (!m_tray->Available()) {
        // No tray on this desktop: a hidden window could never come back.
        showMinimized();
        return;
    }
    // The icon appears before the window goes, so there is a way back at every moment.
    m_tray->Show();
    hide();
}

void PlayerWindow::ShowFromTray(bool mini) {
    m_tray->Hide();
    // The mode changes while the window is still hidden. ShowMiniMode then does not show it, and
    // the calls below do so once, in the final layout.
    if (mini != m_state.miniMode)
        ShowMiniMode(mini);
    show();
    raise();
    activateWindow();
}

// ---- help menu ------------------------------------------------------------------------

void PlayerWindow::PopHelpContentsClick() {
    if (m_hooks.helpFile.empty())
        return;
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(m_hooks.helpFile))))
        m_msg.MsgBox(Sjis("ヘルプを表示できませんでした。"),
                     Sjis("ページを開くプログラム（xdg-open）が見つからないか、起動できません。"), "", mkWarning,
                     MsgButtons::OkCancel);
}

void PlayerWindow::PopVolumeClick() {
    // A missing hook counts as a failed start, so the user gets the message instead of silence.
    const bool started = m_hooks.openVolume ? m_hooks.openVolume() : false;
    if (started)
        return;
    // Only the text of the message depends on this; nothing is started from here.
    const std::string tried = m_hooks.volumeCommands.empty() ? "pavucontrol" : m_hooks.volumeCommands;
    m_msg.MsgBox(Sjis("ボリュームコントロールを起動できませんでした。"), Sjis("試したコマンド：") + Sjis(tried), "",
                 mkWarning, MsgButtons::OkCancel);
}

void PlayerWindow::PopHelpVersionClick() {
    AboutDialog title(m_state.ProgramFolder, this);
    title.exec();
}

void PlayerWindow::PopHelpHomePageClick() {
    // Returns silently while NetBusy is set.
    if (m_state.NetBusy)
        return;
    // A sound thumbnail is being made.
    if (m_state.player.playMode == PlayMode::Thumb) {
        m_msg.MsgBox(Sjis("ＳＯＵＮＤサムネイル作成中はホームページへ接続できません。"),
                     Sjis("作成終了までお待ち下さい。"), "", mkWarning, MsgButtons::OkCancel);
        return;
    }
    if (m_msg.MsgBox(Sjis("「ディスクマインド」ホームページへ接続します。"), "", "", mkConfirm, MsgButtons::OkCancel) !=
        MsgAnswer::Ok)
        return;
    // The answered question may have left its area unpainted, and opening the page can block, so
    // the window is redrawn first.
    repaint();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A hook replaces the desktop's handler completely: when it fails, the handler is not tried as
    // well.
    const bool opened = m_hooks.openWebPage
        ? m_hooks.openWebPage(m_hooks.homePageAddress)
        : QDesktopServices::openUrl(QUrl(QString::fromStdString(m_hooks.homePageAddress)));
    // Restored before the message below, so that the user does not answer it under a wait cursor.
    QApplication::restoreOverrideCursor();
    if (!opened)
        m_msg.MsgBox(Sjis("ホームページを開けませんでした。"), m_hooks.homePageAddress, "", mkWarning,
                     MsgButtons::OkCancel);
}

void PlayerWindow::PopHelpMailClick() {
    // The hook gets the bare address; the mailto: prefix is added only for the desktop's handler,
    // which needs a full URL.
    const bool opened = m_hooks.sendMailTo
        ? m_hooks.sendMailTo(m_hooks.mailAddress)
        : QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + QString::fromStdString(m_hooks.mailAddress)));
    if (!opened)
        m_msg.MsgBox(Sjis("メールソフトを起動できませんでした。"), m_hooks.mailAddress, "", mkWarning,
                     MsgButtons::OkCancel);
}

} // namespace dm
