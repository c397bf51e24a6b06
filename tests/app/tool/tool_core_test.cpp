// SPDX-License-Identifier: GPL-3.0-or-later
// discmind-tool's catalogue commands, run as a script would run them.
#include "core/collection_store.h"
#include "core/sjis.h"

#include "app/tool/run_tool.h"
#include "core/store_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sys/wait.h>


// Runs the built discmind-tool through the shell and checks what a script would depend on: the
// exit code, the exact text and the stream it goes to. The album tests first store a record and
// its tracks with the dm library in a temporary folder, then point the tool at that folder, so
// library and tool must agree on the files. The codes tell outcomes apart: 0 is success, 1 no
// match or an album that cannot be shown or deleted, 3 a folder that cannot be read, and 64 a
// usage error.
TEST(ToolDiscId, PrintsCurrentAndOldIdentifiers) {
    // Times are in milliseconds, and the length leaves out the 2000 before the first track. The
    // starts in whole seconds are 2, 185 and 412; their digits add up to 2 + 14 + 7 = 23, which is
    // the leading 17 in hex.
    const dmtest::ToolResult r = dmtest::RunTool("discid --length 3123456 --starts 2000,185000,412360");
    EXPECT_EQ(r.code, 0);
    // The middle four digits are the length in seconds: 0C31 is 3121, which is 3123 less the 2
    // seconds of the first start, and 0C33 is the full 3123. The last two digits are the three
    // tracks.
    EXPECT_EQ(r.out, "170C3103 170C3303\n");
}

TEST(ToolDiscId, BadArgumentsGiveOneLineAndNonZero) {
    // Besides malformed numbers the list holds values just past a type's range: 4294967296 is 2^32
    // and would become 0 in 32 bits, and 2147483648 is one more than a signed 32-bit integer
    // holds.
    for (const char* args : {"discid --length x --starts 1", "discid --starts 1", "discid --length 1 --starts 1,,2",
                             "discid --length -5 --starts 2000", "discid --length 3123456 --starts 2000,-1",
                             "discid --length 4294967296 --starts 2000",
                             "find --folder /tmp --id 170C3103 --tracks 3 --length -1 --lengths 1",
                             "find --folder /tmp --id 170C3103 --tracks 300 --length 1 --lengths 1",
                             "find --folder /tmp --id 170C3103 --tracks 3 --length 1 --lengths 1,2147483648"}) {
        const dmtest::ToolResult r = dmtest::RunTool(args);
        EXPECT_NE(r.code, 0) << args;
        // RunTool merges both streams, so this also rules out partial results on stdout next to
        // the error.
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << args << ": " << r.out;
        EXPECT_EQ(r.out.rfind("discmind-tool: ", 0), 0u) << r.out;
    }
    // Only the code is checked here, because an unknown command prints the usage too and so takes
    // more than one line.
    EXPECT_NE(dmtest::RunTool("nosuch").code, 0);
}

// Asked for, the usage is the program's output (so `--help | less` shows
// it); after a usage error it goes to stderr beside the error, exit 64.
TEST(ToolUsage, HelpGoesToStdoutAndUsageErrorsToStderr) {
    struct Case {
        const char* args;
        int code;
        bool onStdout;
    };
    for (const Case& c : {Case{"--help", 0, true}, Case{"help", 0, true}, Case{"", 64, false},
                          Case{"nosuch", 64, false}, Case{"--nosuch", 64, false}}) {
        const std::string tool = std::string(DISCMIND_TOOL) + " " + c.args;
        const dmtest::ToolResult out = dmtest::RunCommandLine(tool + " 2>/dev/null");
        // The order of the redirections matters: stderr is joined to the pipe first and stdout
        // dropped afterwards. The other way round both would end in /dev/null.
        const dmtest::ToolResult err = dmtest::RunCommandLine(tool + " 2>&1 >/dev/null");
        EXPECT_EQ(out.code, c.code) << c.args;
        const std::string& usage = c.onStdout ? out.out : err.out;
        EXPECT_EQ(usage.rfind("usage: discmind-tool COMMAND", 0), 0u) << c.args << ": " << usage;
        EXPECT_NE(usage.find("\n  dial-entries\n"), std::string::npos) << c.args;
        EXPECT_EQ(usage.find(" \n"), std::string::npos) << c.args << ": a line ends in a space";
        // The stream that does not carry the usage must stay empty.
        EXPECT_EQ((c.onStdout ? err : out).out, "") << c.args;
    }
}

TEST(ToolFindAndShow, FindsStoredAlbumAndShowsItAsUtf8) {
    dmtest::TempDir dir;
    dm::AlbumRecord a = dmtest::MakeAlbum(0x170C3103u, 3123456, {183000, 227360, 2713096}, dm::Sjis("夏の歌"));
    dm::TrackList t = dmtest::MakeTracks({183000, 227360, 2713096});
    // Text is stored as Shift_JIS, while the checks below expect the tool to print UTF-8.
    t[0].Title.Set(dm::Sjis("ひまわり"));
    ASSERT_TRUE(dm::WriteAlbum(dir.path(), a, t, true, true));

    // The track lengths are exact in both searches, so the total decides: 3125000 is 1544 ms off
    // the stored 3123456 and still matches, 3130000 is 6544 ms off and does not.
    dmtest::ToolResult r = dmtest::RunTool(
        "find --folder " + dir.path() + " --id 170C3103 --tracks 3 --length 3125000 --lengths 183000,227360,2713096");
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "170C3103\n");
    r = dmtest::RunTool("find --folder " + dir.path() +
                        " --id 170C3103 --tracks 3 --length 3130000 --lengths 183000,227360,2713096");
    EXPECT_EQ(r.code, 1);

    // A folder that cannot be read is not "no match".
    for (const std::string& folder : {dir.path() + "missing", dir.path() + "170C3103.DIX"}) {
        // One folder does not exist, the other path is a regular file. Code 3 lets a script tell
        // both from the plain miss above, which gives 1.
        r = dmtest::RunTool("find --folder " + folder + " --id 170C3103 --tracks 3 --length 3125000 --lengths 183000");
        EXPECT_EQ(r.code, 3) << folder;
        EXPECT_NE(r.out.find("cannot read folder"), std::string::npos) << r.out;
    }

    r = dmtest::RunTool("show --folder " + dir.path() + " --name 170C3103");
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("Title: 夏の歌\n"), std::string::npos) << r.out;
    // 183000 ms is 183 seconds, shown as 3 minutes 3 with a full-width colon.
    EXPECT_NE(r.out.find("Track 01: 03：03 | ひまわり"), std::string::npos) << r.out;
    r = dmtest::RunTool("show --folder " + dir.path() + " --name ../etc");
    EXPECT_EQ(r.code, 1);
}

