// SPDX-License-Identifier: GPL-3.0-or-later
// Page arithmetic and texts of the list print, without a printer.
#include "collection/export/list_print_layout.h"

#include "core/sjis.h"

#include <gtest/gtest.h>

namespace {

using dm::Sjis;

// Checks the page arithmetic of the list print, then the texts of its two kinds of job, for a list
// and for a search result. Tables are built in memory and handed to the job makers, and the jobs'
// questions and headings are turned back to UTF-8 for comparing. Row texts are compared as
// Shift-JIS bytes, because column widths count bytes and not characters.
TEST(ListPrintLayout, LinesAndPages) {
    struct Case {
        int pageHeight, textHeight;
        std::size_t rows;
        int lines, pages;
    } cases[] = {
        // (4800 - 120) div (75 + 3) = 60, minus 1.
        {4800, 75, 59, 59, 1},
        {4800, 75, 60, 59, 2},
        {4800, 75, 118, 59, 2},
        {4800, 75, 119, 59, 3},
        {4800, 75, 1, 59, 1},
        {4800, 75, 0, 59, 1},
        // A page too small for two lines still prints one row a page.
        {150, 20, 3, 1, 3},
        {100, 20, 2, 1, 2},
    };
    // In the two small cases, (150 - 120) div (20 + 3) is 1, minus 1 gives 0, and the 100 high
    // page even ends at -1; both are raised to 1. An empty list still counts as one page.
    for (const auto& c : cases) {
        const dm::ListPrintLayout layout(c.pageHeight, c.textHeight, c.rows);
        EXPECT_EQ(layout.LinesPerPage(), c.lines) << c.pageHeight << "/" << c.textHeight;
        EXPECT_EQ(layout.PageCount(), c.pages) << c.rows;
    }
    // Rows count from 0 and pages from 1, so with 59 lines a page rows 0 to 58 are page 1.
    const dm::ListPrintLayout layout(4800, 75, 200);
    EXPECT_TRUE(layout.StartsPage(0));
    EXPECT_FALSE(layout.StartsPage(58));
    EXPECT_TRUE(layout.StartsPage(59));
    EXPECT_EQ(layout.PageOf(58), 1);
    EXPECT_EQ(layout.PageOf(59), 2);
    // The first line stands at 120 and each next one 75 + 3 lower; row 59 opens page 2 and returns
    // to 120.
    EXPECT_EQ(layout.RowY(0), 120);
    EXPECT_EQ(layout.RowY(1), 198);
    EXPECT_EQ(layout.RowY(59), 120);
}

dm::ExportTable SongTable() {
    dm::ExportTable t;
    t.headers = {"",
                 Sjis("曲名"),
                 Sjis("アーティスト"),
                 Sjis("タイトル"),
                 Sjis("TrNo."),
                 Sjis("曲時間"),
                 Sjis("ありか"),
                 Sjis("備考")};
    t.rows.push_back({"", "Song", "A", "T", "03", "04:05", "shelf", "note"});
    return t;
}

// The title fills 48 bytes and the company 32, each followed by one blank. The mark, the remarks
// and the URL have cells in the table but must not reach the printed row.
TEST(ListPrintJob, ListHeadingQuestionAndRow) {
    dm::ExportTable t;
    t.headers = {"", Sjis("タイトル"), Sjis("備考"), Sjis("ホームページＵＲＬ"), Sjis("発売元")};
    t.rows.push_back({"*", "Abc", "note", "x.jp", "Co"});
    t.rows.push_back({"", "Def", "", "", ""});
    const auto job = dm::MakeListPrintJob(Sjis("邦盤"), t);
    EXPECT_EQ(dm::SjisToUtf8(job.question), "蔵書録、合計2行の印刷を開始します。");
    EXPECT_EQ(dm::SjisToUtf8(job.heading(1, 3)), "［邦盤一覧］ (1/3)");
    EXPECT_EQ(dm::PrintRowText(job, 0), "00001  Abc" + std::string(45, ' ') + " Co" + std::string(30, ' ') + " ");
}

TEST(ListPrintJob, CharacterCutByTheWidthPrintsAsBlank) {
    // Each kana takes two bytes, so this is 50 bytes long, more than either column holds.
    std::string kana;
    for (int i = 0; i < 25; ++i)
        kana += Sjis("ア");
    dm::ExportTable t;
    t.headers = {"", Sjis("タイトル"), Sjis("アーティスト")};
    t.rows.push_back({"", "X" + kana, kana});
    const auto job = dm::MakeListPrintJob(Sjis("全て"), t);
    // 47 bytes of the title, then a blank for the half character; the
    // artist (32 bytes) ends on a character boundary.
    EXPECT_EQ(dm::PrintRowText(job, 0), "00001  X" + kana.substr(0, 46) + "  " + kana.substr(0, 32) + " ");
}

// The header of column 1 decides the layout. With the song name it is 48 bytes wide and the track
// number (4) and time (8) close the row; with the total time it is 8 wide and the place (10)
// closes it instead.
TEST(ListPrintJob, ResultColumnsFollowTheSongColumn) {
    const auto t = SongTable();
    const dm::ResultPanels panels{Sjis("ｱｲ"), Sjis("蔵書録(邦盤)"), Sjis("ｱｰﾃｨｽﾄ名から曲")};
    const auto job = dm::MakeResultPrintJob(panels, t);
    EXPECT_EQ(dm::SjisToUtf8(job.question), "検索結果、合計1行の印刷を開始します。");
    EXPECT_EQ(dm::SjisToUtf8(job.heading(2, 2)), "［検索結果：ｱｲ］ (2/2)    蔵書録(邦盤)    ｱｰﾃｨｽﾄ名から曲");
    // With "曲名": no place, no remarks; track number and time printed.
    EXPECT_EQ(dm::PrintRowText(job, 0),
              "00001  Song" + std::string(44, ' ') + " A" + std::string(31, ' ') + " T" + std::string(47, ' ') +
                  " 03   04:05    ");
    auto albums = t;
    albums.headers[1] = Sjis("総時間");
    const auto cdJob = dm::MakeResultPrintJob(panels, albums);
    EXPECT_EQ(dm::PrintRowText(cdJob, 0),
              "00001  Song     A" + std::string(31, ' ') + " T" + std::string(47, ' ') + " shelf      ");
}

} // namespace
