// SPDX-License-Identifier: GPL-3.0-or-later
// The collection list's rows: kinds, cells, sort orders, removal.
#include "collection/list/collection_list.h"

#include "core/collection_store.h"
#include "core/sjis.h"
#include "core/store_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using dm::CollectionList;
using dm::Sjis;

// An album for Store, with the texts in UTF-8. The tests fill it by position, so the order of the
// fields matters and a new one belongs at the end. The defaults describe a sent Japanese album
// outside the DCDB.
struct Spec {
    uint32_t id;
    const char* title;
    const char* artist;
    int foreign = 0;
    int sending = dm::ssSent;
    int dcdb = 0;
    const char* titleReading = "";
    const char* artistReading = "";
    const char* category = "ﾛｯｸ";
};

void Store(const std::string& folder, const Spec& s) {
    // The two tracks add up to the disc's 123456 ms, which the list shows as 02:03.
    dm::AlbumRecord a = dmtest::MakeAlbum(s.id, 123456, {60000, 63456});
    a.Title.Set(Sjis(s.title));
    a.Artist.Set(Sjis(s.artist));
    a.Foreign = uint8_t(s.foreign);
    a.Sending = s.sending;
    a.DcdbEntry = s.dcdb;
    a.TitleReading.Set(Sjis(s.titleReading));
    a.ArtistReading.Set(Sjis(s.artistReading));
    a.Category.Set(Sjis(s.category));
    ASSERT_TRUE(dm::WriteAlbum(folder, a, dmtest::MakeTracks({60000, 63456}), true, true));
}

std::string Column(const CollectionList& l, const char* header) {
    // The header must be one the list has: FindColumn gives -1 for others, and that would be
    // passed on to Cell. Values are joined with bare commas, so test data must not contain any.
    const int c = l.FindColumn(header);
    std::string out;
    for (std::size_t r = 0; r < l.RowCount(); ++r)
        out += (r ? "," : "") + dm::SjisToUtf8(l.Cell(r, c));
    return out;
}

class CollectionListTest : public ::testing::Test {
protected:
    // The ids rise in the order of writing, so folder order is J1, J2, W1, W2, D1. The sending
    // states differ so that the mark and the unsent count can be told apart from mere membership
    // in a list.
    void SetUp() override {
        Store(dir.path(), {0x10000001, "J1", "Jb", 0, dm::ssUnsent, 0, "ｼﾞｪｲ1", "ﾋﾞｰ"});
        Store(dir.path(), {0x10000002, "J2", "Ja", 0, dm::ssSent, 0, "ｼﾞｪｲ2", "ﾋﾞｰ"});
        Store(dir.path(), {0x10000003, "W1", "Wz", 1, dm::ssUnsent});
        Store(dir.path(), {0x10000004, "W2", "Wa", 1, dm::ssIncomplete});
        // A DCDB record copied by hand into the collection folder.
        Store(dir.path(), {0x10000005, "D1", "Dx", 0, dm::ssUnsent, 1});
    }
    dmtest::TempDir dir;
};

TEST_F(CollectionListTest, KindsSelectTheirAlbumsAndMarkUnsent) {
    // Only ssUnsent counts: W2 is incomplete and adds nothing, so the full list has 2, J1 and W1.
    // D1 is unsent too, but it is a DCDB record, so it is missing from the collection's lists and
    // counts 0 in its own.
    struct Case {
        int kind;
        const char* titles; // folder order
        int unsent;
    } cases[] = {
        {dm::kJapaneseList, "J1,J2", 1},
        {dm::kWesternList, "W1,W2", 1},
        {dm::kAllList, "J1,J2,W1,W2", 2},
        {dm::kDcdbList, "D1", 0},
    };
    for (const auto& c : cases) {
        CollectionList l;
        ASSERT_EQ(l.Load(dir.path(), c.kind), CollectionList::LoadResult::Loaded) << c.kind;
        EXPECT_EQ(Column(l, "タイトル"), c.titles) << c.kind;
        EXPECT_EQ(l.UnsentCount(), c.unsent) << c.kind;
        EXPECT_EQ(l.Kind(), c.kind);
        // Order 0 means that no sort is in force and the rows stand in folder order.
        EXPECT_EQ(l.SortOrder(), 0);
    }
    CollectionList dcdb;
    dcdb.Load(dir.path(), dm::kDcdbList);
    EXPECT_EQ(dcdb.Cell(0, 0), ""); // no mark in the DCDB list, even when unsent
}

