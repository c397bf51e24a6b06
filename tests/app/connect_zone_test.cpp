// SPDX-License-Identifier: GPL-3.0-or-later
// The player window's ways into the server lookup, over the real engine
// and a simulated drive, with the lookup talking to a scripted server:
// the connect zone of the menu strip (its question, leaving Random and
// Program) and the automatic lookup of an unknown disc.
#include "player/ui/player_window_harness.h"

#include "core/collection_store.h"
#include "online/network_link.h"
#include "online/lookup/cddb_server_lookup.h"
#include "online/scripted_cddb_server.h"
#include "online/servers/server_list.h"
#include "online/ui/widget_action_view.h"
#include "player/ui/layout/strip_zones.h"
#include "player/ui/widgets/info_panel.h"

#include <gtest/gtest.h>

namespace {

using dm::PlayMode;

// The engine takes its lookup when it is made; the real one needs the
// harness's state, so it is plugged in afterwards.
struct LateLookup : dm::ServerLookup {
    dm::ServerLookup* target = nullptr;
    bool timerBusySeen = false;
    const dm::PlayerState* player = nullptr;
    bool Lookup(dm::DriveDisc disc) override {
        // Sampled during the call, because the flag is down again by the time a test can look at
        // it.
        timerBusySeen = player && player->TimerBusy;
        // Without a target the call counts as nothing found, so the harness can be built before
        // the real lookup exists.
        return target && target->Lookup(disc);
    }
};

// Joins the real lookup to the player window. The harness is built around `late`; SetUp then makes
// the lookup from the harness's settings, message box and NetBusy flag and hands it to `late`. A
// disc inserted before that step would find nothing.
class ConnectZoneTest : public ::testing::Test {
protected:
    // Declared ahead of the harness, which takes its address, and therefore destroyed after it.
    LateLookup late;
    dmtest::PlayerWindowHarness h{&late};
    dmtest::ScriptedCddbServer japan;
    dm::ServerConfig servers;
    dm::DirectNetworkLink link;
    dm::WidgetActionView view;
    // The last member, so it is destroyed first, ahead of the view, link and server list it was
    // built on.
    std::unique_ptr<dm::CddbServerLookup> lookup;

    void SetUp() override {
        h.app.settings.option.Mail1 = "taro";
        h.app.settings.option.Mail2 = "example.jp";
        servers.ServerList = {"127.0.0.1:1 / A", "127.0.0.1:1 / B", "127.0.0.1:1 / C"};
        // Both entries lead to the one scripted server, so its connection count covers whichever
        // is chosen.
        servers.JapaneseServer = {japan.hostText(), japan.hostText()};
        // The match line says "A / Found" but the entry read next says "Band / Found". An artist
        // panel showing " Band" therefore proves that the text came from the entry itself.
        japan.script.query = dmtest::ServerReply{"200 jpops 0a0b0c0d A / Found\r\n"};
        japan.script.read = dmtest::ServerReply{dmtest::ReadReply(
            "jpops", "0a0b0c0d", "DTITLE=Band / Found\nTTITLE0=One\nTTITLE1=Two\nTTITLE2=Three\nPLAYORDER=\n")};
        view.SetWindows({h.window.get()}, h.window.get(), nullptr);
        dm::OnlineContext c{h.app.settings, servers, link, h.msg, h.app.NetBusy};
        c.tickIntervalMs = 10;
        lookup = std::make_unique<dm::CddbServerLookup>(c, view);
        late.target = lookup.get();
        late.player = &h.app.player;
    }

    void ConnectZone() { h.window->StripAction(dm::StripAction::Lookup, 97); }
};

// The answer -1 declines. Random mode must survive, so the mode may be left only once the user has
// agreed.
TEST_F(ConnectZoneTest, TheQuestionDeclinedConnectsNothing) {
    h.Insert({60000, 70000, 80000});
    h.engine->EnterMode(PlayMode::Random);
    h.msg.answers = {-1};
    ConnectZone();
    ASSERT_EQ(h.msg.messages.size(), 1u);
    EXPECT_EQ(h.msg.messages[0].line1, "サーバーへ接続し、ＣＤ情報を検索します。");
    EXPECT_EQ(h.msg.messages[0].kind, dm::mkConfirm);
    EXPECT_EQ(japan.connections, 0);
    EXPECT_EQ(h.player().playMode, PlayMode::Random);
    EXPECT_FALSE(h.player().TimerBusy);
}

// No answer is scripted here, and the message box's default lets the lookup go ahead.
TEST_F(ConnectZoneTest, AFindLeavesRandomModeAndFillsTheWindow) {
    h.Insert({60000, 70000, 80000});
    h.engine->EnterMode(PlayMode::Random);
    ConnectZone();
    EXPECT_TRUE(late.timerBusySeen);
    EXPECT_FALSE(h.player().TimerBusy);
    EXPECT_EQ(h.player().playMode, PlayMode::Normal);
    EXPECT_EQ(h.msg.messages.size(), 1u); // the question only
    EXPECT_EQ(h.window->findChild<dm::InfoPanel*>("PnlCDTitle")->text(), " Found");
    EXPECT_EQ(h.window->findChild<dm::InfoPanel*>("PnlArtist")->text(), " Band");
    EXPECT_EQ(h.player().rows[1].track, 2); // disc order
    EXPECT_EQ(h.player().CurrentAlbum.Sending, dm::ssSent);
    // The find is stored in the collection as well as shown.
    EXPECT_EQ(dm::CountAlbums(h.app.settings.CollectionFolder), 1);
    EXPECT_TRUE(h.window->isEnabled());
}

TEST_F(ConnectZoneTest, AnUnknownDiscIsLookedUpOnInsertionWhenDialUpIsOn) {
    // Has to be set before the disc goes in, since the lookup has run by the time Insert returns.
    h.app.settings.option.DialUP = true;
    h.Insert({60000, 70000, 80000});
    EXPECT_EQ(japan.connections, 1);
    EXPECT_TRUE(late.timerBusySeen);
    EXPECT_TRUE(h.player().AlbumKnown);
    EXPECT_EQ(h.window->findChild<dm::InfoPanel*>("PnlCDTitle")->text(), " Found");
    EXPECT_TRUE(h.msg.messages.empty()); // found: no message
}

TEST_F(ConnectZoneTest, NotFoundOnInsertionSaysSoAndKeepsTheDiscUnknown) {
    h.app.settings.option.DialUP = true;
    // Replaces the match scripted in SetUp, again before Insert sets the lookup off.
    japan.script.query = dmtest::ServerReply{"202 No match.\r\n"};
    h.Insert({60000, 70000, 80000});
    // The one message is the result: an automatic lookup asks no question first.
    ASSERT_EQ(h.msg.messages.size(), 1u);
    EXPECT_EQ(h.msg.messages[0].line1, "現在のＣＤはサーバー上で見つかりませんでした。");
    EXPECT_TRUE(h.player().AlbumKnown);
    EXPECT_EQ(dm::CountAlbums(h.app.settings.CollectionFolder), 0);
}

} // namespace
