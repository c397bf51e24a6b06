// SPDX-License-Identifier: GPL-3.0-or-later
// The user's side of the player window: controls forwarded to the engine,
// the strips, the menus, the keys and the tray.
#include "player/ui/player_window.h"

#include "core/sjis.h"
#include "desktop/message_box.h"
#include "online/server_lookup.h"
#include "player/engine/player_engine.h"
#include "player/ui/about_dialog.h"
#include "player/ui/player_tray.h"
#include "player/ui/widgets/banner_menu.h"
#include "player/ui/widgets/control_panel.h"
#include "player/ui/widgets/image_button.h"
#include "player/ui/widgets/info_panel.h"
#include "player/ui/widgets/mini_title_bar.h"
#include "player/ui/widgets/player_track_list.h"
#include "player/ui/widgets/position_bar.h"
#include "player/ui/widgets/strip_area.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QTimer>
#include <QUrl>

namespace dm {

// Turns what the user does with the controls, strips, keys and tray into engine calls, menus or
// window changes. ConnectControls wires the widgets; its handlers pass a small callable to
// Engine(), while strip zones and Alt keys meet in StripAction. AttachEngine sets the engine and
// the lookup, and code here that uses those pointers directly tests them for null first. Ticks are
// kept away from a running lookup by TimerBusy and from open boxes by the modal check in
// TmrBarTimer.
void PlayerWindow::AttachEngine(PlayerEngine* engine, ServerLookup* lookup) {
    m_engine = engine;
    m_lookup = lookup;
    // Drops the connection of an earlier call; without this a second AttachEngine would leave two,
    // and each timeout would run StepTimerTick twice.
    disconnect(m_stepTimer, nullptr, this, nullptr);
    connect(m_stepTimer, &QTimer::timeout, this, [this] { Engine([](PlayerEngine& e) { e.StepTimerTick(); }); });
}

// With an engine attached the tick goes to it. Without one, the first tick only puts the interval
// to 500 ms, and m_firstTick keeps later ticks from setting it again.
void PlayerWindow::TmrBarTimer() {
    // While a modal box waits for the user (a message, the chooser, an
    // editor's question) the tick waits too: nothing of the player may
    // act, or ask, behind it.
    if (QApplication::activeModalWidget())
        return;
    if (m_engine) {
        m_engine->Tick(); // the engine sets the interval after its first tick
        return;
    }
    if (m_firstTick) {
        m_firstTick = false;
        m_barTimer->setInterval(500);
    }
}

void PlayerWindow::ConnectControls() {
    // Ties one button signal to one PlayerEngine member function. The lambda keeps the member
    // pointer but no engine pointer, so the wiring does not depend on which engine is attached
    // when it is made.
    auto onSignal = [this](ImageButton* b, auto signal, void (PlayerEngine::*command)()) {
        connect(b, signal, this, [this, command] { Engine([command](PlayerEngine& e) { (e.*command)(); }); });
    };
    using B = PlayerButton;
    const ControlPanel& c = *m_controls;
    onSignal(c.button(B::Eject), &ImageButton::clicked, &PlayerEngine::EjectClick);
    onSignal(c.button(B::Stop), &ImageButton::clicked, &PlayerEngine::StopClick);
    onSignal(c.button(B::Play), &ImageButton::clicked, &PlayerEngine::PlayClick);
    onSignal(c.button(B::Pause), &ImageButton::clicked, &PlayerEngine::PauseClick);
    onSignal(c.button(B::Prev), &ImageButton::clicked, &PlayerEngine::PrevClick);
    onSignal(c.button(B::Next), &ImageButton::clicked, &PlayerEngine::NextClick);
    // From here the buttons act as they go down, not on a full click: Repeat, Back and Step report
    // both ends of a hold, In and Out only the press.
    onSignal(c.button(B::Repeat), &ImageButton::pressed, &PlayerEngine::RepeatPress);
    onSignal(c.button(B::In), &ImageButton::pressed, &PlayerEngine::InClick);
    onSignal(c.button(B::Out), &ImageButton::pressed, &PlayerEngine::OutClick);
    onSignal(c.button(B::Back), &ImageButton::pressed, &PlayerEngine::BackPress);
    onSignal(c.button(B::Step), &ImageButton::pressed, &PlayerEngine::StepPress);
    onSignal(c.button(B::Repeat), &ImageButton::released, &PlayerEngine::RepeatRelease);
    onSignal(c.button(B::Back), &ImageButton::released, &PlayerEngine::BackStepRelease);
    onSignal(c.button(B::Step), &ImageButton::released, &PlayerEngine::BackStepRelease);

    PositionBar* bar = c.positionBar();
    connect(bar, &PositionBar::markerPressed, this, [this] { Engine([](PlayerEngine& e) { e.MarkerPress(); }); });
    connect(bar, &PositionBar::markerMoved, this, [this](int x) { Engine([x](PlayerEngine& e) { e.MarkerMove(x); }); });
    connect(bar, &PositionBar::markerReleased, this, [this] { Engine([](PlayerEngine& e) { e.MarkerRelease(); }); });

    // Clicks with Shift, Ctrl or Alt held are dropped, as are buttons other than left and right. A
    // plain left click arrives as TimePanelClick(true), a plain right click as
    // TimePanelClick(false).
    connect(m_timePanel, &InfoPanel::clicked, this, [this](Qt::MouseButton button, Qt::KeyboardModifiers mods) {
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
    connect(m_trackList, &PlayerTrackList::clickedBesideRows, this,
            [this] { Engine([](PlayerEngine& e) { e.ListClick(0); }); });
    connect(m_trackList, &PlayerTrackList::titleHeadingClicked, this, [this] {
        if (!m_engine)
            return;
        const PlayerState& s = m_engine->state();
        const int track = s.TrackOfRow(s.selectedRow);
        // Track numbers count from 1 and the vector from 0: track 3 reads CurrentTracks[2]. When
        // the row gives 0 or a number past the end, nothing is emitted.
        if (track >= 1 && track <= int(s.CurrentTracks.size()))
            emit attachmentRequested(track, SjisText(s.CurrentTracks[std::size_t(track - 1)].Title.str()));
    });

    connect(c.stripArea(), &StripArea::actionTriggered, this, &PlayerWindow::StripAction);
    connect(c.stripArea(), &StripArea::indicatorClicked, this,
            [this](int mode) { Engine([mode](PlayerEngine& e) { e.ModeIndicatorClick(PlayMode(mode)); }); });

    connect(c.miniTitleBar(), &MiniTitleBar::normalRequested, this, [this] { ShowMiniMode(false); });
    connect(c.miniTitleBar(), &MiniTitleBar::closeRequested, this, &QWidget::close);

    connect(m_tray, &PlayerTray::leftClicked, this, [this] { m_controlMenu->popup(QCursor::pos()); });
    connect(m_tray, &PlayerTray::rightClicked, this, [this] { m_trayMenu->popup(QCursor::pos()); });
    connect(m_tray, &PlayerTray::doubleClicked, this, [this] { ShowFromTray(m_state.miniMode); });
}

// ---- strips --------------------------------------------------------------------

void PlayerWindow::StripAction(dm::StripAction action, int zoneLeft) {
    using A = dm::StripAction;
    switch (action) {
    case A::ToggleMini: ShowMiniMode(!m_state.miniMode); break;
    case A::Lookup: ServerLookupClick(); break;
    case A::Tray:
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
    case A::SwitchRight: m_controls->stripArea()->switchBy(action); break;
    case A::None: break;
    // The remaining actions may stand for play modes. PlayModeOf gives 0 for an action without
    // one, and then nothing happens; any other number goes to EnterMode as a PlayMode.
    default:
        if (const int mode = PlayModeOf(action))
            Engine([mode](PlayerEngine& e) { e.EnterMode(PlayMode(mode)); });
        break;
    }
}

// zoneLeft counts from the strip area's left edge. With zoneLeft 60 and a strip 16 high, the
// strip's point (60, 16) is mapped to the screen, so the menu opens right under its zone. popup()
// returns without waiting for a choice.
void PlayerWindow::OpenStripMenu(QMenu* menu, int zoneLeft) {
    menu->popup(m_controls->stripArea()->mapToGlobal(QPoint(zoneLeft, m_controls->stripArea()->height())));
}

void PlayerWindow::ServerLookupClick() {
    if (!m_engine || !m_lookup)
        return;
    PlayerState& s = m_engine->state();
    // Also keeps a second lookup from starting while one holds the flag. Once it is set below,
    // every way out has to clear it, or the ticks and later lookups stay blocked.
    if (s.TimerBusy)
        return;
    // The player's ticks wait until the lookup has ended, whichever way.
    s.TimerBusy = true;
    if (s.playMode == PlayMode::Thumb) {
        m_msg.MsgBox(Sjis("ＳＯＵＮＤサムネイル作成中はサーバー接続できません。"), Sjis("作成終了までお待ち下さい。"),
                     "", mkWarning, MsgButtons::OkCancel);
        s.TimerBusy = false;
        return;
    }
    if (m_msg.MsgBox(Sjis("サーバーへ接続し、ＣＤ情報を検索します。"), "", "", mkConfirm, MsgButtons::OkCancel) !=
        MsgAnswer::Ok) {
        s.TimerBusy = false;
        return;
    }
    // The track list in disc order before the found titles fill it.
    if (s.playMode == PlayMode::Random || s.playMode == PlayMode::Program)
        m_engine->ModeIndicatorClick(s.playMode);
    repaint();
    const bool found = m_lookup->Lookup(s);
    s.TimerBusy = false;
    if (found)
        m_engine->ApplyLookupResult();
}

// ---- keys ------------------------------------------------------------------------

bool PlayerWindow::HandleAltKey(QKeyEvent* e) {
    // Alt must be the only modifier; Alt with Shift or Ctrl goes on to the normal key handling.
    if (e->modifiers() != Qt::AltModifier)
        return false;
    const dm::StripAction a = AltKeyAction(m_controls->stripArea()->strip(), e->key());
    if (a == dm::StripAction::None)
        return false;
    if (a == dm::StripAction::SwitchLeft || a == dm::StripAction::SwitchRight) {
        m_controls->stripArea()->switchBy(a);
    } else if (const auto zone = ZoneOf(m_controls->stripArea()->strip(), a)) {
        StripAction(a, zone->left);
    }
    // Also reached when the strip has no zone for the action: nothing is run, but the key still
    // counts as used.
    return true;
}

void PlayerWindow::keyPressEvent(QKeyEvent* e) {
    if (HandleAltKey(e))
        return;
    QMainWindow::keyPressEvent(e);
}

bool PlayerWindow::eventFilter(QObject* watched, QEvent* e) {
    // Runs before m_top handles its own paint event. Returning false lets that handling go on, so
    // whatever it draws lies over the background.
    if (watched == m_top && e->type() == QEvent::Paint) {
        PaintBackground(m_top);
        return false;
    }
    // With the focus in the list the key would go there first, so the Alt keys are tried here. The
    // type is tested before the cast, which is valid only for key events.
    if (watched == m_trackList && e->type() == QEvent::KeyPress && HandleAltKey(static_cast<QKeyEvent*>(e)))
        return true;
    return QMainWindow::eventFilter(watched, e);
}

// ---- activation and closing -------------------------------------------------------------

void PlayerWindow::ApplyActivation(bool active) {
    if (m_state.miniMode)
        m_controls->miniTitleBar()->setActive(active);
    if (active) {
        m_trackList->viewport()->update();
        // windowOpen may have changed while another window was in front, so the entries are judged
        // again.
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

// Qt calls this when something has been connected to a signal of the window. Menu entries whose
// request signal had no receiver can then be enabled without waiting for the next activation.
void PlayerWindow::connectNotify(const QMetaMethod& signal) {
    QMainWindow::connectNotify(signal);
    ApplyMenuStates();
}

void PlayerWindow::closeEvent(QCloseEvent* e) {
    // The hook may refuse the close. It is asked before anything is stopped, so a refused close
    // leaves the timers running and the tray icon as it was; without a hook the window closes.
    if (m_hooks.closeQuery && !m_hooks.closeQuery()) {
        e->ignore();
        return;
    }
    m_barTimer->stop();
    m_stepTimer->stop();
    m_controls->stripArea()->finishSwitch();
    m_tray->hide();
    e->accept();
}

// ---- tray --------------------------------------------------------------------------------

void PlayerWindow::HideToTray() {
    if (!m_tray->available()) {
        // No tray on this desktop: a hidden window could never come back.
        showMinimized();
        return;
    }
    m_tray->show();
    hide();
}

void PlayerWindow::ShowFromTray(bool mini) {
    m_tray->hide();
    // The switch comes before show(): on a hidden window ShowMiniMode neither shows nor activates
    // anything, so the window appears once, already in the right form.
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
    const bool started = m_hooks.openVolume ? m_hooks.openVolume() : false;
    if (started)
        return;
    const std::string tried = m_hooks.volumeCommands.empty() ? "pavucontrol" : m_hooks.volumeCommands;
    m_msg.MsgBox(Sjis("ボリュームコントロールを起動できませんでした。"), Sjis("試したコマンド：") + Sjis(tried), "",
                 mkWarning, MsgButtons::OkCancel);
}

void PlayerWindow::PopHelpVersionClick() {
    AboutDialog title(m_state.ProgramFolder, this);
    // exec() returns when the dialog is closed; until then it is the active modal widget and
    // TmrBarTimer skips its ticks.
    title.exec();
}

void PlayerWindow::PopHelpHomePageClick() {
    if (m_state.NetBusy)
        return;
    if (m_hooks.makingThumbnail && m_hooks.makingThumbnail()) {
        m_msg.MsgBox(Sjis("ＳＯＵＮＤサムネイル作成中はホームページへ接続できません。"),
                     Sjis("作成終了までお待ち下さい。"), "", mkWarning, MsgButtons::OkCancel);
        return;
    }
    if (m_msg.MsgBox(Sjis("「ディスクマインド」ホームページへ接続します。"), "", "", mkConfirm, MsgButtons::OkCancel) !=
        MsgAnswer::Ok)
        return;
    repaint();
    // Override cursors stack, so this one needs exactly one restore; no return may come between
    // the two.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool opened = m_hooks.openWebPage
        ? m_hooks.openWebPage(m_hooks.homePageAddress)
        : QDesktopServices::openUrl(QUrl(QString::fromStdString(m_hooks.homePageAddress)));
    QApplication::restoreOverrideCursor();
    if (!opened)
        m_msg.MsgBox(Sjis("ホームページを開けませんでした。"), m_hooks.homePageAddress, "", mkWarning,
                     MsgButtons::OkCancel);
}

void PlayerWindow::PopHelpMailClick() {
    // The hook gets the bare address; only the fallback adds the mailto: scheme.
    const bool opened = m_hooks.sendMailTo
        ? m_hooks.sendMailTo(m_hooks.mailAddress)
        : QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + QString::fromStdString(m_hooks.mailAddress)));
    if (!opened)
        m_msg.MsgBox(Sjis("メールソフトを起動できませんでした。"), m_hooks.mailAddress, "", mkWarning,
                     MsgButtons::OkCancel);
}

} // namespace dm
