// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop notifications against a notification server of our own on the
// session bus (a private one: ctest starts this under dbus-run-session):
// each message replaces the previous one, carries the album picture, and
// its body cannot be read as markup; the player tells each new track once,
// only with the option on.
#include "app/discmind/track_notifications.h"
#include "config/settings.h"
#include "desktop/desktop_notifier.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Plays the desktop's notification service on the session bus and checks what DesktopNotifier and
// TrackNotifications send to it. Calls arrive through Qt's event loop and are stored as Received
// records in the fixture's server. The loop runs only when a test pumps it, so each Show or Update
// is followed by WaitFor when a message is due, or by settle when none is, before the records are
// examined.
struct Received {
    uint replacesId;
    QString summary, body, icon;
    QVariantMap hints;
};

// Q_CLASSINFO gives the exported slot the interface name that callers use; otherwise Qt would
// derive one from the class name.
class FakeNotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    std::vector<Received> received;

public slots:
    // The parameter types and their order form the D-Bus signature, so even the unused ones have
    // to stay for calls to match.
    uint Notify(const QString&, uint replacesId, const QString& icon, const QString& summary, const QString& body,
                const QStringList&, const QVariantMap& hints, int) {
        received.push_back({replacesId, summary, body, icon, hints});
        // A replacement keeps its id. A new message gets the count after the push plus 40, so the
        // first is 41 and none is 0, which stands for "replaces nothing".
        return replacesId != 0 ? replacesId : uint(received.size()) + 40;
    }
};

void WaitFor(const std::function<bool()>& done) {
    QElapsedTimer t;
    t.start();
    // Gives up after three seconds without failing; the assertion after each wait reports the
    // missing message.
    while (!done() && t.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

class NotifierTest : public ::testing::Test {
protected:
    void SetUp() override {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            GTEST_SKIP() << "no session bus (run under dbus-run-session)";
        // The object is exported before the name is taken, so whoever finds the name also finds
        // the object.
        ASSERT_TRUE(bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server,
                                       QDBusConnection::ExportAllSlots));
        // Fails if another notification server already owns the name on this bus.
        ASSERT_TRUE(bus.registerService(QStringLiteral("org.freedesktop.Notifications")));
    }
    void TearDown() override {
        QDBusConnection bus = QDBusConnection::sessionBus();
        // Each test has its own server object, so the name must be free for the next one.
        bus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        bus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
    }
    FakeNotificationServer server;
    dm::DesktopNotifier notifier;
};

// Only track and title vary between snapshots, so a repeated message can come from nothing but
// those two or the playback status.
dm::MprisSnapshot Playing(int track, const char* title) {
    dm::MprisSnapshot m;
    m.playbackStatus = "Playing";
    m.track = track;
    m.discId = 0x1234;
    m.title = title;
    m.artist = "青空ストリングス";
    m.album = "夏の記憶";
    m.artPath = "/tmp/collection/00001234.JPG";
    return m;
}

} // namespace

TEST_F(NotifierTest, EachMessageReplacesThePreviousOne) {
    notifier.Show("風のうた", "<b>bold</b> & more", "/tmp/a b.JPG");
    // Waits for the reply, not just the arrival: the second Show can only replace the first once
    // its id is known.
    WaitFor([&] { return notifier.LastId() != 0; });
    ASSERT_EQ(server.received.size(), 1u);
    EXPECT_EQ(server.received[0].replacesId, 0u);
    EXPECT_EQ(server.received[0].summary, QStringLiteral("風のうた"));
    EXPECT_EQ(server.received[0].body, QStringLiteral("&lt;b&gt;bold&lt;/b&gt; &amp; more"));
    EXPECT_EQ(server.received[0].hints.value(QStringLiteral("image-path")).toString(), QStringLiteral("/tmp/a b.JPG"));
    const uint first = notifier.LastId();

    notifier.Show("二曲目", "", "");
    WaitFor([&] { return server.received.size() == 2; });
    ASSERT_EQ(server.received.size(), 2u);
    EXPECT_EQ(server.received[1].replacesId, first);
    // An empty picture path sends no hint at all, rather than an empty one.
    EXPECT_FALSE(server.received[1].hints.contains(QStringLiteral("image-path")));
}

TEST_F(NotifierTest, ThePlayerTellsEachNewTrackOnceWithTheOptionOn) {
    dm::OptionSettings options;
    dm::TrackNotifications tracks(options, notifier);
    auto settle = [&] {
        // The absence of a message cannot be waited for, so the loop is pumped for a bounded
        // number of rounds, about 200 ms at most.
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    };

    // Off by default: nothing is shown.
    EXPECT_FALSE(options.Notify);
    tracks.Update(Playing(1, "一曲目"));
    settle();
    EXPECT_TRUE(server.received.empty());

    options.Notify = true;
    tracks.Update(Playing(2, "二曲目"));
    WaitFor([&] { return server.received.size() == 1; });
    ASSERT_EQ(server.received.size(), 1u);
    EXPECT_EQ(server.received[0].summary, QStringLiteral("二曲目"));
    // Artist and album make up the body, one on each line.
    EXPECT_EQ(server.received[0].body, QStringLiteral("青空ストリングス\n夏の記憶"));

    // Pausing and playing on is no new track; a lookup's new title is.
    dm::MprisSnapshot paused = Playing(2, "二曲目");
    paused.playbackStatus = "Paused";
    tracks.Update(paused);
    tracks.Update(Playing(2, "二曲目"));
    settle();
    EXPECT_EQ(server.received.size(), 1u);
    // The track number is unchanged, so the title alone must be enough to count as new.
    tracks.Update(Playing(2, "Second Song"));
    WaitFor([&] { return server.received.size() == 2; });
    ASSERT_EQ(server.received.size(), 2u);
    // A nonzero id means this message takes the place of the one before.
    EXPECT_NE(server.received[1].replacesId, 0u);

    // After a stop, playing again tells the track again.
    dm::MprisSnapshot stopped = Playing(2, "Second Song");
    stopped.playbackStatus = "Stopped";
    tracks.Update(stopped);
    // Identical to the last snapshot shown; without the stop in between it would stay silent.
    tracks.Update(Playing(2, "Second Song"));
    WaitFor([&] { return server.received.size() == 3; });
    EXPECT_EQ(server.received.size(), 3u);
}

#include "desktop_notifier_test.moc"
