// SPDX-License-Identifier: GPL-3.0-or-later
// Suggestions from the collection list's rows.
#include "collection/editor/grid_suggestions.h"
#include "core/sjis.h"

#include <gtest/gtest.h>

using namespace dm;

// Checks how artist and location suggestions are drawn from rows of text, first from a
// hand-written grid and then from a loaded collection list. Columns are found through the header
// row, and the second argument picks the artists by their Foreign cell, while locations come from
// both kinds. Results land in an object that the caller passes in again and again, so each call
// has to replace what the last one left.
TEST(BuildSuggestionListsFromGrid, FindsColumnsByHeaderAndKeepsTheFilesRules) {
    const std::string s = Sjis("ｿﾗ");
    const std::vector<std::vector<std::string>> grid = {
        {"DiscID", Sjis("ありか"), "Foreign", Sjis("アーティスト"), Sjis("カテゴリー"), Sjis("Artist読み")},
        {"1", "Shelf", "0", "zeta  ", Sjis("ﾛｯｸ"), s},
        {"2", "shelf ", "1", "Western", "rock", ""},
        {"3", "", "0", "Zeta", Sjis("ﾌｫｰｸ"), ""}, // same artist: the first row wins
        {"4", "Car", "0", "Various Artists", "", ""}, // never suggested
        {"5", "", "0", "alpha", "", Sjis("ソラ")}, // not a reading: dropped
        {"6"}, // short row
    };
    EditorSuggestions out;
    // The rows are out of order on purpose: alpha comes after zeta in the grid but first in the
    // result. Trailing blanks are dropped, so "zeta  " is expected as "zeta".
    ASSERT_EQ(BuildSuggestionListsFromGrid(grid, 0, out), 0);
    ASSERT_EQ(out.artists.size(), 2u);
    EXPECT_EQ(out.artists[0].artist.Str(), "alpha");
    EXPECT_TRUE(out.artists[0].reading.empty());
    EXPECT_EQ(out.artists[1].artist.Str(), "zeta");
    EXPECT_EQ(out.artists[1].reading.Str(), s);
    EXPECT_EQ(out.artists[1].category.Str(), Sjis("ﾛｯｸ"));
    ASSERT_EQ(out.locations.size(), 2u); // of both kinds, case folded
    EXPECT_EQ(out.locations[0].location.Str(), "Car");
    EXPECT_EQ(out.locations[1].location.Str(), "Shelf");

    ASSERT_EQ(BuildSuggestionListsFromGrid(grid, 1, out), 0);
    ASSERT_EQ(out.artists.size(), 1u);
    EXPECT_EQ(out.artists[0].artist.Str(), "Western");
    // A grid without even a header row counts as success and must empty the lists filled by the
    // call before.
    EXPECT_EQ(BuildSuggestionListsFromGrid(std::vector<std::vector<std::string>>{}, 0, out), 0);
    EXPECT_TRUE(out.artists.empty());
}

#include "collection/list/collection_list.h"
#include "core/collection_store.h"
#include "support/temp_dir.h"

TEST(BuildSuggestionListsFromGrid, SeesTheRowsTheCollectionListShows) {
    dmtest::TempDir dir;
    const char* artists[] = {"Kept", "Deleted", "Other"};
    for (uint32_t i = 0; i < 3; ++i) {
        AlbumRecord a = EmptyAlbum();
        a.DiscID = 0x100 + i;
        a.Category.Set("rock");
        a.Artist.Set(artists[i]);
        a.Location.Set(std::string("Shelf ") + char('A' + i));
        a.Foreign = i == 2 ? 0 : 1;
        ASSERT_TRUE(WriteAlbum(dir.str(), a, {}, true, false));
    }
    CollectionList list;
    ASSERT_EQ(list.Load(dir.str(), kAllList), CollectionList::LoadResult::Loaded);
    // Row 1 is the "Deleted" album, which shares Foreign = 1 with "Kept". Its artist and "Shelf B"
    // must both vanish, leaving "Shelf A" and "Shelf C".
    list.RemoveRow(1);
    EditorSuggestions out;
    ASSERT_EQ(BuildSuggestionListsFromGrid(list, 1, out), 0);
    ASSERT_EQ(out.artists.size(), 1u);
    EXPECT_EQ(out.artists[0].artist.Str(), "Kept");
    EXPECT_EQ(out.artists[0].category.Str(), "rock");
    ASSERT_EQ(out.locations.size(), 2u);
    EXPECT_EQ(out.locations[1].location.Str(), "Shelf C");
}
