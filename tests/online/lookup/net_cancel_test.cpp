// SPDX-License-Identifier: GPL-3.0-or-later
// A lookup or send that waits on a server ends at once when the program
// closes (the player window's close sets the cancel): no message, no
// further server, the windows let go. The waits here would otherwise last
// a minute (ticks of a second, as in the program).
#include "online/lookup/lookup_fixture.h"

#include "online/cddb_connection.h"
#include "online/event_pump.h"
#include "online/lookup/cddb_album_sender.h"
#include "online/lookup/cddb_server_lookup.h"
#include "online/net_cancel.h"
#include "player/engine/player_state.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace dmtest;

class NetCancelTest : public ::testing::Test {
protected:
    OnlineWorld w;
    dm::NetCancel cancel;

    dm::OnlineContext Context() {
        dm::OnlineContext c = w.Context();
        c.tickIntervalMs = 1000;
        c.cancel = &cancel;
        return c;
    }
    // The program closes `ms` after the action started.
    void CloseAfter(int ms) {
        QTimer::singleShot(ms, [this] { cancel.Cancel(); });
    }
    void ExpectLetGo() {
        EXPECT_TRUE(w.box.messages.empty());
        EXPECT_FALSE(w.netBusy);
        EXPECT_EQ(w.view.waits, 0);
        EXPECT_TRUE(w.view.enabled_);
        EXPECT_FALSE(w.view.playing);
    }
};

TEST_F(NetCancelTest, ALookupWaitingOnAStalledServerEndsAtOnceAndAsksNoOtherServer) {
    for (auto* s : {&w.west1, &w.west2, &w.japan})
        s->script.query.reset(); // every server falls silent after the query
    dm::PlayerState state;
    state.discState = dm::DiscState::Present;
    state.CurrentAlbum = MakeAlbum(0x7A0B1C09, 3, 600000);
    state.CurrentTracks = MakeTracks({150, 20000, 40000});
    dm::CddbServerLookup lookup(Context(), w.view);
    CloseAfter(100);
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(lookup.Lookup(state));
    EXPECT_LT(t.elapsed(), 1000);
    EXPECT_EQ(w.west1.connections + w.west2.connections + w.japan.connections, 1);
    EXPECT_FALSE(state.AlbumKnown);
    ExpectLetGo();
}

TEST_F(NetCancelTest, ASendWaitingForTheWriteAnswerEndsAtOnce) {
    w.japan.script.write.reset();
    dm::AlbumRecord album = MakeAlbum(0x0A1B2C3D, 2, 300000);
    album.Title.Set("Title");
    album.Artist.Set("Artist");
    album.Category.Set("rock");
    album.Foreign = 1;
    dm::TrackList tracks = MakeTracks({150, 20000});
    tracks[0].Title.Set("One");
    tracks[1].Title.Set("Two");
    dm::CddbAlbumSender sender(Context());
    CloseAfter(100);
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(sender.SendAlbum(album, tracks, w.view));
    EXPECT_LT(t.elapsed(), 1000);
    EXPECT_EQ(w.japan.linesStartingWith("cddb write").size(), 1u);
    ExpectLetGo();
}

TEST_F(NetCancelTest, AConnectionCancelledBeforeItsWaitFailsWithoutWaiting) {
    dm::DirectNetworkLink link;
    dm::CddbConnection web(link, nullptr, 1000);
    web.SetCancel(&cancel);
    cancel.Cancel();
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(web.CddbConnect(w.japan.hostText(), "taro", "example.jp"));
    EXPECT_TRUE(web.Cancelled());
    EXPECT_LT(t.elapsed(), 500);
}

TEST(EventPump, EndsWhenDoneAtItsBoundOrWhenCancelledAndKeepsEventsMoving) {
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(10);
    EXPECT_EQ(dm::PumpEvents([&] { return ticks >= 3; }, 2000), dm::PumpEnd::Done);
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(dm::PumpEvents({}, 150), dm::PumpEnd::Timeout);
    EXPECT_GE(t.elapsed(), 150);
    EXPECT_GT(ticks, 6); // the timer ran during the pause
    dm::NetCancel cancel;
    QTimer::singleShot(50, [&] { cancel.Cancel(); });
    t.restart();
    EXPECT_EQ(dm::PumpEvents({}, 5000, &cancel), dm::PumpEnd::Cancelled);
    EXPECT_LT(t.elapsed(), 1000);
}

} // namespace