TEST_F(CollectionListTest, CellsAreFilledAsTheWindowShowsThem) {
    CollectionList l;
    ASSERT_EQ(l.Load(dir.path(), dm::kAllList), CollectionList::LoadResult::Loaded);
    // Column 0 holds the unsent mark: row 0 is J1, which is unsent, and row 1 is J2, which was
    // sent.
    EXPECT_EQ(l.Cell(0, 0), "*");
    EXPECT_EQ(l.Cell(1, 0), "");
    EXPECT_EQ(Column(l, "Tr"), "02,02,02,02");
    EXPECT_EQ(Column(l, "総時間"), "02:03,02:03,02:03,02:03");
    EXPECT_EQ(Column(l, "DiscID"), "10000001,10000002,10000003,10000004");
    EXPECT_EQ(Column(l, "FileName"), "10000001,10000002,10000003,10000004");
    EXPECT_EQ(Column(l, "Foreign"), "0,0,1,1");
    // The states appear as their numbers: 1 for unsent, 2 for sent and 0 for incomplete.
    EXPECT_EQ(Column(l, "Sending"), "1,2,1,0");
    EXPECT_EQ(Column(l, "Artist読み"), "ﾋﾞｰ,ﾋﾞｰ,,");
    EXPECT_EQ(Column(l, "カテゴリー"), "ﾛｯｸ,ﾛｯｸ,ﾛｯｸ,ﾛｯｸ");
    EXPECT_EQ(l.FindColumn(""), -1);
    EXPECT_EQ(l.FindColumn("曲名"), -1);
    EXPECT_EQ(CollectionList::ColumnWidth(1), 275);
    EXPECT_EQ(CollectionList::ColumnWidth(13), -1);
}

TEST(CollectionListCells, TotalTimeRoundsHalfToEvenAndMinutesPass99) {
    // Milliseconds are rounded to whole seconds before being split into minutes, so 59500 becomes
    // 60 and shows as 01:00, not 00:60. Exact halves go to the even second: 500 gives 0, while
    // 1500 and 2500 both give 2. Minutes have no upper limit of two digits, and a negative time
    // shows as zero.
    struct Case {
        int32_t ms;
        const char* text;
    } cases[] = {
        {0, "00:00"},    {499, "00:00"},   {500, "00:00"},      {501, "00:01"},   {1500, "00:02"},
        {2500, "00:02"}, {59500, "01:00"}, {6000000, "100:00"}, {-3000, "00:00"},
    };
    for (const auto& c : cases) {
        dmtest::TempDir dir;
        dm::AlbumRecord a = dmtest::MakeAlbum(0xAB, c.ms, {1000});
        a.FileName.Set("ab_2"); // lower case on disk: the cell keeps the name the files have
        ASSERT_TRUE(dm::WriteAlbum(dir.path(), a, {}, false, false));
        CollectionList l;
        ASSERT_EQ(l.Load(dir.path(), dm::kAllList), CollectionList::LoadResult::Loaded);
        EXPECT_EQ(l.Cell(0, l.FindColumn("総時間")), c.text) << c.ms;
        EXPECT_EQ(l.Cell(0, l.FindColumn("FileName")), "ab_2");
        // The DiscID cell comes from the number in the header, as eight upper-case hex digits, and
        // so differs from the file name above.
        EXPECT_EQ(l.Cell(0, l.FindColumn("DiscID")), "000000AB");
    }
}

TEST(CollectionListLoad, EmptyUnreadableAndUnmatchedFolders) {
    dmtest::TempDir dir;
    // One list object goes through all the loads, so each step also checks that nothing from the
    // previous one is left behind.
    CollectionList l;
    EXPECT_EQ(l.Load(dir.path(), dm::kAllList), CollectionList::LoadResult::NoAlbums);
    EXPECT_EQ(l.Load(dir.path() + "missing/", dm::kDcdbList), CollectionList::LoadResult::NoAlbums);
    dmtest::WriteBytes(dir.path() + "00000001.DIX", ""); // yields no bytes
    // A folder with no albums and one whose headers yield nothing are told apart, and a folder
    // that doesn't exist counts as the former.
    EXPECT_EQ(l.Load(dir.path(), dm::kAllList), CollectionList::LoadResult::Unreadable);
    EXPECT_EQ(l.RowCount(), 0u);
    Store(dir.path(), {0x20, "J", "A"});
    // The readable album is Japanese, so the Western list has no match; that outcome also leaves
    // the list without a kind. The empty header is still there but no longer decides the result.
    EXPECT_EQ(l.Load(dir.path(), dm::kWesternList), CollectionList::LoadResult::NoMatch);
    EXPECT_EQ(l.Kind(), dm::kNoList);
    EXPECT_EQ(l.Load(dir.path(), dm::kJapaneseList), CollectionList::LoadResult::Loaded);
    EXPECT_EQ(l.RowCount(), 1u);
    // A short (truncated) header still lists, its missing fields empty.
    dmtest::WriteBytes(dir.path() + "00000030.DIX", std::string("\x30\0\0\0\x01\0\x02Hi", 9));
    // The bytes were given with an explicit length of 9, because a plain C string would end at the
    // first zero byte.
    EXPECT_EQ(l.Load(dir.path(), dm::kJapaneseList), CollectionList::LoadResult::Loaded);
    EXPECT_EQ(Column(l, "タイトル"), "J,Hi");
}

