// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sjis.h"
#include "online/link/nmcli_dial_system.h"
#include "online/link/nmcli_terse.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using dm::NmcliDialSystem;
using dm::ProcessResult;

// Checks the dial system that works by running nmcli and reading its terse output. Commands go
// through a Runner, replaced here by a table of prepared answers, and time comes from a clock that
// the tests move by hand. Output is split into records and fields, profile names become Shift-JIS
// entries, and a profile's UUID serves as the handle for dialling and hanging up. The active lines
// and the connectivity are kept for a second, so a changed answer shows only after the clock has
// moved on.
TEST(NmcliTerse, EscapedColonsAndBackslashesStayInTheirField) {
    EXPECT_EQ(dm::SplitTerseLine(R"(Office\: 2F:1234-ab:802-3-ethernet)"),
              (std::vector<std::string>{"Office: 2F", "1234-ab", "802-3-ethernet"}));
    EXPECT_EQ(dm::SplitTerseLine(R"(a\\b:c)"), (std::vector<std::string>{R"(a\b)", "c"}));
    // Empty fields at the end are kept, so a field's position stays reliable.
    EXPECT_EQ(dm::SplitTerseLine("x::"), (std::vector<std::string>{"x", "", ""}));
    // The CR is removed and the blank line gives no record, which leaves two.
    const auto records = dm::ParseTerseOutput("one:1\r\n\ntwo:2\n");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1][0], "two");
}

// nmcli as a table of answers keyed by the joined arguments.
struct FakeNmcli {
    std::map<std::string, ProcessResult> answers;
    std::vector<std::string> calls;
    // The returned function refers to this object, so the object has to outlive any dial system
    // that uses it.
    NmcliDialSystem::Runner runner() {
        return [this](const std::vector<std::string>& args, int) {
            std::string key;
            for (const auto& a : args)
                key += (key.empty() ? "" : " ") + a;
            calls.push_back(key);
            auto it = answers.find(key);
            // A command not in the table behaves like an nmcli that started and failed with exit
            // code 1, so a wrongly composed command makes a test fail.
            return it == answers.end() ? ProcessResult{true, 1, ""} : it->second;
        };
    }
};

// These keys must match the joined arguments to the letter. The order of the names after -f is
// also the order of the fields in the answers.
const std::string kRunning = "-t -f RUNNING general";
const std::string kProfiles = "-t -f NAME,UUID,TYPE connection show";
const std::string kActive = "-t -f NAME,UUID,TYPE,STATE connection show --active";

class NmcliTest : public ::testing::Test {
protected:
    FakeNmcli nmcli;
    std::chrono::steady_clock::time_point now{};
    // The clock reads the member now on each call, so adding to now in a test is enough to age a
    // kept answer. Both now and nmcli must be declared above this line.
    NmcliDialSystem system{nmcli.runner(), [this] { return now; }};

    void SetUp() override {
        nmcli.answers[kRunning] = {true, 0, "running\n"};
        // The last profile has a colon in its name, which nmcli escapes with a backslash; the raw
        // string keeps that backslash.
        nmcli.answers[kProfiles] = {true, 0,
                                    "lo:u-lo:loopback\n"
                                    "有線接続 1:u-wired:802-3-ethernet\n"
                                    R"(ダイヤル\:会社:u-ppp:gsm)"
                                    "\n"};
    }
};

TEST_F(NmcliTest, NotRunningOrMissingNetworkManagerMeansUnavailable) {
    nmcli.answers[kRunning] = {true, 8, ""}; // "NetworkManager is not running"
    EXPECT_FALSE(system.Available());
    // An empty result stands for an nmcli that could not be run at all.
    NmcliDialSystem missing([](const std::vector<std::string>&, int) { return ProcessResult{}; });
    EXPECT_FALSE(missing.Available());
}

TEST_F(NmcliTest, ProfilesAreTheEntriesInShiftJisWithoutLoopback) {
    EXPECT_TRUE(system.Available());
    const auto entries = system.Entries();
    ASSERT_TRUE(entries.has_value());
    EXPECT_EQ(*entries, (std::vector<std::string>{dm::Sjis("有線接続 1"), dm::Sjis("ダイヤル:会社")}));
}

TEST_F(NmcliTest, DialUsesTheProfileUuidAsArgumentsAndHangsUpTheSame) {
    nmcli.answers["--wait 90 connection up uuid u-ppp"] = {true, 0, ""};
    nmcli.answers["connection down uuid u-ppp"] = {true, 0, ""};
    // The name is looked up among the profiles and the command is built with the UUID found there,
    // so a colon or a blank in the name can't upset it.
    const auto handle = system.Dial(dm::Sjis("ダイヤル:会社"));
    ASSERT_TRUE(handle.has_value());
    EXPECT_EQ(*handle, "u-ppp");
    EXPECT_TRUE(system.HangUp(*handle));
    EXPECT_FALSE(system.Dial(dm::Sjis("無い接続")).has_value());
    nmcli.answers["--wait 90 connection up uuid u-ppp"] = {true, 4, ""}; // activation failed
    EXPECT_FALSE(system.Dial(dm::Sjis("ダイヤル:会社")).has_value());
}

TEST_F(NmcliTest, ActiveConnectionsSkipLoopbackAndAreKeptForASecond) {
    nmcli.answers[kActive] = {true, 0,
                              "lo:u-lo:loopback:activated\n"
                              "有線接続 1:u-wired:802-3-ethernet:activating\n"};
    // The loopback is active too but is left out, since it would make an offline machine look
    // connected. A line that is still activating is listed, but not as connected.
    auto active = system.ActiveConnections();
    ASSERT_EQ(active.size(), 1u);
    EXPECT_EQ(active[0].handle, "u-wired");
    EXPECT_EQ(active[0].name, dm::Sjis("有線接続 1"));
    EXPECT_FALSE(active[0].connected);

    nmcli.answers[kActive] = {true, 0, "有線接続 1:u-wired:802-3-ethernet:activated\n"};
    now += std::chrono::milliseconds(500);
    EXPECT_FALSE(system.ActiveConnections()[0].connected); // still the kept answer
    // 500 + 600 ms is past the second, so nmcli is asked again. Three reads lead to two calls in
    // all.
    now += std::chrono::milliseconds(600);
    EXPECT_TRUE(system.ActiveConnections()[0].connected);
    EXPECT_EQ(std::count(nmcli.calls.begin(), nmcli.calls.end(), kActive), 2);
}

TEST_F(NmcliTest, FullOrLimitedConnectivityIsOnlineAndIsKeptForASecond) {
    const std::string kConnectivity = "-t networking connectivity";
    const struct {
        const char* answer;
        bool online;
    } cases[] = {{"full\n", true}, {"limited\n", true}, {"portal\n", false}, {"none\n", false}, {"unknown\n", false}};
    for (const auto& c : cases) {
        // Without this step each case would get the answer kept from the one before.
        now += std::chrono::seconds(2);
        nmcli.answers[kConnectivity] = {true, 0, c.answer};
        EXPECT_EQ(system.Connected(), c.online) << c.answer;
    }
    nmcli.answers[kConnectivity] = {true, 0, "full\n"};
    // The clock has not moved since the last case, "unknown", so its result still holds.
    EXPECT_FALSE(system.Connected()); // the kept answer
    now += std::chrono::milliseconds(1100);
    EXPECT_TRUE(system.Connected());
    // A failed command counts as offline once the kept "full" has expired.
    nmcli.answers[kConnectivity] = {true, 1, ""};
    now += std::chrono::seconds(2);
    EXPECT_FALSE(system.Connected());
}

} // namespace
