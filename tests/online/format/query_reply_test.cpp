// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/format/query_reply.h"

#include "core/sjis.h"
#include "online/fake_chooser.h"

#include <gtest/gtest.h>

namespace dm {
namespace {

using dmtest::FakeChooser;

// The second and third words of a 200 line are the match, with the lower-case hex read as a
// number. No chooser is needed for it.
TEST(ParseQueryReply, ExactMatchGivesCategoryAndDiscId) {
    const QueryResult r = ParseQueryReply("200 rock 7a0b1c09 Some Artist / Some Title\r\n", 1, nullptr);
    EXPECT_TRUE(r.Found());
    EXPECT_EQ(r.FoundDiscID, 0x7A0B1C09u);
    EXPECT_EQ(r.FoundCategory, "rock");
}

// Code 210 only heads a list, so the words on its own first line are not taken for a match. An
// empty reply and "20" are too short to hold a code.
TEST(ParseQueryReply, OtherCodesFindNothing) {
    for (const char* reply : {"202 No match for disc ID 7a0b1c09.\r\n", "403 Database entry is corrupt.\r\n",
                              "409 No handshake.\r\n", "210 rock 7a0b1c09 x\r\n", "", "20"}) {
        EXPECT_FALSE(ParseQueryReply(reply, 1, nullptr).Found()) << reply;
    }
}

// The category and identifier go on into the read command, so both must be plain words. The
// identifier needs exactly eight hex digits, which rules out the seven and nine digit ones here,
// and it may not be zero.
TEST(ParseQueryReply, WordsThatAreNotPlainAreNeverTaken) {
    for (const char* reply :
         {"200 ro/ck 7a0b1c09 t\r\n", "200 rock 7a0b1c0 t\r\n", "200 rock 7a0b1c09a t\r\n", "200 rock xyz t\r\n",
          "200 rock 00000000 t\r\n", "200 r\x82\xA0 7a0b1c09 t\r\n", "200\r\n"}) {
        const QueryResult r = ParseQueryReply(reply, 1, nullptr);
        EXPECT_FALSE(r.Found()) << reply;
    }
    EXPECT_TRUE(IsSafeCategoryWord("j_rock-2"));
    EXPECT_FALSE(IsSafeCategoryWord(""));
    EXPECT_FALSE(IsSafeCategoryWord("rock 1"));
    EXPECT_TRUE(IsSafeDiscIdWord("DEADbeef"));
}

// A long category is shortened after its twentieth letter, t, instead of being dropped.
TEST(ParseQueryReply, CategoryIsCutToTwentyBytes) {
    const QueryResult r = ParseQueryReply("200 abcdefghijklmnopqrstuvwxyz 7a0b1c09 t\r\n", 1, nullptr);
    EXPECT_EQ(r.FoundCategory, "abcdefghijklmnopqrst");
}

// The two identifiers differ in their last byte, 09 against 10, so a result shows which row was
// taken.
const char* const kTwoAlbums = "211 Found inexact matches, list follows (until terminating `.')\r\n"
                               "jpops 7a0b1c09 Artist One / Title One\r\n"
                               "rock 7a0b1c10 Artist Two / Title Two\r\n"
                               ".\r\n";

// The titles differ only in letter case, so the second row counts as a repeat and is dropped
// before anyone is asked.
TEST(ParseQueryReply, SameTitleUnderTwoCategoriesGivesOneRowTheFirst) {
    FakeChooser chooser(1);
    const QueryResult r = ParseQueryReply(
        "211 close matches\r\njpops 7a0b1c09 A / Same Album\r\njrock 7a0b1c09 A / SAME album\r\n.\r\n", 1, &chooser);
    EXPECT_EQ(chooser.calls, 0); // one row: no chooser
    EXPECT_TRUE(r.Found());
    EXPECT_EQ(r.FoundCategory, "jpops");
}

// A single row leaves nothing to choose, so it is taken like a 200 line even in read mode 1, and
// chooserShown stays false.
TEST(ParseQueryReply, OneLineListIsAnExactMatch) {
    FakeChooser chooser(0);
    const QueryResult r = ParseQueryReply("211 close\r\njenka 0a0b0c0d A / B\r\n.\r\n", 1, &chooser);
    EXPECT_EQ(chooser.calls, 0);
    EXPECT_FALSE(r.chooserShown);
    EXPECT_EQ(r.FoundDiscID, 0x0A0B0C0Du);
    EXPECT_EQ(r.FoundCategory, "jenka");
}

TEST(ParseQueryReply, ChooserGetsRowsWithDisplayNamesAndPicks) {
    FakeChooser chooser(1);
    const QueryResult r = ParseQueryReply(kTwoAlbums, 1, &chooser);
    ASSERT_EQ(chooser.calls, 1);
    ASSERT_EQ(chooser.shown.size(), 2u);
    EXPECT_EQ(chooser.shown[0].title, "Title One");
    EXPECT_EQ(chooser.shown[0].artist, "Artist One");
    // The row shows the display name of jpops, while the result must keep the code, because the
    // server knows the record only by that.
    EXPECT_EQ(SjisToUtf8(chooser.shown[0].category), "ﾎﾟｯﾌﾟｽ");
    EXPECT_EQ(chooser.shown[0].discId, "7a0b1c09");
    EXPECT_EQ(chooser.shown[1].category, "rock");
    EXPECT_TRUE(r.chooserShown);
    EXPECT_EQ(r.FoundDiscID, 0x7A0B1C10u);
    EXPECT_EQ(r.FoundCategory, "rock");

    FakeChooser first(0);
    EXPECT_EQ(ParseQueryReply(kTwoAlbums, 1, &first).FoundCategory, "jpops"); // the code, not the name
}

// Two different rows need a decision, so without one nothing is found; the first row is not used
// as a fallback.
TEST(ParseQueryReply, CancelledOrMissingChooserFindsNothing) {
    FakeChooser cancel(std::nullopt);
    EXPECT_FALSE(ParseQueryReply(kTwoAlbums, 1, &cancel).Found());
    EXPECT_EQ(cancel.calls, 1);
    EXPECT_FALSE(ParseQueryReply(kTwoAlbums, 1, nullptr).Found());
    // Index 5 lies beyond the two rows and is treated as no choice instead of being used to read a
    // row.
    FakeChooser outOfRange(5);
    EXPECT_FALSE(ParseQueryReply(kTwoAlbums, 1, &outOfRange).Found());
}

// The chooser would have picked the row ending in 10; getting 09 shows that mode 0 went by order
// alone.
TEST(ParseQueryReply, ReadModeZeroTakesTheFirstRowWithoutAsking) {
    FakeChooser chooser(1);
    const QueryResult r = ParseQueryReply(kTwoAlbums, 0, &chooser);
    EXPECT_EQ(chooser.calls, 0);
    EXPECT_EQ(r.FoundDiscID, 0x7A0B1C09u);
}

// The first reply breaks off inside its heading, and the second ends its list at once, so neither
// yields a row.
TEST(ParseQueryReply, ListWithoutLineEndFindsNothing) {
    EXPECT_FALSE(ParseQueryReply("211 close matches", 1, nullptr).Found());
    EXPECT_FALSE(ParseQueryReply("211 close matches\r\n.\r\n", 1, nullptr).Found());
}

// The dot in "ro.ck" makes the chosen row unusable, and the good first row does not take its
// place.
TEST(ParseQueryReply, ChosenRowWithAnUnsafeWordFindsNothing) {
    FakeChooser chooser(1);
    EXPECT_FALSE(ParseQueryReply("211 x\r\nrock 7a0b1c09 A / B\r\nro.ck 7a0b1c10 C / D\r\n.\r\n", 1, &chooser).Found());
}

// Text without " / " is all title and leaves the artist empty. Extra blanks around both parts are
// trimmed, a row with no text is still kept, and the blues row after the dot is ignored.
TEST(ParseInexactMatches, SplitsArtistAndTitleAndStopsAtTheDot) {
    const auto rows =
        ParseInexactMatches("211 x\r\nrock 11111111 Only Artist\r\nmisc 22222222  Band  /  Album  \r\njazz 33333333\r\n"
                            ".\r\nblues 44444444 After / Dot\r\n");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].title, "Only Artist");
    EXPECT_EQ(rows[0].artist, "");
    EXPECT_EQ(rows[1].artist, "Band");
    EXPECT_EQ(rows[1].title, "Album");
    EXPECT_EQ(rows[2].discId, "33333333");
    EXPECT_EQ(rows[2].title, "");
}