// The texts are compared byte for byte, full-width letters and digits included, so any change of
// wording in the program must be made here too.
TEST(CollectionListMessages, KindTexts) {
    EXPECT_STREQ(dm::KindNoAlbumsMessage(dm::kJapaneseList), "蔵書録には１枚も登録されていません。");
    EXPECT_STREQ(dm::KindNoAlbumsMessage(dm::kDcdbList), "ＤＣＤＢローカルデータが見つかりません。");
    EXPECT_STREQ(dm::NoMatchMessage(), "該当するものが見つかりませんでした。");
    EXPECT_STREQ(dm::KindCaption(dm::kAllList), "蔵書録一覧");
    EXPECT_STREQ(dm::KindCaption(dm::kDcdbList), "ＤＣＤＢローカル一覧");
    EXPECT_STREQ(dm::KindTitle(dm::kWesternList), "洋盤");
}

TEST(CollectionListSort, JapaneseListSortsByReadingsWesternByNames) {
    dmtest::TempDir dir;
    // Japanese: names say one order, readings another.
    Store(dir.path(), {0x01, "T1", "Zz", 0, 2, 0, "ｲ", "ｱ"});
    Store(dir.path(), {0x02, "T2", "Aa", 0, 2, 0, "ｱ", "ｲ"});
    Store(dir.path(), {0x03, "T3", "Mm", 0, 2, 0, "ｱ", "ｱ"});
    Store(dir.path(), {0x04, "Wb", "ｗ", 1});
    Store(dir.path(), {0x05, "Wa", "W", 1});
    Store(dir.path(), {0x06, "Wc", "A", 1});
    CollectionList j;
    ASSERT_EQ(j.Load(dir.path(), dm::kJapaneseList), CollectionList::LoadResult::Loaded);
    // By artist reading T3 and T1 tie ahead of T2, and the title reading then puts T3 first. The
    // names would give T2, T3, T1, so a sort that used them would fail here.
    EXPECT_TRUE(j.SortBy(3)); // Artist読み, then Title読み
    EXPECT_EQ(Column(j, "タイトル"), "T3,T1,T2");
    EXPECT_TRUE(j.SortBy(4));
    // In the descending order the second key is reversed as well: T1 and T3 tie on the artist, and
    // T1 has the later title reading.
    EXPECT_EQ(Column(j, "タイトル"), "T2,T1,T3");
    EXPECT_TRUE(j.SortBy(1)); // Title読み, then Artist読み
    EXPECT_EQ(Column(j, "タイトル"), "T3,T2,T1");

    CollectionList w;
    ASSERT_EQ(w.Load(dir.path(), dm::kWesternList), CollectionList::LoadResult::Loaded);
    EXPECT_TRUE(w.SortBy(3)); // アーティスト ("ｗ" and "W" equal), then タイトル
    // The full-width and the ordinary W count as the same artist, so the title decides and Wa
    // comes before Wb, though Wb was stored first.
    EXPECT_EQ(Column(w, "タイトル"), "Wc,Wa,Wb");
    EXPECT_TRUE(w.SortBy(2));
    EXPECT_EQ(Column(w, "タイトル"), "Wc,Wb,Wa");
    EXPECT_EQ(w.SortOrder(), 2);
}

TEST(CollectionListSort, OrderInForceAndInvalidOrdersDoNothing) {
    dmtest::TempDir dir;
    Store(dir.path(), {0x01, "b", "x", 1});
    Store(dir.path(), {0x02, "a", "x", 1});
    CollectionList l;
    ASSERT_EQ(l.Load(dir.path(), dm::kAllList), CollectionList::LoadResult::Loaded);
    // The result says whether the rows were sorted. Orders run from 1 to 6, so 0 and 7 are
    // refused, and so is the order already in force, as the repeated call below shows.
    EXPECT_FALSE(l.SortBy(0));
    EXPECT_FALSE(l.SortBy(7));
    EXPECT_TRUE(l.SortBy(1));
    EXPECT_EQ(Column(l, "タイトル"), "a,b");
    EXPECT_FALSE(l.SortBy(1));
    EXPECT_EQ(Column(l, "タイトル"), "a,b");
}

