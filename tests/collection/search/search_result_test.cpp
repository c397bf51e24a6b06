// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/search/search_result.h"
#include "collection/search/search_texts.h"
#include "core/sjis.h"

#include <gtest/gtest.h>

namespace {

using dm::SearchMode;

// Rounding to whole seconds comes before the split into minutes, and an exact half goes to the
// even second: 1500 ms and 2500 ms both give 2, while 2501 gives 3. So 59500 ms is 59.5 s, rounds
// to 60 and carries into "01:00". Minutes never roll over into hours (6000000 ms is "100:00"), and
// a negative length is shown as zero.
TEST(SearchTimeText, WholeSecondsHalvesToEven) {
    const std::pair<int64_t, const char*> cases[] = {
        {0, "00:00"},     {499, "00:00"},   {500, "00:00"},     {1500, "00:02"},     {2500, "00:02"},  {2501, "00:03"},
        {59499, "00:59"}, {59500, "01:00"}, {3599999, "60:00"}, {6000000, "100:00"}, {-4000, "00:00"},
    };
    for (const auto& [ms, text] : cases)
        EXPECT_EQ(dm::SearchTimeText(ms), text) << ms;
}

// The spaces around several texts are there to show which cells the grid trims: title, artist and
// remarks lose theirs, but the location is expected back as " shelf " unchanged. Keep the padding
// when editing, or the table below no longer tells the two apart.
dm::AlbumRecord Album() {
    dm::AlbumRecord a = dm::EmptyAlbum();
    a.DiscID = 0x0ab0c10d;
    a.TrackCount = 7;
    a.Foreign = 1;
    a.Title.Set("  Title  ");
    a.Artist.Set(" Artist ");
    a.Category.Set("rock");
    // 125.5 s is an exact half, so it rounds to the even 126 and the CD layout shows "02:06".
    a.TotalLength = 125500;
    a.Location.Set(" shelf ");
    a.ReleaseYear.Set("1999");
    a.Label.Set("Label");
    a.Remarks.Set(" note ");
    a.Url.Set("example.org");
    a.Sending = 2;
    a.TitleReading.Set(dm::Sjis("ﾀｲﾄﾙ"));
    a.ArtistReading.Set(dm::Sjis("ｱｰﾃｨｽﾄ"));
    a.FileName.Set("0AB0C10D_2");
    return a;
}

// The track number 3 differs from the album's track count 7, so a layout that mixed up "TrNo." and
// "Tr" would fail. The length of 61.5 s rounds to the even 62, shown as "01:02", which cannot be
// mistaken for the album's "02:06".
dm::TrackRecord Track() {
    dm::TrackRecord t = dm::EmptyTrack();
    t.TrackNo = 3;
    t.Length = 61500;
    t.Title.Set(" Song ");
    return t;
}

// Every column of every layout, in order, as the grid shows it.
TEST(SearchResult, LayoutsAndCells) {
    struct Case {
        SearchMode mode;
        std::vector<std::pair<const char*, const char*>> columns; // heading, cell
        std::vector<int> widths;
    };
    // Each widths list runs parallel to its columns list, so a column added to one needs an entry
    // in the other at the same place. The trailing columns have width -1; DiscID is 80 wide in the
    // first two layouts but joins the -1 group in the artist song layout. In the SongCd layout the
    // total time column holds the track's length (01:02), although "Tr" still holds the album's
    // track count.
    const Case cases[] = {
        {SearchMode::TitleCd,
         {{"", ""},
          {"タイトル", "Title"},
          {"アーティスト", "Artist"},
          {"カテゴリー", "rock"},
          {"Tr", "07"},
          {"総時間", "02:06"},
          {"ありか", " shelf "},
          {"リリース", "1999"},
          {"発売元", "Label"},
          {"備考", "note"},
          {"ホームページＵＲＬ", "example.org"},
          {"DiscID", "0AB0C10D"},
          {"Foreign", "1"},
          {"Sending", "2"},
          {"Title読み", "ﾀｲﾄﾙ"},
          {"Artist読み", "ｱｰﾃｨｽﾄ"},
          {"FileName", "0AB0C10D_2"}},
         {16, 275, 175, 80, 34, 50, 98, 68, 100, 300, 185, 80, -1, -1, -1, -1, -1}},
        {SearchMode::SongCd,
         {{"", ""},
          {"タイトル", "Title"},
          {"曲名", "Song"},
          {"アーティスト", "Artist"},
          {"カテゴリー", "rock"},
          {"総時間", "01:02"},
          {"Tr", "07"},
          {"ありか", " shelf "},
          {"リリース", "1999"},
          {"発売元", "Label"},
          {"備考", "note"},
          {"ホームページＵＲＬ", "example.org"},
          {"DiscID", "0AB0C10D"},
          {"Foreign", "1"},
          {"Sending", "2"},
          {"Title読み", "ﾀｲﾄﾙ"},
          {"Artist読み", "ｱｰﾃｨｽﾄ"},
          {"FileName", "0AB0C10D_2"}},
         {16, 275, 275, 175, 80, 50, 34, 98, 68, 100, 300, 185, 80, -1, -1, -1, -1, -1}},
        {SearchMode::ArtistSong,
         {{"", ""},
          {"曲名", "Song"},
          {"アーティスト", "Artist"},
          {"タイトル", "Title"},
          {"カテゴリー", "rock"},
          {"TrNo.", "03"},
          {"曲時間", "01:02"},
          {"ありか", " shelf "},
          {"リリース", "1999"},
          {"発売元", "Label"},
          {"備考", "note"},
          {"ホームページＵＲＬ", "example.org"},
          {"DiscID", "0AB0C10D"},
          {"Foreign", "1"},
          {"Sending", "2"},
          {"Title読み", "ﾀｲﾄﾙ"},
          {"Artist読み", "ｱｰﾃｨｽﾄ"},
          {"FileName", "0AB0C10D_2"}},
         {16, 275, 175, 275, 80, 34, 50, 98, 68, 100, 300, 185, -1, -1, -1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        dm::SearchResult r(dm::SearchScope::Western, c.mode);
        const uint32_t a = r.AddAlbum(Album());
        // The kind of row has to match the mode. SongCd takes the track branch in spite of its
        // name, since its expected cells include the song title.
        if (dm::IsCdMode(c.mode))
            r.AddAlbumRow(a);
        else
            r.AddTrackRow(a, Track());
        // This must be an ASSERT: the loop below indexes the layout's columns by the size of the
        // expected list, so going on after a mismatch could read past the end.
        ASSERT_EQ(r.Layout().ColumnCount(), int(c.columns.size()));
        for (std::size_t i = 0; i < c.columns.size(); ++i) {
            EXPECT_STREQ(r.Layout().Columns()[i].heading, c.columns[i].first);
            EXPECT_EQ(r.Layout().Columns()[i].width, c.widths[i]) << c.columns[i].first;
            // Cells hold Shift-JIS, so they are converted before being compared with the UTF-8
            // literals of the table.
            EXPECT_EQ(dm::SjisToUtf8(r.Cell(0, int(i))), c.columns[i].second) << c.columns[i].first;
        }
    }
}

// A caller adds the album first and its rows afterwards, then calls DropAlbum, which takes the
// album back only if no row was added for it. The first album gets no row and the count returns to
// 0; the second has one, so the same call leaves it in place. In this mode the count text gives
// songs, not CDs.
TEST(SearchResult, AlbumWithoutRowsIsDropped) {
    dm::SearchResult r(dm::SearchScope::Western, SearchMode::ArtistSong);
    r.AddAlbum(Album());
    r.DropAlbum();
    EXPECT_EQ(r.AlbumCount(), 0);
    const uint32_t a = r.AddAlbum(Album());
    r.AddTrackRow(a, Track());
    r.DropAlbum();
    EXPECT_EQ(r.AlbumCount(), 1);
    EXPECT_EQ(r.CountText(), "1曲");
}

// With sorting switched off the result is 0, whatever was saved. With it on, the CD modes fall
// back to order 1 when the saved one does not suit them, as 0, 5 and 7 show, while the song modes
// keep 5 and 7 and turn the out-of-range 9 into 0.
TEST(SearchTexts, OrderToApply) {
    struct Case {
        SearchMode mode;
        bool sort;
        int saved;
        int applied;
    };
    const Case cases[] = {
        {SearchMode::ArtistCd, false, 3, 0},  {SearchMode::ArtistCd, true, 3, 3},   {SearchMode::TitleCd, true, 4, 4},
        {SearchMode::TitleCd, true, 7, 1},    {SearchMode::ArtistCd, true, 5, 1},   {SearchMode::ArtistCd, true, 0, 1},
        {SearchMode::SongCd, true, 7, 7},     {SearchMode::ArtistSong, true, 5, 5}, {SearchMode::SongCd, true, 0, 0},
        {SearchMode::ArtistSong, true, 9, 0}, {SearchMode::SongCd, false, 5, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dm::SearchOrderToApply(c.mode, c.sort, c.saved), c.applied) << c.saved;
    EXPECT_EQ(dm::SearchOrderPanelText(0), "ｿｰﾄしない");
    EXPECT_EQ(dm::SearchOrderPanelText(7), "ｶﾃｺﾞﾘｰ昇順");
    EXPECT_FALSE(dm::SearchOrderAvailable(SearchMode::TitleCd, 5));
    EXPECT_TRUE(dm::SearchOrderAvailable(SearchMode::SongCd, 6));
    // A lone star is captioned as "everything" instead of being shown literally; other text
    // appears as typed.
    EXPECT_EQ(dm::SearchResultCaption("*"), "[検索結果：全て]");
    EXPECT_EQ(dm::SearchResultCaption("beat"), "[検索結果：beat]");
}

} // namespace
