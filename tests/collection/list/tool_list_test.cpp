// SPDX-License-Identifier: GPL-3.0-or-later
// discmind-tool list, end to end on a small folder.
#include "core/collection_store.h"
#include "core/sjis.h"
#include "app/tool/run_tool.h"
#include "core/store_fixture.h"

#include <gtest/gtest.h>

namespace {

// Runs the tool's list command on a temporary folder and checks its exit code and printed text.
// Store writes one-track albums there, turning its UTF-8 texts into Shift-JIS, and the tool's
// output is compared as UTF-8 again.
void Store(const std::string& folder, uint32_t id, const char* title, const char* artist, int foreign,
           const char* artistReading = "") {
    dm::AlbumRecord a = dmtest::MakeAlbum(id, 2500000, {60000});
    a.Title.Set(dm::Sjis(title));
    a.Artist.Set(dm::Sjis(artist));
    a.Foreign = uint8_t(foreign);
    a.ArtistReading.Set(dm::Sjis(artistReading));
    ASSERT_TRUE(dm::WriteAlbum(folder, a, dmtest::MakeTracks({60000}), true, true));
}

TEST(ToolList, PrintsRowsInTheWindowsOrder) {
    dmtest::TempDir dir;
    Store(dir.path(), 0x01, "ガイド", "Zed", 1);
    Store(dir.path(), 0x02, "Tab\there", "ａｂｃ", 1);
    Store(dir.path(), 0x03, "J", "X", 0, "ｱ");
    auto r = dmtest::RunTool("list --folder " + dir.path() + " --kind 2");
    EXPECT_EQ(r.code, 0) << r.out;
    // The Japanese album is left out. "ａｂｃ" folds to "abc" and so sorts before "Zed". The tab
    // inside the title is printed as a blank, which keeps the columns apart, and 2500000 ms is
    // 2500 s, or 41:40.
    EXPECT_EQ(r.out,
              "Tab here\tａｂｃ\trock\t01\t41:40\t00000002\n"
              "ガイド\tZed\trock\t01\t41:40\t00000001\n");
    r = dmtest::RunTool("list --folder " + dir.path() + " --kind 3 --sort 2");
    EXPECT_EQ(r.code, 0) << r.out;
    // Here the titles run in descending order, and kana keys lie above the ASCII ones of "Tab
    // here" and "J".
    EXPECT_EQ(r.out.substr(0, r.out.find('\t')), "ガイド");
}

TEST(ToolList, EmptyResultsAndBadArguments) {
    dmtest::TempDir dir;
    auto r = dmtest::RunTool("list --folder " + dir.path() + " --kind 1");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("蔵書録には１枚も登録されていません。"), std::string::npos) << r.out;
    r = dmtest::RunTool("list --folder " + dir.path() + " --kind 4");
    EXPECT_NE(r.out.find("ＤＣＤＢローカルデータが見つかりません。"), std::string::npos) << r.out;
    // With one Japanese album stored, the folder is no longer empty, so the western list reports
    // that nothing matched instead of that nothing is registered.
    Store(dir.path(), 0x03, "J", "X", 0);
    r = dmtest::RunTool("list --folder " + dir.path() + " --kind 2");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("該当するものが見つかりませんでした。"), std::string::npos) << r.out;
    // A collection record is never listed as a DCDB one.
    r = dmtest::RunTool("list --folder " + dir.path() + " --kind 4");
    EXPECT_EQ(r.code, 1);
    // A kind or sort number out of range ends with 64, which keeps a wrong call apart from the 1
    // of an empty result.
    EXPECT_EQ(dmtest::RunTool("list --folder " + dir.path() + " --kind 5").code, 64); // EX_USAGE
    EXPECT_EQ(dmtest::RunTool("list --folder " + dir.path() + " --kind 1 --sort 7").code, 64);
}

} // namespace