TEST(ToolFindAndShow, ControlBytesInStoredTextAreShownEscaped) {
    dmtest::TempDir dir;
    dm::AlbumRecord a = dmtest::MakeAlbum(0x170C3103u, 3123456, {183000}, "A");
    // Printed raw, the line break would start a second, forged Title line and the escape byte
    // would clear a terminal. The closing backslash checks that backslashes are doubled, so that
    // stored text cannot pass for an escape.
    a.Remarks.Set("ok\r\nTitle: forged\x1b[2J\\");
    dm::TrackList t = dmtest::MakeTracks({183000});
    t[0].Title.Set("one\ttwo\nTrack 02: forged");
    ASSERT_TRUE(dm::WriteAlbum(dir.path(), a, t, true, true));
    const dmtest::ToolResult r = dmtest::RunTool("show --folder " + dir.path() + " --name 170C3103");
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("Remarks: ok\\r\\nTitle: forged\\x1B[2J\\\\\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("| one\\ttwo\\nTrack 02: forged |"), std::string::npos) << r.out;
    // A single raw line break from any stored text would raise this count.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 18) << "one line a field, one a track: " << r.out;
}

TEST(ToolFindAndShow, ATrackFileThatCannotBeReadIsReported) {
    dmtest::TempDir dir;
    dm::AlbumRecord a = dmtest::MakeAlbum(0x170C3103u, 3123456, {183000, 227360}, "A");
    ASSERT_TRUE(dm::WriteAlbum(dir.path(), a, dmtest::MakeTracks({183000, 227360}), true, true));
    const std::string dcd = dir.path() + "170C3103.DCD";
    // One track of two, and none at all; then no file.
    for (const std::string& bytes : {std::string(144, 'x'), std::string()}) {
        dmtest::WriteBytes(dcd, bytes);
        const dmtest::ToolResult r = dmtest::RunTool("show --folder " + dir.path() + " --name 170C3103");
        EXPECT_EQ(r.code, 1) << r.out;
        EXPECT_NE(r.out.find("discmind-tool: cannot read the tracks of 170C3103\n"), std::string::npos) << r.out;
        // "Tracks: none" is the answer for an album that has no tracks, so damage must not be
        // reported with it.
        EXPECT_EQ(r.out.find("Tracks: none"), std::string::npos) << r.out;
    }
    std::remove(dcd.c_str());
    EXPECT_EQ(dmtest::RunTool("show --folder " + dir.path() + " --name 170C3103").code, 1);
    // An album stored without tracks is no failure.
    a.TrackCount = 0;
    // The count in the record makes the difference: with two tracks recorded the missing file was
    // a failure, with zero it is a normal album.
    ASSERT_TRUE(dm::WriteAlbum(dir.path(), a, {}, false, false));
    const dmtest::ToolResult r = dmtest::RunTool("show --folder " + dir.path() + " --name 170C3103");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("Tracks: none\n"), std::string::npos) << r.out;
}

TEST(ToolDelete, DeletesTheAlbumWithItsSideFilesAndThumbnails) {
    dmtest::TempDir dir;
    const std::string data = dir.sub("Data");
    const std::string rec = dir.sub("Rec");
    dm::AlbumRecord a = dmtest::MakeAlbum(0x170C3103u, 3123456, {183000}, "A");
    ASSERT_TRUE(dm::WriteAlbum(data, a, dmtest::MakeTracks({183000}), true, true));
    for (const char* ext : {".DPT", ".DPG", ".DXC", ".JPG"})
        dmtest::WriteBytes(data + "170C3103" + ext, "x");
    // The album's record folder is given a file, so the delete has to remove a folder that is not
    // empty.
    dmtest::WriteBytes(dir.sub("Rec/170C3103") + "01.WAV", "w");
    dmtest::ToolResult r = dmtest::RunTool("delete --folder " + data + " --record " + rec + " --name 170C3103");
    EXPECT_EQ(r.code, 0) << r.out;
    for (const char* ext : {".DIX", ".DCD", ".DPT", ".DPG", ".DXC"})
        EXPECT_FALSE(dmtest::FileExists(data + "170C3103" + ext)) << ext;
    EXPECT_TRUE(dmtest::FileExists(data + "170C3103.JPG")) << "the picture stays";
    EXPECT_FALSE(dmtest::FileExists(rec + "170C3103"));
    // A name that leads out of the folder is refused with code 1.
    r = dmtest::RunTool("delete --folder " + data + " --name ../x");
    EXPECT_EQ(r.code, 1);
}
