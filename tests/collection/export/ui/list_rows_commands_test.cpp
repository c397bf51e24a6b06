// SPDX-License-Identifier: GPL-3.0-or-later
// The list and result windows' output hooks over a loaded collection list.
#include "collection/export/ui/list_rows_commands.h"

#include "collection/export/ui/answer_dialog.h"
#include "collection/list/collection_list.h"
#include "core/collection_store.h"
#include "core/sjis.h"
#include "fakes/fake_message_box.h"
#include "support/temp_dir.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

using dm::Sjis;
using dmtest::TempDir;

// Writes two foreign albums to a temporary folder and loads them as the western list, sorted so
// that Abc comes before Def. Each test builds its own copy, runs one or more of the windows'
// output hooks on the list, and checks the file, the clipboard or the message that results. Hooks
// that ask for a file name need the answer queued before they are called.
struct Loaded {
    TempDir dir;
    dm::CollectionList list;
    Loaded() {
        for (const auto& [id, title, artist] :
             {std::tuple{0x11111111u, "Abc", "X"}, std::tuple{0x22222222u, "Def", "Y"}}) {
            dm::AlbumRecord a = dm::EmptyAlbum();
            a.DiscID = id;
            a.TrackCount = 3;
            a.TotalLength = 61000;
            a.Title.Set(title);
            a.Artist.Set(artist);
            a.Foreign = 1;
            // EXPECT and not ASSERT, because a fatal assertion returns from the function and
            // cannot be used in a constructor.
            EXPECT_TRUE(dm::WriteAlbum(dir.str(), a, {}, true, false));
        }
        EXPECT_EQ(list.Load(dir.str(), dm::kWesternList), dm::CollectionList::LoadResult::Loaded);
        list.SortBy(1);
    }
};

std::string Field(const std::string& cell, std::size_t width) {
    return (cell + std::string(48, ' ')).substr(0, width) + " ";
}

TEST(ListRowsCommands, TextExportOfTheShownRows) {
    Loaded l;
    dmtest::FakeMessageBox box;
    dmtest::AnswerNextDialog(QString::fromStdString(l.dir.file("list.txt")));
    dm::ExportListRowsText(nullptr, box, l.list, Sjis("洋盤"));
    EXPECT_TRUE(box.messages.empty());
    // Both albums leave their last five columns empty, so the two lines share this ending.
    const std::string rest = Field("", 10) + Field("", 6) + Field("", 32) + Field("", 48) + Field("", 64) + "\r\n";
    // The heading and a blank line come first, then rows numbered from 0001 with four digits,
    // where the print uses five. A track count of 3 reads 03, and a length of 61000 milliseconds
    // reads 01:01.
    EXPECT_EQ(TempDir::Read(l.dir.file("list.txt")),
              Sjis("［洋盤一覧］") + "\r\n\r\n" + "0001 " + Field("Abc", 48) + Field("X", 32) + Field("", 12) +
                  Field("03", 4) + Field("01:01", 8) + rest + "0002 " + Field("Def", 48) + Field("Y", 32) +
                  Field("", 12) + Field("03", 4) + Field("01:01", 8) + rest);
}

TEST(ListRowsCommands, CsvExportAndClipboardCopy) {
    Loaded l;
    dmtest::FakeMessageBox box;
    // The name has no extension, and the export adds .csv to it.
    dmtest::AnswerNextDialog(QString::fromStdString(l.dir.file("list")));
    dm::ExportListRowsCsv(nullptr, box, l.list, Sjis("洋盤"));
    EXPECT_EQ(TempDir::Read(l.dir.file("list.csv")),
              "\"Abc\",\"X\",\"\",\"03\",\"01:01\",\"\",\"\",\"\",\"\",\"\"\r\n"
              "\"Def\",\"Y\",\"\",\"03\",\"01:01\",\"\",\"\",\"\",\"\",\"\"\r\n");
    // Rows count from 0 in the sorted order, so row 1 is Def. Its empty cells keep their labels in
    // the copied text.
    dm::CopyListRow(l.list, 1);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QString::fromUtf8("AlbumTitle: Def\r\nArtist    : Y\r\nCategory  : \r\nTrackSize : 03\r\n"
                                "TotalTime : 01:01\r\nPlace     : \r\nRelease   : \r\nCompany   : \r\n"
                                "Others    : \r\nUrl       : \r\n"));
}

// These hooks are given no printer, so the test declines and stops at the question. The count of 2
// comes from the loaded list in both.
TEST(ListRowsCommands, PrintDeclinedAsksWithTheRowCount) {
    Loaded l;
    dmtest::FakeMessageBox box;
    box.answers = {-1};
    dm::PrintListRows(nullptr, box, l.list, Sjis("洋盤"));
    ASSERT_EQ(box.messages.size(), 1u);
    EXPECT_EQ(box.messages[0].line1, "蔵書録、合計2行の印刷を開始します。");
    box.answers = {-1};
    dm::PrintResultRows(nullptr, box, l.list, {"ab", Sjis("蔵書録(洋盤)"), Sjis("CD名からCD")});
    // The box still holds the message of the first print, so the second question is the last
    // entry.
    EXPECT_EQ(box.messages.back().line1, "検索結果、合計2行の印刷を開始します。");
}

TEST(ListRowsCommands, ResultTextHeadingFromThePanels) {
    Loaded l;
    dmtest::FakeMessageBox box;
    dmtest::AnswerNextDialog(QString::fromStdString(l.dir.file("r.txt")));
    dm::ExportResultRowsText(nullptr, box, l.list, {"ab", Sjis("蔵書録(洋盤)"), Sjis("CD名からCD")});
    const std::string text = TempDir::Read(l.dir.file("r.txt"));
    // Only the first line is compared. The three panel texts follow in their order, the first
    // inside the brackets; unlike the print heading, this one has no page numbers.
    EXPECT_EQ(text.substr(0, text.find("\r\n")), Sjis("［蔵書録検索結果：ab］    蔵書録(洋盤)    CD名からCD"));
}

} // namespace
