// SPDX-License-Identifier: GPL-3.0-or-later
// discmind-tool search end to end on a small folder.
#include "search_fixture.h"
#include "app/tool/run_tool.h"

#include <gtest/gtest.h>

namespace {

using dmtest::AddAlbum;
using dmtest::RunTool;
using dmtest::RunToolStdout;

// Two Western albums and one Japanese album, none of them from the store, so scopes 2 and 1 have
// something to find while scope 3 stays empty.
class ToolSearch : public ::testing::Test {
protected:
    void SetUp() override {
        AddAlbum(dir.str(), 0x0000000A,
                 {"Night", "Heartbeat Club", "rock", 1, 0, {"Pulse", "Beat On"}, "", "", "example.org/hb", 125500});
        AddAlbum(dir.str(), 0x0000000B, {"Day", "Beat", "jazz", 1, 0, {"Slow\tTab"}, "", "", "", 61000});
        AddAlbum(dir.str(), 0x0000000C, {"夏", "ビート", "ﾛｯｸ", 0, 0, {"beat"}, "ﾅﾂ", "ﾋﾞｰﾄ"});
    }
    std::string folder() const { return "--folder " + dir.str(); }
    dmtest::TempDir dir;
};

// The unnamed first column and the hidden ones are left out of the output, but empty visible cells
// keep their tabs, so the fields stay at fixed positions. The lengths 125500 and 61000 ms appear
// as 02:06 and 01:01.
TEST_F(ToolSearch, CdRowsVisibleColumnsThenCount) {
    const auto r = RunTool("search " + folder() + " --scope 2 --mode artist-cd --text beat --sort 4");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(r.out,
              "Night\tHeartbeat Club\trock\t02\t02:06\t\t\t\t\texample.org/hb\t0000000A\n"
              "Day\tBeat\tjazz\t01\t01:01\t\t\t\t\t\t0000000B\n"
              "2枚\n");
}

TEST_F(ToolSearch, SongLayoutsAndCategories) {
    auto r = RunTool("search " + folder() + " --scope 2 --mode song-cd --text beat --category rock");
    EXPECT_EQ(r.code, 0) << r.out;
    // Only the second track contains "beat". Its length from the fixture is 60000 + 1000 ms, hence
    // 01:01, and the 02 after it is the album's track count.
    EXPECT_EQ(r.out,
              "Night\tBeat On\tHeartbeat Club\trock\t01:01\t02\t\t\t\t\texample.org/hb\t0000000A\n"
              "1枚（1曲）\n");
    r = RunTool("search " + folder() + " --scope 2 --mode artist-song --text Beat --full");
    EXPECT_EQ(r.code, 0) << r.out;
    // The tab inside the song title is printed as a space; otherwise it would split the field in
    // two. DiscID is hidden in this layout, so the line ends with the empty URL cell.
    EXPECT_EQ(r.out, "Slow Tab\tBeat\tDay\tjazz\t01\t01:00\t\t\t\t\t\n1曲\n");
    r = RunTool("search " + folder() + " --scope 1 --mode title-cd --text '***'");
    EXPECT_EQ(r.code, 0) << r.out;
    // The final count line "1枚\n" takes 5 bytes in UTF-8, so the backward search starts at that
    // line and finds the tab before the DiscID.
    EXPECT_EQ(r.out.substr(r.out.rfind('\t', r.out.size() - 5)), "\t0000000C\n1枚\n");
}

TEST_F(ToolSearch, NoMatchAndBadArguments) {
    // Finding nothing exits with 1 and leaves standard output empty. The message shows up only in
    // the combined output of RunTool, so scripts reading the rows never see it.
    auto r = RunToolStdout("search " + folder() + " --scope 3 --mode artist-cd --text beat");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    r = RunTool("search " + folder() + " --scope 3 --mode artist-cd --text beat");
    EXPECT_NE(r.out.find("該当するものが見つかりませんでした。"), std::string::npos) << r.out;
    // In order: a scope out of range, an unknown mode, blank text, and a Western category in the
    // Japanese scope. They are usage errors with code 64, distinct from the 1 of a search without
    // matches.
    for (const char* bad :
         {"--scope 4 --mode artist-cd --text x", "--scope 1 --mode songs --text x",
          "--scope 1 --mode title-cd --text ' '", "--scope 1 --mode title-cd --text x --category rock"}) {
        r = RunTool("search " + folder() + " " + bad);
        EXPECT_EQ(r.code, 64) << bad << ": " << r.out; // EX_USAGE
    }
}

} // namespace