TEST(CollectionListSort, CategoryOrdersUseArtistAsSecondKey) {
    dmtest::TempDir dir;
    Store(dir.path(), {0x01, "t1", "b", 1, 2, 0, "", "", "rock"});
    Store(dir.path(), {0x02, "t2", "a", 1, 2, 0, "", "", "rock"});
    Store(dir.path(), {0x03, "t3", "z", 1, 2, 0, "", "", "jazz"});
    CollectionList l;
    ASSERT_EQ(l.Load(dir.path(), dm::kWesternList), CollectionList::LoadResult::Loaded);
    EXPECT_TRUE(l.SortBy(5));
    // Jazz comes before rock, and within rock artist a (t2) comes before b (t1). Order 6 reverses
    // both keys, which gives t1, t2, t3.
    EXPECT_EQ(Column(l, "タイトル"), "t3,t2,t1");
    EXPECT_TRUE(l.SortBy(6));
    EXPECT_EQ(Column(l, "タイトル"), "t1,t2,t3");
}

TEST_F(CollectionListTest, RemovingRowsKeepsTheRestAndTheUnsentCount) {
    CollectionList l;
    ASSERT_EQ(l.Load(dir.path(), dm::kAllList), CollectionList::LoadResult::Loaded);
    // The titles already stand in this order, so the rows remain J1, J2, W1, W2 and the row
    // numbers below can be read from that.
    l.SortBy(1);
    l.RemoveRow(0); // J1, unsent
    // Removing an unsent row takes it out of the count, from 2 to 1. The count reaches 0 further
    // down, when W1 goes.
    EXPECT_EQ(l.UnsentCount(), 1);
    EXPECT_EQ(Column(l, "タイトル"), "J2,W1,W2");
    l.RemoveRow(2); // the last row
    EXPECT_EQ(Column(l, "タイトル"), "J2,W1");
    l.RemoveRow(5); // out of range: nothing
    l.RemoveRow(1);
    l.RemoveRow(0);
    EXPECT_EQ(l.RowCount(), 0u);
    EXPECT_EQ(l.UnsentCount(), 0);
    // Asking an empty list for a cell gives an empty text.
    EXPECT_EQ(l.Cell(0, 1), "");
}

// Every cell of the rows in the order `rows` names them.
std::string Cells(const CollectionList& l, const std::vector<std::size_t>& rows) {
    // A tab ends each cell and a newline each row, so a value that has slipped into the next
    // column or row changes the result.
    std::string out;
    for (const std::size_t r : rows) {
        for (int c = 0; c < l.ColumnCount(); ++c)
            out += l.Cell(r, c) + '\t';
        out += '\n';
    }
    return out;
}