// A 210 list is handled like a 211 one. Both rows carry the same identifier but different titles,
// so both stay and only the category tells the records apart.
TEST(ParseQueryReply, SeveralExactMatchesOfLevelFourAndAboveAreAList) {
    FakeChooser chooser(1);
    const QueryResult r =
        ParseQueryReply("210 Found exact matches, list follows (until terminating `.')\r\n"
                        "rock 7a0b1c09 AC/DC / Live\r\nmisc 7a0b1c09 AC/DC / Live at Donington\r\n.\r\n",
                        1, &chooser);
    ASSERT_EQ(chooser.shown.size(), 2u);
    EXPECT_EQ(chooser.shown[0].artist, "AC/DC"); // only " / " separates
    EXPECT_EQ(chooser.shown[0].title, "Live");
    EXPECT_TRUE(r.Found());
    EXPECT_EQ(r.FoundCategory, "misc");
}

// Titles start over after 20000 rows, so the last 10000 are repeats. Row 20000 is "Title 0" again
// but with identifier 00003000, where row 0 had 00001000: a different identifier does not save a
// row whose category, artist and title are already listed.
TEST(ParseInexactMatches, ManyRowsWithDuplicates) {
    std::string reply = "211 many\r\n";
    for (int i = 0; i < 30000; ++i)
        reply += "rock " + std::string("0000") + std::to_string(1000 + i % 9000) + " A / Title " +
            std::to_string(i % 20000) + "\r\n";
    reply += ".\r\n";
    EXPECT_EQ(ParseInexactMatches(reply).size(), 20000u);
}

} // namespace
} // namespace dm
