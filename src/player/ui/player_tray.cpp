// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/ui/player_tray.h"

#include "player/ui/art/tray_art.h"

#include <QTimer>

namespace dm {

// Wraps the system tray icon and animates it with a timer. The icon sets are painted once, in the
// constructor; SetAnimation chooses a set and a timer interval, and each timeout calls Advance to
// show the next frame. Clicks are passed on as signals, so the owner decides what they open.
PlayerTray::PlayerTray(QObject* parent)
    : QObject(parent), m_icon(new QSystemTrayIcon(this)), m_timer(new QTimer(this)), m_still(art::TrayStillIcon()),
      m_playing(art::TrayPlayingFrames()), m_paused(art::TrayPausedFrames()),
      m_tip(QStringLiteral("ディスクマインドプレーヤー")) {
    m_icon->setIcon(m_still);
    m_icon->setToolTip(TipMarkup(m_tip));
    connect(m_icon, &QSystemTrayIcon::activated, this, &PlayerTray::Activated);
    connect(m_timer, &QTimer::timeout, this, &PlayerTray::Advance);
}

bool PlayerTray::Available() const { return m_assumeAvailable || QSystemTrayIcon::isSystemTrayAvailable(); }

void PlayerTray::Show() {
    // The wish is recorded even when the desktop has no tray, so IsShown reports what was asked
    // for, not what is visible.
    m_shown = true;
    if (QSystemTrayIcon::isSystemTrayAvailable())
        m_icon->show();
}

void PlayerTray::Hide() {
    m_shown = false;
    m_icon->hide();
}

// Trays render a tip as rich text; the tip is a title from a disc or a
// server, so it is escaped and always shown as the characters it has.
QString PlayerTray::TipMarkup(const QString& tip) {
    return tip.isEmpty() ? QString() : QStringLiteral("<qt>") + tip.toHtmlEscaped() + QStringLiteral("</qt>");
}

void PlayerTray::SetTip(const QString& tip) {
    m_tip = tip;
    m_icon->setToolTip(TipMarkup(tip));
}

// Off also yields the playing frames, but SetAnimation and Advance return before they use them in
// that state.
const std::vector<QIcon>& PlayerTray::Frames() const {
    return m_animation == TrayAnimation::Paused ? m_paused : m_playing;
}

int PlayerTray::FrameInterval() const {
    switch (m_animation) {
    case TrayAnimation::Playing: return 100;
    case TrayAnimation::Paused: return 400;
    case TrayAnimation::Off: return 0;
    }
    return 0;
}

void PlayerTray::SetAnimation(TrayAnimation animation) {
    // Repeating the current state must not restart the animation, or frequent calls would hold it
    // at its first frame.
    if (animation == m_animation)
        return;
    m_animation = animation;
    m_frame = 0;
    if (animation == TrayAnimation::Off) {
        m_timer->stop();
        m_icon->setIcon(m_still);
        return;
    }
    // Shows the first frame at once instead of after the first interval.
    m_icon->setIcon(Frames()[0]);
    m_timer->start(FrameInterval());
}

void PlayerTray::Advance() {
    if (m_animation == TrayAnimation::Off)
        return;
    const auto& frames = Frames();
    // Wraps round: the eight playing frames go from 7 to 0, the two paused ones alternate. Both
    // lists must be non-empty.
    m_frame = (m_frame + 1) % int(frames.size());
    m_icon->setIcon(frames[std::size_t(m_frame)]);
}

void PlayerTray::Activated(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
    case QSystemTrayIcon::Trigger: emit leftClicked(); break;
    case QSystemTrayIcon::Context: emit rightClicked(); break;
    case QSystemTrayIcon::DoubleClick: emit doubleClicked(); break;
    default: break;
    }
}

} // namespace dm
