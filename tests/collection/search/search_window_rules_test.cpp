// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/search/search_result.h"
#include "collection/search/search_window_rules.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using dm::SearchLayout;
using dm::SearchLayoutKind;

// Builds a result with one row of the kind the mode expects. Only the file name, and for song
// modes the track number 2, are set, as these are what the thumbnail checks depend on.
dm::SearchResult OneRow(dm::SearchMode mode, const char* fileName) {
    dm::SearchResult r(dm::SearchScope::Japanese, mode);
    dm::AlbumRecord a = dm::EmptyAlbum();
    a.FileName.Set(fileName);
    const uint32_t i = r.AddAlbum(a);
    if (dm::IsCdMode(mode)) {
        r.AddAlbumRow(i);
    } else {
        dm::TrackRecord t = dm::EmptyTrack();
        t.TrackNo = 2;
        r.AddTrackRow(i, t);
    }
    return r;
}

// Folder 0000000A holds only 02.WAV and 0000000B only 01.WAV, while a track row from OneRow has
// number 2. The SongCd row still succeeds with 0000000B, so that layout does not ask for the row's
// own track; ArtistSong does, and therefore finds a file in 0000000A but not in 0000000B.
TEST(SearchWindowRules, ThumbnailsByLayout) {
    dmtest::TempDir rec;
    std::filesystem::create_directory(rec.file("0000000A"));
    dmtest::TempDir::Write(rec.file("0000000A/02.WAV"), "RIFF");
    std::filesystem::create_directory(rec.file("0000000B"));
    dmtest::TempDir::Write(rec.file("0000000B/01.WAV"), "RIFF");
    EXPECT_TRUE(dm::RowHasThumbnails(OneRow(dm::SearchMode::TitleCd, "0000000B"), 0, rec.str()));
    EXPECT_TRUE(dm::RowHasThumbnails(OneRow(dm::SearchMode::SongCd, "0000000B"), 0, rec.str()));
    EXPECT_FALSE(dm::RowHasThumbnails(OneRow(dm::SearchMode::TitleCd, "0000000C"), 0, rec.str()));
    // Per track: the row's own file "TrNo.WAV".
    EXPECT_TRUE(dm::RowHasThumbnails(OneRow(dm::SearchMode::ArtistSong, "0000000A"), 0, rec.str()));
    EXPECT_FALSE(dm::RowHasThumbnails(OneRow(dm::SearchMode::ArtistSong, "0000000B"), 0, rec.str()));
    // A name that would leave the folder is never looked up.
    EXPECT_FALSE(dm::RowHasThumbnails(OneRow(dm::SearchMode::TitleCd, ".."), 0, rec.str()));
}

// The arguments are the current row, the row count and whether the move is downwards. The result
// stops at the first and last row instead of wrapping, and is -1 when there are no rows.
TEST(SearchWindowRules, Keys) {
    EXPECT_EQ(dm::SearchRowAfterKey(0, 3, true), 1);
    EXPECT_EQ(dm::SearchRowAfterKey(2, 3, true), 2);
    EXPECT_EQ(dm::SearchRowAfterKey(0, 3, false), 0);
    EXPECT_EQ(dm::SearchRowAfterKey(0, 0, true), -1);
}

// The flag selects the caption that stops playback. Only the menu text carries a mnemonic, and the
// track layout's menu speaks of playing all songs.
TEST(SearchWindowRules, ThumbCaptions) {
    EXPECT_STREQ(dm::SearchThumbCaptions(SearchLayoutKind::Track, false).menu, "ｻﾑﾈｲﾙ全曲再生(&S)");
    EXPECT_STREQ(dm::SearchThumbCaptions(SearchLayoutKind::Cd, false).popup, "ｻﾑﾈｲﾙ再生");
    EXPECT_STREQ(dm::SearchThumbCaptions(SearchLayoutKind::SongCd, true).popup, "ｻﾑﾈｲﾙ再生停止");
}

} // namespace
