// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/settings.h"
#include "core/sjis.h"
#include "fakes/fake_message_box.h"
#include "online/link/default_route_link.h"
#include "online/link/dial_up_link.h"
#include "online/link/get_online.h"
#include "online/link/scripted_dial_system.h"
#include "online/link/system_network_link.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

// /proc/net/route as the kernel writes it.
constexpr const char* kRouteHeader =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
// A default route has a destination and a mask of zero. The lowest flag bit says the route is up;
// 0003 adds the gateway bit.
constexpr const char* kDefaultRoute = "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n";
// An up route with a non-zero destination reaches only its own network, so it must not count as
// being online. The kernel prints the mask in host byte order, hence 00FFFFFF.
constexpr const char* kLanRoute = "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";

using dm::ActiveConnection;
using dm::DialUpLink;
using dm::ScriptedDialSystem;

// Runs DialUpLink against a scripted system instead of a real NetworkManager. The tests change the
// options and the system after the link is built, and the link must follow, since it looks at them
// on each call. A successful dial leaves a handle in the link, and HangUp uses that handle up;
// several tests rely on this to get back to an offline state.
class DialUpLinkTest : public ::testing::Test {
protected:
    dm::OptionSettings options;
    ScriptedDialSystem system;
    std::vector<int> pauses;
    // Must stay below options, system and pauses: members are built in the order they are
    // declared, and the link is given the first two and writes to the third. The callback records
    // the wait instead of sleeping.
    DialUpLink link{options, system, [this](int ms) { pauses.push_back(ms); }};

    void SetUp() override {
        options.Provide = dm::Sjis("プロバイダ:東京");
        // The chosen entry is the second one, so a link that simply took the first would be
        // caught.
        system.entries = {dm::Sjis("会社"), dm::Sjis("プロバイダ:東京")};
    }
};

// With Direct set, the unavailable system makes no difference and is not even asked for its active
// lines.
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

TEST_F(DialUpLinkTest, OnlineFollowsTheSystemsConnectivityWhateverCarriesIt) {
    EXPECT_FALSE(link.IsOnline()); // no line at all
    system.active = {{"h1", "wired", false}, {"h2", "other", true}};
    EXPECT_TRUE(link.IsOnline()); // one line is up, though the first still comes up
    // NetworkManager runs, but the line is one it leaves unmanaged (or one
    // configured elsewhere): no active profile, yet the machine is online
    // and getting online dials nothing.
    system.active.clear();
    // The list of active lines is still empty here, so this flag alone makes the link online.
    system.connectivity = true;
    EXPECT_TRUE(link.IsOnline());
    EXPECT_EQ(dm::GetOnline(link), dm::OnlineOutcome::Online);
    EXPECT_TRUE(system.dialled.empty());
    system.connectivity = false;
    EXPECT_FALSE(link.IsOnline());
}

TEST_F(DialUpLinkTest, DiallingIsTriedOnlyWithAnEntryChosen) {
    // A name made only of blanks counts as no choice, the same as an empty one.
    for (const std::string provide : {"", "   "}) {
        options.Provide = provide;
        EXPECT_EQ(dm::GetOnline(link), dm::OnlineOutcome::NoEntry);
        EXPECT_TRUE(system.dialled.empty());
    }
}

TEST_F(DialUpLinkTest, UnavailableDialUpIsOfflineButAPartialLoadCountsAsOnline) {
    // The entry set up by the fixture exists, so the missing system alone causes the result. It is
    // reported as no entry, not as a failed dial.
    system.available = false;
    EXPECT_FALSE(link.IsOnline());
    EXPECT_EQ(link.DialUp(), dm::kDialNoEntry);
    system.available = true;
    // No line is active at this point; the partial load is enough by itself.
    system.partialLoad = true;
    EXPECT_TRUE(link.IsOnline());
}