// Rows read one after another are copied out of the index a block at a
// time, gathered in the index's order: however the rows are read, and
// after a sort, a removal or a reorder, each cell is the one the row's
// own header holds, and the headers themselves stay readable.
TEST(CollectionListBlocks, RowsCopiedInBlocksReadAsTheirOwnHeaders) {
    const dmtest::CacheHome cache;
    dmtest::TempDir dir;
    constexpr int kAlbums = 300;
    // 37 and 300 have no common factor, so the 300 titles are all different but out of order. The
    // 17 artists and 29 readings repeat, which gives the sorts ties to settle. Every third album
    // is Western, leaving 200 for the Japanese list.
    for (int i = 0; i < kAlbums; ++i) {
        const std::string title = "T" + std::to_string((i * 37) % kAlbums);
        const std::string artist = "A" + std::to_string((i * 11) % 17);
        const std::string reading = "ﾖﾐ" + std::to_string((i * 53) % 29);
        // Spec holds only pointers, so the three strings must outlive this call; they do, as they
        // last until the end of the loop's pass.
        Store(dir.path(),
              {0x20000000u + uint32_t(i), title.c_str(), artist.c_str(), i % 3 == 0 ? 1 : 0,
               i % 4 == 0 ? dm::ssUnsent : dm::ssSent, 0, reading.c_str(), reading.c_str(),
               i % 5 == 0 ? "ﾎﾟｯﾌﾟｽ" : "ﾛｯｸ"});
    }
    const auto forward = [](std::size_t n) {
        std::vector<std::size_t> rows(n);
        for (std::size_t r = 0; r < n; ++r)
            rows[r] = r;
        return rows;
    };
    struct Reading {
        const char* name;
        std::function<std::vector<std::size_t>(std::size_t)> rows;
    };
    const Reading readings[] = {
        {"forward", forward},
        {"backward",
         [](std::size_t n) {
             std::vector<std::size_t> rows;
             // The test comes before the decrement, so r runs from n - 1 down to 0 and the loop
             // ends without using a wrapped value, though the type is unsigned.
             for (std::size_t r = n; r-- > 0;)
                 rows.push_back(r);
             return rows;
         }},
        {"runs that jump back and ahead",
         [](std::size_t n) {
             std::vector<std::size_t> rows;
             // Some runs overlap and some go back to rows read earlier. The bound stops a run at
             // the last row: with 300 rows the run from 290 has ten, and with 200 it has none.
             for (const std::size_t from : {0, 150, 5, 140, 290, 3, 60})
                 for (std::size_t r = from; r < std::min(n, from + 40); ++r)
                     rows.push_back(r);
             return rows;
         }},
        {"scattered",
         [](std::size_t n) {
             std::vector<std::size_t> rows;
             // 97 has no factor in common with 300 or 200, so each row comes up exactly once, with
             // neighbours far apart: 0, 97, 194 and so on.
             for (std::size_t k = 0; k < n; ++k)
                 rows.push_back((k * 97) % n);
             return rows;
         }},
    };
    for (const int kind : {dm::kAllList, dm::kJapaneseList}) {
        for (int order = 1; order <= 6; ++order) {
            // A block of 8 is used up many times in one pass, while 200 covers the whole Japanese
            // list at once and only part of the full one.
            for (const std::size_t block : {8, 200}) {
                SCOPED_TRACE("kind " + std::to_string(kind) + " order " + std::to_string(order) + " block " +
                             std::to_string(block));
                // The two lists get the same calls and differ only in the block size. The one set
                // to 0 is the reference for every comparison, so a change made to one must be made
                // to the other.
                CollectionList plain, blocks;
                plain.SetReadBlock(0);
                blocks.SetReadBlock(block);
                ASSERT_EQ(plain.Load(dir.path(), kind), CollectionList::LoadResult::Loaded);
                ASSERT_EQ(blocks.Load(dir.path(), kind), CollectionList::LoadResult::Loaded);
                plain.SortBy(order);
                blocks.SortBy(order);
                ASSERT_EQ(blocks.RowCount(), plain.RowCount());
                for (const Reading& reading : readings) {
                    const auto rows = reading.rows(plain.RowCount());
                    EXPECT_EQ(Cells(blocks, rows), Cells(plain, rows)) << reading.name;
                }
                // Changed halfway through a pass: the rows copied before
                // are not the rows any more, the next ones least of all.
                const auto fromHalf = [&] {
                    // Starts four rows before the middle, so the reading takes in rows copied
                    // before the change and goes on into rows not yet read. With 300 rows it
                    // begins at 146.
                    std::vector<std::size_t> rows;
                    for (std::size_t r = plain.RowCount() / 2 - 4; r < plain.RowCount(); ++r)
                        rows.push_back(r);
                    return rows;
                };
                const std::size_t half = plain.RowCount() / 2;
                (void)Cells(blocks, forward(half));
                // Row 10 lies in the half already read, so all the rows after it move up by one. A
                // block kept from before would show each of them its old neighbour's cells.
                plain.RemoveRow(10);
                blocks.RemoveRow(10);
                EXPECT_EQ(Cells(blocks, fromHalf()), Cells(plain, fromHalf()));
                // Reorder is given every row number once, here from last to first, so almost every
                // row changes place.
                std::vector<std::size_t> reversed = forward(plain.RowCount());
                std::reverse(reversed.begin(), reversed.end());
                (void)Cells(blocks, forward(half));
                plain.Reorder(reversed);
                blocks.Reorder(reversed);
                EXPECT_EQ(Cells(blocks, fromHalf()), Cells(plain, fromHalf()));
                (void)Cells(blocks, forward(half));
                // Sorting by the order in force returns false, so the pass that began with order 1
                // uses 2 here.
                ASSERT_TRUE(plain.SortBy(order == 1 ? 2 : 1));
                ASSERT_TRUE(blocks.SortBy(order == 1 ? 2 : 1));
                EXPECT_EQ(Cells(blocks, fromHalf()), Cells(plain, fromHalf()));
                for (std::size_t r = 0; r < plain.RowCount(); ++r) {
                    // The header and the mark are compared row by row as well, since Cells sees
                    // only the texts and the blocks must not leave either pointing at another row.
                    EXPECT_EQ(blocks.Album(r).DiscID, plain.Album(r).DiscID);
                    EXPECT_EQ(blocks.IsMarked(r), plain.IsMarked(r));
                }
            }
        }
    }
}

} // namespace
