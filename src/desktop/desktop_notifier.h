// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// DesktopNotifier: short messages in the desktop's notification area
// (org.freedesktop.Notifications on the session bus). Each message
// replaces the one this notifier showed before, so a run of track changes
// leaves one bubble, not a pile. Without a notification server nothing
// happens.
#include <QObject>

#include <cstdint>
#include <string>

namespace dm {

class DesktopNotifier : public QObject {
    Q_OBJECT
public:
    explicit DesktopNotifier(QObject* parent = nullptr);

    // `summary` and `body` are plain text (UTF-8); `imagePath` a picture
    // file shown with the message, or empty for the program's icon.
    void Show(const std::string& summary, const std::string& body, const std::string& imagePath);

    // The id the server gave the last message (0: none yet).
    uint32_t LastId() const { return m_lastId; }

signals:
    // The server answered a Show with this id (tests wait for it).
    void notificationShown(uint32_t id);

private:
    uint32_t m_lastId = 0;
};

// The body as servers that read markup in it must see plain text.
std::string EscapeNotificationBody(const std::string& text);

} // namespace dm