TEST_F(DialUpLinkTest, DialsTheEntryNamedExactlyByProvideAndHangsItUp) {
    ASSERT_EQ(link.DialUp(), dm::kDialOk);
    EXPECT_EQ(system.dialled, std::vector<std::string>{dm::Sjis("プロバイダ:東京")});
    EXPECT_TRUE(link.IsOnline());
    link.HangUp();
    // The handle that the dial returned is passed on, not the name of the entry.
    EXPECT_EQ(system.hungUp, std::vector<std::string>{"line-1"});
    // One pause of 1000 ms follows a hang-up that worked.
    EXPECT_EQ(pauses, std::vector<int>{1000});
    link.HangUp(); // nothing left to hang up
    EXPECT_EQ(system.hungUp.size(), 1u);
}

// The handle is dropped even when the system refuses, so a second HangUp would have nothing to try
// again with.
TEST_F(DialUpLinkTest, AFailedHangUpDoesNotWaitButForgetsTheLine) {
    ASSERT_EQ(link.DialUp(), dm::kDialOk);
    system.hangUpSucceeds = false;
    link.HangUp();
    EXPECT_TRUE(pauses.empty());
    EXPECT_TRUE(link.DialledHandle().empty());
}

TEST_F(DialUpLinkTest, MissingEntryGivesMinusOneAndFailedDialMinusTwo) {
    options.Provide = dm::Sjis("プロバイダ"); // a prefix is not the name
    EXPECT_EQ(link.DialUp(), dm::kDialNoEntry);
    options.Provide = "";
    EXPECT_EQ(link.DialUp(), dm::kDialNoEntry);
    // 会社 is in the list, but a list that can't be read gives the same result as a name that isn't
    // in it.
    system.entriesReadable = false;
    options.Provide = dm::Sjis("会社");
    EXPECT_EQ(link.DialUp(), dm::kDialNoEntry);
    system.entriesReadable = true;
    // The entry is now found, so the failure comes from the dial itself and has its own result.
    system.dialSucceeds = false;
    EXPECT_EQ(link.DialUp(), dm::kDialFailed);
    EXPECT_TRUE(system.hungUp.empty()); // nothing was stored to hang up
}

// Dialling and listing have separate limits. Of 120 entries, number 50 can be dialled and 51 is
// not found, while the list for the user runs to number 100.
TEST_F(DialUpLinkTest, OnlyTheFirstFiftyEntriesAreSearchedAndAHundredListed) {
    system.entries.clear();
    for (int i = 1; i <= 120; ++i)
        system.entries.push_back("entry" + std::to_string(i));
    options.Provide = "entry50";
    EXPECT_EQ(link.DialUp(), dm::kDialOk);
    options.Provide = "entry51";
    EXPECT_EQ(link.DialUp(), dm::kDialNoEntry);

    // The old element shows that the list is replaced and not added to. An unavailable system
    // empties it as well.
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
    // An active line settles the matter before any dial is tried.
    system.active = {{"perm", "wired", true}};
    EXPECT_EQ(dm::GetOnline(link), dm::OnlineOutcome::Online);
    EXPECT_TRUE(system.dialled.empty());

    system.active.clear();
    std::vector<bool> cursor;
    EXPECT_EQ(dm::GetOnline(link, [&](bool w) { cursor.push_back(w); }), dm::OnlineOutcome::Online);
    // The wait cursor goes on once before the dial and off once after it.
    EXPECT_EQ(cursor, (std::vector<bool>{true, false}));

    // Drops the line dialled above. While it was up, GetOnline would return Online without
    // dialling, and the next case would test nothing.
    link.HangUp();
    // The dial still returns a handle, but the line doesn't come up. GetOnline must judge by the
    // connection and not by the dial alone.
    system.dialledLineConnected = false; // dialled, but never fully up
    EXPECT_EQ(dm::GetOnline(link), dm::OnlineOutcome::DialFailed);
    link.HangUp();
    system.dialSucceeds = false;
    EXPECT_EQ(dm::GetOnline(link), dm::OnlineOutcome::DialFailed);
    // Dialling is still set to fail, yet the outcome is NoEntry, because the name is looked up
    // before anything is dialled.
    options.Provide = "gone";
    EXPECT_EQ(dm::GetOnline(link), dm::OnlineOutcome::NoEntry);
}

