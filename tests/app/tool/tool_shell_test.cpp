// SPDX-License-Identifier: GPL-3.0-or-later
// discmind-tool's settings and old-collection commands, run as a script would.
#include "core/legacy_conversion.h"
#include "core/sjis.h"

#include "app/tool/run_tool.h"
#include "core/store_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <sys/wait.h>

namespace {

using dmtest::RunTool;
using Result = dmtest::ToolResult;

// Builds one album record as the old collection stores it: zero-filled to its fixed size, id in
// bytes 0 to 3, track count in byte 4, title length in byte 6, title from byte 7. The title must
// fit in what is left of the record, as its length is not checked here.
std::string Record(uint32_t id, int tracks, const std::string& title) {
    std::string r(dm::kLegacyAlbumSize, '\0');
    // Least significant byte first: 0x01020304 is stored as 04 03 02 01, while its track file is
    // named 01020304.
    for (int i = 0; i < 4; ++i)
        r[std::size_t(i)] = char(id >> (8 * i));
    r[4] = char(tracks);
    r[6] = char(title.size());
    std::memcpy(&r[7], title.data(), title.size());
    return r;
}

TEST(ToolConvertLegacy, ConvertsAndReportsTheSkippedAlbum) {
    dmtest::TempDir dir;
    const std::string f = dir.path();
    // Two records back to back. The first gets a track file below; the second does not, which
    // makes it the skipped one.
    dmtest::WriteBytes(f + "MyAlbum.DCD", Record(0x01020304, 1, dm::Sjis("名盤")) + Record(0x0A0B0C0D, 2, "Lost"));
    const auto tracks = dmtest::MakeTracks({200000});
    dmtest::WriteBytes(f + "01020304.DCD", std::string(reinterpret_cast<const char*>(tracks[0].Bytes()), 144));

    const Result r = RunTool("convert-legacy --folder " + f);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "converted 1, skipped 1 (no track file)\n");
    EXPECT_TRUE(dmtest::FileExists(f + "01020304.DIX"));
    EXPECT_TRUE(dmtest::FileExists(f + "__Album.$$$"));

    // After the first run the list no longer stands under MyAlbum.DCD, so a repeat ends with code
    // 1 and a message instead of converting again.
    const Result again = RunTool("convert-legacy --folder " + f);
    EXPECT_EQ(again.code, 1);
    EXPECT_EQ(again.out, "discmind-tool: no MyAlbum.DCD in " + f + "\n");
}

TEST(ToolSettings, ListsStoredTextAsUtf8AndDefaultsForTheRest) {
    dmtest::TempDir dir;
    dmtest::WriteBytes(dir.path() + "DiscMind.INI",
                       "[Option]\r\nProvide=" + dm::Sjis("自宅回線") + "\r\nStop=0\r\n[Dir]\r\nMyZosho=/srv/cd\r\n");
    const Result r = RunTool("settings --file " + dir.path() + "DiscMind.INI");
    EXPECT_EQ(r.code, 0);
    // The newline in the searched text pins the end of the value, so a longer value would not
    // match.
    EXPECT_NE(r.out.find("Option/Provide=自宅回線\n"), std::string::npos);
    EXPECT_NE(r.out.find("Option/Stop=0\n"), std::string::npos);
    // Stored without a closing slash, printed with one.
    EXPECT_NE(r.out.find("Dir/MyZosho=/srv/cd/\n"), std::string::npos);
    EXPECT_NE(r.out.find("MainWidth/Column0=274\n"), std::string::npos);
    EXPECT_NE(r.out.find("CstPrint/TitleFontName=ＭＳ Ｐゴシック\n"), std::string::npos);
}

TEST(ToolSettings, FoldersArePrintedAsTheirBytes) {
    dmtest::TempDir dir;
    // A UTF-8 folder name, as the file system holds it.
    dmtest::WriteBytes(dir.path() + "DiscMind.INI", "[Dir]\r\nMyRecord=/home/u/音楽\r\n");
    const Result r = RunTool("settings --file " + dir.path() + "DiscMind.INI");
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("Dir/MyRecord=/home/u/音楽/\n"), std::string::npos) << r.out;
}

} // namespace
