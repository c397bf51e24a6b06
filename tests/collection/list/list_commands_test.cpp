// SPDX-License-Identifier: GPL-3.0-or-later
// "邦盤に変更" and the album home page address.
#include "collection/list/list_commands.h"

#include "core/collection_store.h"
#include "core/sjis.h"
#include "core/store_fixture.h"

#include <gtest/gtest.h>

namespace {

using dm::Sjis;

// Checks the text mappings behind the list's commands and the change of a stored western album to
// a Japanese one. The mapping tests run tables of input and expected text. The change tests write
// an album to a temporary folder, call ChangeToJapanese with its file name and a player record,
// then read the header back and compare both records with what is expected. Stored texts are
// Shift-JIS, so one side is converted before Japanese texts are compared.
TEST(JapaneseCategoryFor, MapsTheWesternCategories) {
    struct Case {
        const char* western;
        const char* japanese;
    } cases[] = {
        {"rock", "ﾛｯｸ"},        {"blues", "ﾌﾞﾙｰｽ"},          {"jazz", "ｼﾞｬｽﾞ"},    {"folk", "ﾌｫｰｸ"},
        {"classical", "ｸﾗｼｯｸ"}, {"soundtrack", "ｻｳﾝﾄﾞﾄﾗｯｸ"}, {"reggae", "ﾎﾟｯﾌﾟｽ"}, {"newage", "ﾎﾟｯﾌﾟｽ"},
        {"country", "その他"},  {"misc", "その他"},          {"", "その他"},       {"Rock ", "ﾛｯｸ"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dm::SjisToUtf8(dm::JapaneseCategoryFor(c.western)), c.japanese) << c.western;
}

TEST(ChangeToJapanese, RewritesTheHeaderOnlyAndThePlayersCopy) {
    dmtest::TempDir dir;
    dm::AlbumRecord a = dmtest::MakeAlbum(0xCAFE0001, 90000, {30000, 60000}, "Northern Lights");
    a.Artist.Set(Sjis("アバンドン")); // 10 bytes: the reading keeps 4 characters
    a.Category.Set("country");
    a.Sending = dm::ssUnsent;
    const dm::TrackList tracks = dmtest::MakeTracks({30000, 60000});
    ASSERT_TRUE(dm::WriteAlbum(dir.path(), a, tracks, true, true));
    // The bytes of the .DCD file are kept so that a comparison after the call can show that it was
    // not rewritten.
    const std::string dcdBefore = dmtest::ReadBytes(dir.path() + a.FileName.Str() + ".DCD");

    // The copy has the DiscID of the stored album, so the call must update it together with the
    // file.
    dm::AlbumRecord player = a;
    ASSERT_TRUE(dm::ChangeToJapanese(dir.path(), a.FileName.Str(), &player));
    dm::AlbumRecord stored = dm::EmptyAlbum();
    // The file name is all that ReadAlbumHeader is given; the values checked below come from disk.
    stored.FileName = a.FileName.View();
    ASSERT_TRUE(dm::ReadAlbumHeader(dir.path(), stored));
    EXPECT_EQ(stored.Foreign, 0);
    // Unsent becomes incomplete, while an album already sent keeps its state, as the next test
    // shows.
    EXPECT_EQ(stored.Sending, dm::ssIncomplete);
    EXPECT_EQ(dm::SjisToUtf8(stored.Category.Str()), "その他");
    // A reading is the start of its text, at most 8 bytes: "Northern Lights" gives "Northern", and
    // the title itself stays whole.
    EXPECT_EQ(stored.TitleReading.Str(), "Northern");
    EXPECT_EQ(dm::SjisToUtf8(stored.ArtistReading.Str()), "アバンド");
    EXPECT_EQ(stored.Title.Str(), "Northern Lights");
    EXPECT_EQ(dmtest::ReadBytes(dir.path() + a.FileName.Str() + ".DCD"), dcdBefore);
    EXPECT_EQ(player.Foreign, 0);
    EXPECT_EQ(player.Sending, dm::ssIncomplete);
    EXPECT_EQ(player.TitleReading.Str(), "Northern");
    EXPECT_EQ(player.Category.Str(), stored.Category.Str());
}

TEST(ChangeToJapanese, CutsReadingsOnCharacterBoundariesAndKeepsOtherDiscsAlone) {
    dmtest::TempDir dir;
    dm::AlbumRecord a = dmtest::MakeAlbum(0xCAFE0002, 90000, {30000}, "x");
    a.Title.Set("ABC" + Sjis("夏の歌")); // 3 + 6 bytes: the 8th byte is a lead byte
    a.Sending = dm::ssSent;
    ASSERT_TRUE(dm::WriteAlbum(dir.path(), a, dmtest::MakeTracks({30000}), true, true));
    // This player record has another DiscID, so it must come out of the call with Foreign still 1.
    dm::AlbumRecord player = dm::EmptyAlbum();
    player.DiscID = 0x1234;
    player.Foreign = 1;
    ASSERT_TRUE(dm::ChangeToJapanese(dir.path(), a.FileName.Str(), &player));
    dm::AlbumRecord stored = dm::EmptyAlbum();
    stored.FileName = a.FileName.View();
    ASSERT_TRUE(dm::ReadAlbumHeader(dir.path(), stored));
    // A cut at 8 bytes would split the last character, so the reading ends after 7: 3 for "ABC"
    // and 2 for each of two kanji or kana.
    EXPECT_EQ(stored.TitleReading.Str(), "ABC" + Sjis("夏の"));
    EXPECT_EQ(stored.Sending, dm::ssSent);
    EXPECT_EQ(dm::SjisToUtf8(stored.Category.Str()), "ﾛｯｸ");
    EXPECT_EQ(player.Foreign, 1);
    // The player pointer may be null. The call reports false for a name without an album in the
    // folder and for one that contains a path.
    EXPECT_FALSE(dm::ChangeToJapanese(dir.path(), "00000000", nullptr));
    EXPECT_FALSE(dm::ChangeToJapanese(dir.path(), "../x", nullptr));
}

// Blanks are trimmed before the prefix is looked for, so a blank cell gives an empty address. The
// prefix is matched in either case and kept as typed; "htt" alone does not count as one.
TEST(HomePageAddress, PutsHttpInFrontWhenMissing) {
    struct Case {
        const char* cell;
        const char* address;
    } cases[] = {
        {"", ""},
        {"   ", ""},
        {"www.example.jp/a", "http://www.example.jp/a"},
        {" http://x.jp ", "http://x.jp"},
        {"HTTPS://x.jp", "HTTPS://x.jp"},
        {"htt.jp", "http://htt.jp"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dm::HomePageAddress(c.cell), c.address) << c.cell;
}

} // namespace
