// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/desktop_notifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

namespace dm {
namespace {

// Sends messages to the session bus's notification service and remembers the id from each
// successful reply. Show passes that id back as the message to replace, which is how one bubble is
// reused. The call does not block: the id changes only when the reply arrives through the event
// loop, so two Shows in quick succession can carry the same old id.
constexpr int kShowMs = 5000;

} // namespace

// One pass over the input, so the "&" of an entity just written is not escaped again: "a<b&c"
// becomes "a&lt;b&amp;c". Going byte by byte is fine in UTF-8, where multi-byte characters contain
// no ASCII bytes.
std::string EscapeNotificationBody(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
    return out;
}

DesktopNotifier::DesktopNotifier(QObject* parent) : QObject(parent) {}

void DesktopNotifier::Show(const std::string& summary, const std::string& body, const std::string& imagePath) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("discmind"));
    hints.insert(QStringLiteral("category"), QStringLiteral("x-discmind.track"));
    hints.insert(QStringLiteral("transient"), true);
    if (!imagePath.empty())
        hints.insert(QStringLiteral("image-path"), QString::fromStdString(imagePath));
    // Notify fixes the order and D-Bus types of these arguments, so m_lastId must stay an unsigned
    // 32-bit value and kShowMs an int. Only the body is escaped, since the summary is not read as
    // markup.
    call << QStringLiteral("ディスクマインドプレーヤー") << m_lastId << QStringLiteral("discmind")
         << QString::fromStdString(summary) << QString::fromStdString(EscapeNotificationBody(body)) << QStringList()
         << hints << kShowMs;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    // With this object as parent and context, destroying the notifier also drops a pending reply.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        QDBusPendingReply<uint32_t> reply = *w;
        w->deleteLater();
        // After an error the earlier id stays, and no signal is sent.
        if (reply.isError())
            return;
        m_lastId = reply.value();
        emit notificationShown(m_lastId);
    });
}

} // namespace dm
