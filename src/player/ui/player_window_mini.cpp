// SPDX-License-Identifier: GPL-3.0-or-later
// Mini mode: the 256 x 92 window of the control panel alone, with its
// title strip; and back.
#include "player/ui/player_window.h"

#include "player/ui/art/player_art.h"
#include "player/ui/widgets/info_panel.h"
#include "player/ui/widgets/mini_title_bar.h"

#include <QTreeWidget>

namespace dm {

// Turns the window between its full and its mini form, using the same widgets. Both ways run the
// same course: note visibility and activation, hide, get the target position, rearrange the
// widgets, change frame and size limits, store the two positions, then show again if the window
// was visible. The state, width and height saved by the mini branch are what the other branch
// restores.
void PlayerWindow::ShowMiniMode(bool on) {
    // The widgets are moved relative to where they stand, so a second switch to the same form
    // would shift them twice.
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
    PictureWidget* picture = m_controlPicture;
    const std::initializer_list<QWidget*> normalOnly = {
        m_timePanel, m_trackNoPanel, m_modePanel, m_albumTitlePanel, m_trackTitlePanel, m_artistPanel, m_trackList};
    if (on) {
        m_savedState = windowState();
        m_savedWidth = ClientWidth();
        m_savedHeight = ClientHeight();
        const WindowPosition target = SwitchPositions(positions, true, Position(), screen);
        for (QWidget* w : normalOnly)
            w->hide();
        picture->setPicture([](qreal dpr) { return art::MiniBackPicture(dpr); });
        picture->setGeometry(0, 0, kMiniWidth, kMiniHeight);
        m_controlBack->setGeometry(0, 0, kMiniWidth, kMiniHeight);
        m_top->setGeometry(0, 0, kMiniWidth, kMiniHeight);
        m_central->resize(kMiniWidth, kMiniHeight);
        for (auto& [w, hint] : m_hinted) {
            w->move(w->x(), w->y() + MiniShift(hint));
            if (!VisibleInMini(hint))
                w->hide();
        }
        m_miniTitleBar->setActive(wasActive);
        m_miniTitleBar->show();
        m_miniTitleBar->raise();
        m_miniTitlePanel->setText(m_albumTitlePanel->text());
        m_miniTitlePanel->show();
        m_miniTrackPanel->show();
        m_state.miniMode = true;
        setWindowFlag(Qt::FramelessWindowHint, true);
        setFixedSize(kMiniWidth, kMiniHeight);
        MoveTo(target);
    } else {
        const WindowPosition target = SwitchPositions(positions, false, Position(), screen);
        m_miniTitleBar->hide();
        m_miniTitlePanel->hide();
        m_miniTrackPanel->hide();
        picture->setPicture([](qreal dpr) { return art::ControlBackPicture(dpr); });
        picture->setGeometry(0, 0, 256, 80);
        for (auto& [w, hint] : m_hinted) {
            w->move(w->x(), w->y() - MiniShift(hint));
            w->show();
        }
        for (QWidget* w : normalOnly)
            w->show();
        m_state.miniMode = false;
        setWindowFlag(Qt::FramelessWindowHint, false);
        // setFixedSize() had set both limits to the mini size; they have to be opened before
        // resize() can give the saved size.
        setMinimumSize(kPlayerMinWidth, kPlayerMinHeight);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // A saved size of 0 or below is not used: the width is then 568 and the height
        // normalClientHeight.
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
    // Changing the frame flag leaves a Qt window hidden, so it has to be shown again. A window
    // that was hidden before, as when ShowFromTray calls, stays so and the caller shows it.
    if (wasVisible)
        show();
    if (wasVisible && wasActive)
        activateWindow();
}

} // namespace dm
