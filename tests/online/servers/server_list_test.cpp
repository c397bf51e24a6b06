// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/ini_file.h"
#include "online/servers/server_list.h"
#include "online/servers/server_order.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>

namespace {

using dm::ServerConfig;
using dm::ServerListFile;

// Answers the draws from a list and records how often it was asked.
struct ScriptedDraw {
    // One answer is taken for each draw, so the list must be at least as long as the number of
    // draws the load makes; front() on an empty deque is undefined.
    std::deque<int32_t> answers;
    std::vector<int32_t> counts;
    // The returned function keeps a pointer to this object, so the ScriptedDraw has to outlive the
    // Load call and must not be moved in between.
    dm::ServerDraw fn() {
        return [this](int32_t count) {
            counts.push_back(count);
            const int32_t a = answers.front();
            answers.pop_front();
            return a;
        };
    }
};

// Gives each test its own folder and server list file. Write sets the file's text before a load,
// and Reread shows what the load left on disk.
class ServerListTest : public ::testing::Test {
protected:
    dmtest::TempDir dir;
    std::string path = dir.file("DiscMindSVR.INI");
    void Write(const std::string& text) { dmtest::TempDir::Write(path, text); }
    // Parses the file afresh, so the checks see what Load really saved and not a copy held in
    // memory.
    dm::IniFile Reread() {
        dm::IniFile ini(path);
        ini.Load();
        return ini;
    }
};

TEST_F(ServerListTest, MissingFileIsRebuiltFromTheNineBuiltInEntries) {
    // Draws count from one: the 9 picks No9, which is the last built-in entry and is expected
    // below as the first chosen server.
    ScriptedDraw draw{{9, 1, 5}};
    const ServerConfig c = ServerListFile(path).Load(draw.fn());

    dm::IniFile ini = Reread();
    EXPECT_EQ(ini.ReadInteger("Server", "Count", 0), 9);
    // Keys run from No1 to No9 while the built-in entries are indexed from zero, hence the i - 1.
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(ini.ReadString("Server", "No" + std::to_string(i), ""),
                  dm::BuiltInMirrorEntries()[std::size_t(i - 1)]);
    EXPECT_EQ(ini.ReadString("Support", "Home", ""), dm::kDefaultHomePage);
    EXPECT_EQ(ini.ReadString("Support", "Mail", ""), dm::kDefaultSupportMail);
    EXPECT_EQ(c.ServerList[0], "gnudb.gnudb.org:8880 / Internet");
    // Three draws were made, each told that nine entries exist; the answers 9, 1, 5 do not repeat,
    // so no fourth draw was needed.
    EXPECT_EQ(draw.counts, (std::vector<int32_t>{9, 9, 9}));
    // Without a [Japanese] section the default address fills both slots.
    EXPECT_EQ(c.JapaneseServer[0], dm::kDefaultJapaneseServer);
    EXPECT_EQ(c.JapaneseServer[1], c.JapaneseServer[0]);
}

TEST_F(ServerListTest, CountZeroErasesTheOldSectionButKeepsOtherSections) {
    // No12 lies beyond the nine rebuilt keys. Overwriting No1 to No9 alone would leave it behind,
    // so its absence proves that the whole section was erased first.
    Write("[Server]\r\nCount=0\r\nNo1=old.example / Old\r\nNo12=stale\r\n[Japanese]\r\nServer=10.0.0.7\r\n");
    ScriptedDraw draw{{1, 2, 3}};
    const ServerConfig c = ServerListFile(path).Load(draw.fn());
    dm::IniFile ini = Reread();
    EXPECT_FALSE(ini.Value("Server", "No12").has_value());
    EXPECT_EQ(ini.ReadString("Server", "No1", ""), dm::BuiltInMirrorEntries()[0]);
    // The address comes from a section the rebuild must not touch, and one stored value serves
    // both slots.
    EXPECT_EQ(c.JapaneseServer[0], "10.0.0.7");
    EXPECT_EQ(c.JapaneseServer[1], "10.0.0.7");
}

TEST_F(ServerListTest, RepeatedDrawsAreDrawnAgainAndEntriesFollowTheDrawOrder) {
    std::string text = "[Server]\r\nCount=9\r\n";
    for (int i = 1; i <= 9; ++i)
        text += "No" + std::to_string(i) + "=host" + std::to_string(i) + " / Place " + std::to_string(i) + "\r\n";
    Write(text);
    // 4 is taken, the second 4 is refused, 7 is taken, the next 4 and 7 are refused, and 2 is
    // taken. That gives host4, host7 and host2 in this order.
    ScriptedDraw draw{{4, 4, 7, 4, 7, 2}};
    const ServerConfig c = ServerListFile(path).Load(draw.fn());
    EXPECT_EQ(c.ServerList[0], "host4 / Place 4");
    EXPECT_EQ(c.ServerList[1], "host7 / Place 7");
    EXPECT_EQ(c.ServerList[2], "host2 / Place 2");
    // All six answers are used up: a refused repeat costs a draw and is not replaced by a
    // neighbouring entry.
    EXPECT_TRUE(draw.answers.empty());
}

TEST_F(ServerListTest, CountBelowThreeIsRaisedToThreeAndMissingEntriesAreEmpty) {
    Write("[Server]\r\nCount=2\r\nNo1=only.example / One\r\n");
    // With Count raised from 2 to 3, draw 3 asks for No3 and draw 2 for No2. Neither key exists,
    // so only the middle slot gets a host.
    ScriptedDraw draw{{3, 1, 2}};
    const ServerConfig c = ServerListFile(path).Load(draw.fn());
    EXPECT_EQ(draw.counts, (std::vector<int32_t>{3, 3, 3}));
    EXPECT_EQ(c.ServerList[0], "");
    EXPECT_EQ(c.ServerList[1], "only.example / One");
    EXPECT_EQ(c.ServerList[2], "");
    // An empty entry gives an empty host, which the lookup skips by failing.
    EXPECT_EQ(dm::HostOfEntry(c.ServerList[0]), "");
}

TEST_F(ServerListTest, TheRealClockDrawPicksThreeDifferentEntries) {
    std::string text = "[Server]\r\nCount=9\r\n";
    for (int i = 1; i <= 9; ++i)
        text += "No" + std::to_string(i) + "=h" + std::to_string(i) + "\r\n";
    Write(text);
    std::set<std::string> seenFirst;
    // The real draw cannot be predicted, so the loop checks only what must hold in every run and
    // gathers the first choices for the check after it.
    for (int run = 0; run < 20; ++run) {
        const ServerConfig c = ServerListFile(path).Load(dm::ClockSeededDraw());
        std::set<std::string> distinct(c.ServerList.begin(), c.ServerList.end());
        // The nine entries have different texts, so three distinct strings mean three distinct
        // draws.
        EXPECT_EQ(distinct.size(), 3u);
        seenFirst.insert(c.ServerList[0]);
    }
    EXPECT_GT(seenFirst.size(), 1u); // starts usually choose differently
}

// One row of the table below: the Home value in the file before the load, and the value expected
// afterwards both in the result and on disk.
struct HomeCase {
    const char* stored;
    const char* expected;
};

class HomeTest : public ServerListTest, public ::testing::WithParamInterface<HomeCase> {};

TEST_P(HomeTest, OlderOrEmptyHomePageIsReplaced) {
    const HomeCase& k = GetParam();
    // The servers and the mail address are filled in, so the Home value is the only thing that
    // differs between the cases.
    Write(std::string("[Server]\r\nCount=3\r\nNo1=a\r\nNo2=b\r\nNo3=c\r\n[Support]\r\nHome=") + k.stored +
          "\r\nMail=me@example.net\r\n");
    ScriptedDraw draw{{1, 2, 3}};
    const ServerConfig c = ServerListFile(path).Load(draw.fn());
    EXPECT_EQ(c.HomePageAddress, k.expected);
    EXPECT_EQ(Reread().ReadString("Support", "Home", ""), k.expected);
    EXPECT_EQ(c.MailAddress, "me@example.net");
}

// The second and third cases differ only in letter case, so the old address must be recognised
// whatever its case. The last case shows that an address of the user's own is kept.
INSTANTIATE_TEST_SUITE_P(Cases, HomeTest,
                         ::testing::Values(HomeCase{"", dm::kDefaultHomePage.data()},
                                           HomeCase{"www.discmind.example.com/", dm::kDefaultHomePage.data()},
                                           HomeCase{"WWW.DiscMind.Example.COM/", dm::kDefaultHomePage.data()},
                                           HomeCase{"my.mirror.example/dm/", "my.mirror.example/dm/"}));

TEST_F(ServerListTest, EmptyMailIsWrittenWithTheDefault) {
    // The Mail key is absent here, not just blank; the default must reach both the returned
    // settings and the file.
    Write("[Server]\r\nCount=3\r\nNo1=a\r\nNo2=b\r\nNo3=c\r\n[Support]\r\nHome=x.example/\r\n");
    ScriptedDraw draw{{1, 2, 3}};
    const ServerConfig c = ServerListFile(path).Load(draw.fn());
    EXPECT_EQ(c.MailAddress, dm::kDefaultSupportMail);
    EXPECT_EQ(Reread().ReadString("Support", "Mail", ""), dm::kDefaultSupportMail);
}

TEST(ServerOrder, SearchDecidesTheOrderAndTheThirdMirrorIsNeverTried) {
    ServerConfig c;
    c.ServerList = {"one.example:8880 / Tokyo", "two.example / Osaka", "three.example / Kyoto"};
    c.JapaneseServer = {"192.0.2.10", "192.0.2.10"};
    // Search 0 tries the two mirrors before the Japanese server and search 1 tries it first.
    // Either way there are three hosts, and three.example is not among them.
    EXPECT_EQ(dm::LookupHosts(c, 0), (std::array<std::string, 3>{"one.example:8880", "two.example", "192.0.2.10"}));
    EXPECT_EQ(dm::LookupHosts(c, 1), (std::array<std::string, 3>{"192.0.2.10", "one.example:8880", "two.example"}));
    // Submissions go to the Japanese server whichever search order is set.
    EXPECT_EQ(dm::SubmissionServer(c, 0), "192.0.2.10");
    EXPECT_EQ(dm::SubmissionServer(c, 1), "192.0.2.10");
    // The host is the part before the first space, as in "one.example:8880 / Tokyo"; without a
    // space the whole entry is the host.
    EXPECT_EQ(dm::HostOfEntry("nospace"), "nospace");
}

} // namespace
