// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/search/search_run.h"
#include "collection/search/search_texts.h"
#include "search_fixture.h"

#include <gtest/gtest.h>

namespace {

using dm::SearchMode;
using dm::SearchScope;
using dmtest::AddAlbum;

// Returns the cells in row order, because the order is what these tests check; a set would hide
// it.
std::vector<std::string> Column(const dm::SearchResult& r, std::string_view heading) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < r.RowCount(); ++i)
        out.push_back(dm::SjisToUtf8(r.cell(i, heading)));
    return out;
}

// Runs a search the way a saved setting would: the saved order goes through SearchOrderToApply
// with sorting on, so the order that reaches RunSearch may differ from the argument. Saving 7 and
// searching in TitleCd mode, for example, sorts by 1.
dm::SearchResult Search(const std::string& folder, SearchScope scope, SearchMode mode, int saved,
                        const char* text = "*") {
    dm::SearchRequest q;
    q.scope = scope;
    q.mode = mode;
    q.text = dm::Sjis(text);
    q.order = dm::SearchOrderToApply(mode, true, saved);
    return dm::RunSearch(folder, q);
}

TEST(SearchSort, SavedCategoryOrderSortsCdResultsByTitle) {
    dmtest::TempDir dir;
    // Names chosen so that the folder order, the title order and the
    // category order all differ.
    AddAlbum(dir.str(), 0x1, {"Bravo", "Zed", "jazz", 1, 0, {"a"}});
    AddAlbum(dir.str(), 0x2, {"alpha", "Young", "rock", 1, 0, {"b"}});
    // By category this album comes first (blues, jazz, rock), by title last, since its full-width
    // letters sort after the ASCII titles.
    AddAlbum(dir.str(), 0x3, {"Ｃｈａｒｌｉｅ", "Xavier", "blues", 1, 0, {"c"}});
    // Order 7 does not exist for CD results, so 1 is applied and the rows follow the title. Letter
    // case is ignored: by plain byte values "Bravo" would come before "alpha".
    const auto cd = Search(dir.str(), SearchScope::Western, SearchMode::TitleCd, 7);
    EXPECT_EQ(cd.SortOrder(), 1);
    EXPECT_EQ(Column(cd, "タイトル"), (std::vector<std::string>{"alpha", "Bravo", "Ｃｈａｒｌｉｅ"}));
    // In a song layout order 7 stands: category, then artist.
    const auto songs = Search(dir.str(), SearchScope::Western, SearchMode::ArtistSong, 7);
    EXPECT_EQ(songs.SortOrder(), 7);
    EXPECT_EQ(Column(songs, "カテゴリー"), (std::vector<std::string>{"blues", "jazz", "rock"}));
}

TEST(SearchSort, JapaneseResultsFollowTheReadings) {
    dmtest::TempDir dir;
    AddAlbum(dir.str(), 0x1, {"春", "安藤", "ﾎﾟｯﾌﾟｽ", 0, 0, {"x"}, "ﾊﾙ", "ｱﾝﾄﾞｳ"});
    AddAlbum(dir.str(), 0x2, {"夏", "渡辺", "ﾎﾟｯﾌﾟｽ", 0, 0, {"x"}, "ﾅﾂ", "ﾜﾀﾅﾍﾞ"});
    AddAlbum(dir.str(), 0x3, {"秋", "加藤", "ﾎﾟｯﾌﾟｽ", 0, 0, {"x"}, "ｱｷ", "ｶﾄｳ"});
    AddAlbum(dir.str(), 0x4, {"冬", "加藤", "ﾎﾟｯﾌﾟｽ", 0, 0, {"x"}, "ﾌﾕ", "ｶﾄｳ"});
    const auto r = Search(dir.str(), SearchScope::Japanese, SearchMode::ArtistCd, 3);
    EXPECT_EQ(Column(r, "アーティスト"), (std::vector<std::string>{"安藤", "加藤", "加藤", "渡辺"}));
    // Equal readings: by the title reading.
    EXPECT_EQ(Column(r, "タイトル"), (std::vector<std::string>{"春", "秋", "冬", "夏"}));
    // The store is sorted by the visible names, as the Western scope is.
    AddAlbum(dir.str(), 0x5, {"Store", "Bee", "ﾎﾟｯﾌﾟｽ", 0, 1, {"x"}, "ｿﾞ", "ｿﾞ"});
    // The readings contradict the visible names on purpose: "Bee" has the earlier reading, so
    // sorting the store by readings would put it before "Ant".
    AddAlbum(dir.str(), 0x6, {"Store", "Ant", "ﾎﾟｯﾌﾟｽ", 0, 1, {"x"}, "ｿﾞ", "ﾝﾝ"});
    const auto store = Search(dir.str(), SearchScope::DcdbLocal, SearchMode::ArtistCd, 3);
    EXPECT_EQ(Column(store, "アーティスト"), (std::vector<std::string>{"Ant", "Bee"}));
}

