#include "config/settings.h"
#include "core/sjis.h"
#include "fakes/fake_message_box.h"
#include "online/link/dial_up_link.h"
#include "online/link/get_online.h"
#include "online/link/scripted_dial_system.h"
#include "online/link/system_network_link.h"

#include <gtest/gtest.h>

namespace {

using dm::ActiveConnection;
using dm::DialUpLink;
using dm::ScriptedDialSystem;

class DialUpLinkTest : public ::testing::Test {
protected:
    dm::OptionSettings options;
    ScriptedDialSystem system;
    std::vector<int> pauses;
    DialUpLink link{options, system, [this](int ms) { pauses.push_back(ms); }};

    void SetUp() override {
        options.Provide = dm::Sjis("プロバイダ:東京");
        system.entries = {dm::Sjis("会社"), dm::Sjis("プロバイダ:東京")};
    }
};

TEST_F(DialUpLinkTest, DirectIsAlwaysOnlineDialsNothingAndHangsUpNothing) {
    options.Direct = true;
    system.available = false;
    EXPECT_TRUE(link.IsOnline());
    EXPECT_EQ(link.DialUp(), dm::kDialOk);
    link.HangUp();
    EXPECT_TRUE(system.dialled.empty());
    EXPECT_TRUE(system.hungUp.empty());
    EXPECT_EQ(system.activeQueries, 0);
}

TEST_F(DialUpLinkTest, OnlineFollowsTheFirstActiveConnection) {
    EXPECT_FALSE(link.IsOnline()); // none
    system.active = {{"h1", "wired", false}, {"h2", "other", true}};
    EXPECT_FALSE(link.IsOnline()); // the first one is still coming up
    EXPECT_EQ(link.currentConnection().name, "wired");
    system.active.front().connected = true;
    EXPECT_TRUE(link.IsOnline());
}

TEST_F(DialUpLinkTest, UnavailableDialUpIsOfflineButAPartialLoadCountsAsOnline) {
    system.available = false;
    EXPECT_FALSE(link.IsOnline());
    EXPECT_EQ(link.DialUp(), dm::kDialNoEntry);
    system.available = true;
    system.partialLoad = true;
    EXPECT_TRUE(link.IsOnline());
}

TEST_F(DialUpLinkTest, DialsTheEntryNamedExactlyByProvideAndHangsItUp) {
    ASSERT_EQ(link.DialUp(), dm::kDialOk);
    EXPECT_EQ(system.dialled, std::vector<std::string>{dm::Sjis("プロバイダ:東京")});
    EXPECT_TRUE(link.IsOnline());
    link.HangUp();
    EXPECT_EQ(system.hungUp, std::vector<std::string>{"line-1"});
    EXPECT_EQ(pauses, std::vector<int>{1000});
    link.HangUp(); // nothing left to hang up
    EXPECT_EQ(system.hungUp.size(), 1u);
}

TEST_F(DialUpLinkTest, AFailedHangUpDoesNotWaitButForgetsTheLine) {
    ASSERT_EQ(link.DialUp(), dm::kDialOk);
    system.hangUpSucceeds = false;
    link.HangUp();
    EXPECT_TRUE(pauses.empty());
    EXPECT_TRUE(link.dialledHandle().empty());
}

TEST_F(DialUpLinkTest, MissingEntryGivesMinusOneAndFailedDialMinusTwo) {
    options.Provide = dm::Sjis("プロバイダ"); // a prefix is not the name
    EXPECT_EQ(link.DialUp(), dm::kDialNoEntry);
    options.Provide = "";
    EXPECT_EQ(link.DialUp(), dm::kDialNoEntry);
    system.entriesReadable = false;
    options.Provide = dm::Sjis("会社");
    EXPECT_EQ(link.DialUp(), dm::kDialNoEntry);
    system.entriesReadable = true;
    system.dialSucceeds = false;
    EXPECT_EQ(link.DialUp(), dm::kDialFailed);
    EXPECT_TRUE(system.hungUp.empty()); // nothing was stored to hang up
}

TEST_F(DialUpLinkTest, OnlyTheFirstFiftyEntriesAreSearchedAndAHundredListed) {
    system.entries.clear();
    for (int i = 1; i <= 120; ++i)
        system.entries.push_back("entry" + std::to_string(i));
    options.Provide = "entry50";
    EXPECT_EQ(link.DialUp(), dm::kDialOk);
    options.Provide = "entry51";
    EXPECT_EQ(link.DialUp(), dm::kDialNoEntry);

    std::vector<std::string> list{"stale"};
    link.FillDialEntries(list);
    ASSERT_EQ(list.size(), 100u);
    EXPECT_EQ(list.front(), "entry1");
    EXPECT_EQ(list.back(), "entry100");
    system.available = false;
    link.FillDialEntries(list);
    EXPECT_TRUE(list.empty());
}

TEST_F(DialUpLinkTest, GettingOnlineDialsOnlyWhenOfflineAndMapsTheResults) {
    system.active = {{"perm", "wired", true}};
    EXPECT_EQ(dm::GetOnline(link), dm::OnlineOutcome::Online);
    EXPECT_TRUE(system.dialled.empty());

    system.active.clear();
    std::vector<bool> cursor;
    EXPECT_EQ(dm::GetOnline(link, [&](bool w) { cursor.push_back(w); }), dm::OnlineOutcome::Online);
    EXPECT_EQ(cursor, (std::vector<bool>{true, false}));

    link.HangUp();
    system.dialledLineConnected = false; // dialled, but never fully up
    EXPECT_EQ(dm::GetOnline(link), dm::OnlineOutcome::DialFailed);
    link.HangUp();
    system.dialSucceeds = false;
    EXPECT_EQ(dm::GetOnline(link), dm::OnlineOutcome::DialFailed);
    options.Provide = "gone";
    EXPECT_EQ(dm::GetOnline(link), dm::OnlineOutcome::NoEntry);
}

TEST(DialUpMessages, EachFailureHasItsErrorMessage) {
    dmtest::FakeMessageBox box;
    dm::ShowDialUpError(dm::OnlineOutcome::Online, box);
    EXPECT_TRUE(box.messages.empty());
    dm::ShowDialUpError(dm::OnlineOutcome::NoEntry, box);
    dm::ShowDialUpError(dm::OnlineOutcome::DialFailed, box);
    ASSERT_EQ(box.messages.size(), 2u);
    EXPECT_EQ(box.messages[0].line1, "ダイアルアップ接続が登録されていません。");
    EXPECT_EQ(box.messages[0].kind, dm::mkError);
    EXPECT_EQ(box.messages[1].line1, "ダイアルアップ接続中にエラーが発生しました。");
    EXPECT_EQ(box.messages[1].kind, dm::mkError);
}

TEST(SystemNetworkLink, WithoutARunningNetworkManagerTheLineIsDirect) {
    dm::OptionSettings options; // Direct off
    auto system = std::make_unique<ScriptedDialSystem>();
    system->available = false;
    dm::SystemNetworkLink link(options, std::move(system));
    EXPECT_FALSE(link.usesDialUp());
    EXPECT_TRUE(link.IsOnline());
    EXPECT_EQ(link.DialUp(), dm::kDialOk);

    auto running = std::make_unique<ScriptedDialSystem>();
    dm::SystemNetworkLink dial(options, std::move(running));
    EXPECT_TRUE(dial.usesDialUp());
    EXPECT_FALSE(dial.IsOnline());
}

} // namespace