TEST(DialUpMessages, EachFailureHasItsErrorMessage) {
    dmtest::FakeMessageBox box;
    // Success is also a valid outcome to pass in, and it shows no message.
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

// SystemNetworkLink has two ways to decide. If the dial system is unavailable, it goes by the
// route files; if it is available, it goes by the dial system. The temporary files keep the test
// machine's own routes out of the first case.
TEST(SystemNetworkLink, WithoutARunningNetworkManagerTheDefaultRouteDecides) {
    dm::OptionSettings options; // Direct off
    dmtest::TempDir dir;
    const std::string v4 = dir.file("route"), v6 = dir.file("ipv6_route");
    dmtest::TempDir::Write(v4, std::string(kRouteHeader) + kLanRoute);
    dmtest::TempDir::Write(v6, "");
    auto system = std::make_unique<ScriptedDialSystem>();
    system->available = false;
    dm::SystemNetworkLink link(options, std::move(system), nullptr, std::make_unique<dm::DefaultRouteLink>(v4, v6));
    EXPECT_FALSE(link.UsesDialUp());
    EXPECT_FALSE(link.IsOnline());
    EXPECT_EQ(link.DialUp(), dm::kDialNoEntry); // nothing to dial

    // The first system was moved into the first link, so the second link needs one of its own.
    auto routed = std::make_unique<ScriptedDialSystem>();
    routed->available = false;
    dmtest::TempDir::Write(v4, std::string(kRouteHeader) + kDefaultRoute + kLanRoute);
    dm::SystemNetworkLink online(options, std::move(routed), nullptr, std::make_unique<dm::DefaultRouteLink>(v4, v6));
    EXPECT_TRUE(online.IsOnline());
    // With a default route present there is nothing to dial, so DialUp reports success at once.
    EXPECT_EQ(online.DialUp(), dm::kDialOk);

    auto running = std::make_unique<ScriptedDialSystem>();
    // The scripted system is available unless told otherwise, so this link uses dial-up. It is
    // offline because no line is active.
    dm::SystemNetworkLink dial(options, std::move(running));
    EXPECT_TRUE(dial.UsesDialUp());
    EXPECT_FALSE(dial.IsOnline());
}

TEST(DefaultRouteLink, OnlyAUsableDefaultRouteCounts) {
    using dm::DefaultRouteLink;
    const std::string header = kRouteHeader;
    // The default route comes second, so the search can't stop at the first row.
    EXPECT_TRUE(DefaultRouteLink::HasIpv4DefaultRoute(header + kLanRoute + kDefaultRoute));
    EXPECT_FALSE(DefaultRouteLink::HasIpv4DefaultRoute(header + kLanRoute));
    EXPECT_FALSE(DefaultRouteLink::HasIpv4DefaultRoute(header));
    // Destination and mask are those of a default route, but flags 0002 lack the up bit.
    EXPECT_FALSE(DefaultRouteLink::HasIpv4DefaultRoute(header + "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\n"));
    EXPECT_FALSE(DefaultRouteLink::HasIpv4DefaultRoute(""));
    const std::string zero(32, '0');
    const std::string v6Default =
        zero + " 00 " + zero + " 00 fd000000000000000000000000000001 00000400 00000002 00000000 00000003     eth0\n";
    // The kernel can list an unreachable default on lo. Its destination is zero like that of a
    // real one, so the flags have to be checked too.
    const std::string v6Unreachable =
        zero + " 00 " + zero + " 00 " + zero + " ffffffff 00000001 00000000 00200200       lo\n";
    // The prefix length is in hex, so 40 means 64 bits, and the destination is not zero.
    const std::string v6Lan = "fd000000000000000000000000000000 40 " + zero + " 00 " + zero +
        " 00000100 00000001 00000000 00000001     eth0\n";
    EXPECT_TRUE(DefaultRouteLink::HasIpv6DefaultRoute(v6Lan + v6Default));
    EXPECT_FALSE(DefaultRouteLink::HasIpv6DefaultRoute(v6Lan + v6Unreachable));
}

} // namespace