// Order 5 sorts by song title ascending and 6 descending, with the artist deciding between equal
// titles in the same direction. The two "beta" tracks make that visible: row 1 belongs to artist B
// in order 6 and to A in order 5.
TEST(SearchSort, SongOrdersDescendingAndRepeats) {
    dmtest::TempDir dir;
    AddAlbum(dir.str(), 0x1, {"One", "B", "rock", 1, 0, {"beta", "Alpha", "gamma"}});
    AddAlbum(dir.str(), 0x2, {"Two", "A", "rock", 1, 0, {"beta"}});
    auto r = Search(dir.str(), SearchScope::Western, SearchMode::SongCd, 6);
    EXPECT_EQ(Column(r, "曲名"), (std::vector<std::string>{"gamma", "beta", "beta", "Alpha"}));
    EXPECT_EQ(Column(r, "アーティスト")[1], "B"); // secondary key descending too
    // SortBy returns true only when it changes the order, so a repeated request reports false.
    EXPECT_FALSE(r.SortBy(6)); // already in this order
    EXPECT_TRUE(r.SortBy(5));
    EXPECT_EQ(Column(r, "曲名"), (std::vector<std::string>{"Alpha", "beta", "beta", "gamma"}));
    EXPECT_EQ(Column(r, "アーティスト")[1], "A");
    // The CD layout has no song title: orders 5 and 6 are refused there.
    auto cd = Search(dir.str(), SearchScope::Western, SearchMode::TitleCd, 3);
    EXPECT_FALSE(cd.SortBy(5));
    // A refused order leaves the previous one in force.
    EXPECT_EQ(cd.SortOrder(), 3);
    EXPECT_FALSE(cd.SortBy(0));
}

// The albums are written as 3, 1, 2, and neither their titles (2, 1, 3) nor their artists (3, 2,
// 1) follow the file names. Only a result left in file name order gives 1, 2, 3.
TEST(SearchSort, UnsortedSearchKeepsFolderOrder) {
    dmtest::TempDir dir;
    AddAlbum(dir.str(), 0x3, {"c", "a", "rock", 1, 0, {"x"}});
    AddAlbum(dir.str(), 0x1, {"b", "c", "rock", 1, 0, {"x"}});
    AddAlbum(dir.str(), 0x2, {"a", "b", "rock", 1, 0, {"x"}});
    dm::SearchRequest q;
    q.scope = SearchScope::Western;
    q.mode = SearchMode::TitleCd;
    q.text = "*";
    // Sorting is off here, so the saved 3 is ignored and the order becomes 0.
    q.order = dm::SearchOrderToApply(q.mode, false, 3);
    const auto r = dm::RunSearch(dir.str(), q);
    EXPECT_EQ(r.SortOrder(), 0);
    EXPECT_EQ(Column(r, "FileName"), (std::vector<std::string>{"00000001", "00000002", "00000003"}));
}

} // namespace
