// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The task-tray icon of the player: its tip, its clicks (left: the control
// menu, right: the tray menu, double: the window back) and the icon
// animation (playing frames every 100 ms, paused frames every 400 ms).
#include "player/engine/player_display.h"

#include <QIcon>
#include <QObject>
#include <QSystemTrayIcon>

#include <vector>

class QMenu;
class QTimer;

namespace dm {

class PlayerTray : public QObject {
    Q_OBJECT
public:
    explicit PlayerTray(QObject* parent = nullptr);

    // Whether the desktop has a tray to show the icon in (or one is assumed,
    // as on a test platform).
    bool Available() const;
    void SetAssumeAvailable(bool on) { m_assumeAvailable = on; }

    void Show();
    void Hide();
    bool IsShown() const { return m_shown; }

    void SetTip(const QString& tip);
    QString Tip() const { return m_tip; }
    // What the tray is given for `tip`: escaped rich text.
    static QString TipMarkup(const QString& tip);

    void SetAnimation(TrayAnimation animation);
    TrayAnimation Animation() const { return m_animation; }
    int FrameInterval() const; // ms; 0 while still
    int Frame() const { return m_frame; }
    // One animation step, as the frame timer does.
    void Advance();

signals:
    void leftClicked();
    void rightClicked();
    void doubleClicked();

private:
    void Activated(QSystemTrayIcon::ActivationReason reason);
    const std::vector<QIcon>& Frames() const;

    QSystemTrayIcon* m_icon;
    QTimer* m_timer;
    QIcon m_still;
    std::vector<QIcon> m_playing;
    std::vector<QIcon> m_paused;
    TrayAnimation m_animation = TrayAnimation::Off;
    int m_frame = 0;
    bool m_shown = false;
    bool m_assumeAvailable = false;
    QString m_tip;
};

} // namespace dm
