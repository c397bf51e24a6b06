// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/format/xmcd_parser.h"

#include "core/sjis.h"
#include "online/album_fixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace dm {
namespace {

using dmtest::MakeAlbum;
using dmtest::MakeTracks;

// A read reply from UTF-8 record lines (Shift-JIS after conversion).
std::string Reply(const std::vector<std::string>& lines) {
    // The parser takes a line only once its line end is there and stops at the "." line, so the
    // helper supplies both. Only the record lines need converting, as the status line is plain
    // ASCII.
    std::string r = "210 misc 12345678 CD database entry follows\r\n";
    for (const auto& l : lines)
        r += Sjis(l) + "\r\n";
    return r + ".\r\n";
}

// ParseXmcdRecord() writes into an album and tracks that already exist, so a result keeps both
// beside the returned flag.
struct Parsed {
    AlbumRecord album;
    TrackList tracks;
    bool ok;
};

Parsed Parse(const std::vector<std::string>& lines, int trackCount = 10) {
    // Album and track list must be built for the same count, because track lines outside it are
    // ignored. With the default of 10 the valid numbers are 0 to 9.
    Parsed p{MakeAlbum(0x12345678, trackCount, 1000), MakeTracks(std::vector<int>(std::size_t(trackCount), 150)),
             false};
    p.ok = ParseXmcdRecord(Reply(lines), p.album, p.tracks);
    return p;
}

// Album and track fields hold Shift-JIS. Converting them lets the tests compare with UTF-8
// literals; pure ASCII fields are compared directly.
std::string U(std::string_view sjis) { return SjisToUtf8(sjis); }

TEST(ClassifyXmcdLine, ByKeywordCaseSensitive) {
    EXPECT_EQ(ClassifyXmcdLine("# Revision: 1"), XmcdLineKind::Comment);
    EXPECT_EQ(ClassifyXmcdLine("DTITLE=a"), XmcdLineKind::Title);
    EXPECT_EQ(ClassifyXmcdLine("TTITLE3=a"), XmcdLineKind::TrackTitle);
    EXPECT_EQ(ClassifyXmcdLine("EXTT3=a"), XmcdLineKind::TrackExtra);
    EXPECT_EQ(ClassifyXmcdLine("EXTD=a"), XmcdLineKind::DiscExtra);
    // The X form is accepted as a second spelling of the same keyword, whereas a lower-case
    // "dtitle" is not a keyword at all.
    EXPECT_EQ(ClassifyXmcdLine("XEXTD=a"), XmcdLineKind::DiscExtra);
    EXPECT_EQ(ClassifyXmcdLine("dtitle=a"), XmcdLineKind::Ignored);
    EXPECT_EQ(ClassifyXmcdLine("DISCID=12345678"), XmcdLineKind::Ignored);
    EXPECT_EQ(ClassifyXmcdLine("PLAYORDER="), XmcdLineKind::Ignored);
    EXPECT_EQ(ClassifyXmcdLine("210 rock 12345678"), XmcdLineKind::Ignored);
}

struct DtitleCase {
    // The lines are UTF-8 and become Shift-JIS in Reply(); the expected artist and title are
    // compared after conversion back.
    std::vector<std::string> lines;
    const char* artist;
    const char* title;
};

class DtitleCases : public ::testing::TestWithParam<DtitleCase> {};

TEST_P(DtitleCases, GiveArtistAndTitle) {
    const Parsed p = Parse(GetParam().lines);
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(U(p.album.Artist.View()), GetParam().artist);
    EXPECT_EQ(U(p.album.Title.View()), GetParam().title);
}

// Continued pieces are joined first and the whole is split afterwards, so the separator may stand
// in any piece: "A / B" and "C" become "A / BC", giving "A" and "BC". Spaces at the end of a piece
// therefore matter until the join is done, and the two halves are trimmed only after the split.
// When nothing but blanks follows the separator, the left part is the title and the artist is
// empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, DtitleCases,
    ::testing::Values(
        DtitleCase{{"DTITLE=Artist / Title"}, "Artist", "Title"}, DtitleCase{{"DTITLE=Title only"}, "", "Title only"},
        DtitleCase{{"DTITLE=Artist /   "}, "", "Artist"}, DtitleCase{{"DTITLE="}, "", ""},
        DtitleCase{{"DTITLE=AC/DC / Live"}, "AC/DC", "Live"}, // only " / " splits
        DtitleCase{{"DTITLE=Artist/Title"}, "", "Artist/Title"},
        DtitleCase{{"DTITLE=Disc/ Artist / Title"}, "Disc/ Artist", "Title"},
        // Continued DTITLE: the pieces are one value, joined as they stand.
        DtitleCase{{"DTITLE=A / B", "DTITLE=C"}, "A", "BC"},
        DtitleCase{{"DTITLE=Disc Artist ", "DTITLE=cntd. / Disc Title"}, "Disc Artist cntd.", "Disc Title"},
        DtitleCase{{"DTITLE=Disc Artist", "DTITLE= / ", "DTITLE=Disc Title"}, "Disc Artist", "Disc Title"},
        DtitleCase{{"DTITLE=Artist / Disc Title ", "DTITLE=cntd."}, "Artist", "Disc Title cntd."},
        DtitleCase{{"DTITLE=山田花子 / 夏の日の思い", "DTITLE=出 ～ベスト・セレクション～"},
                   "山田花子",
                   "夏の日の思い出 ～ベスト・セレクション～"}));

TEST(ParseXmcdRecord, ABareSlashLeavesArtistAndTitleAsTheyWere) {
    // Built by hand instead of through Parse(), because the old artist and title must be in place
    // before the parser runs.
    Parsed p{MakeAlbum(1, 1, 1000), MakeTracks({150}), false};
    p.album.Artist = "Old artist";
    p.album.Title = "Old title";
    ASSERT_TRUE(ParseXmcdRecord(Reply({"DTITLE=/"}), p.album, p.tracks));
    EXPECT_EQ(p.album.Artist.View(), "Old artist");
    EXPECT_EQ(p.album.Title.View(), "Old title");
}

TEST(ParseXmcdRecord, TitlesAreCutTo64BytesAtACharacterBoundary) {
    // The title is 1 + 30 + 40 = 71 bytes, so 33 of the 40 c's remain in 64. The artist is cut
    // separately, from 70 bytes to 64.
    const Parsed p = Parse({"DTITLE=" + std::string(70, 'a') + " / x" + std::string(30, 'b') + std::string(40, 'c')});
    EXPECT_EQ(p.album.Artist.View(), std::string(64, 'a'));
    EXPECT_EQ(p.album.Title.View(), "x" + std::string(30, 'b') + std::string(33, 'c'));
    std::string kanji;
    for (int i = 0; i < 40; ++i)
        kanji += "青";
    const Parsed k = Parse({"DTITLE=a" + kanji});
    EXPECT_EQ(k.album.Title.View().size(), 63u); // 'a' and 31 kanji; no half character
}

TEST(ParseXmcdRecord, ReadingsUrlAndRemarks) {
    // In the first line the title reading is the text between the first and second "@$@", and the
    // artist reading the text between the second and third; the "x" before the first mark is
    // discarded. Text between two "$$" is the URL. Neither line leaks into the remarks, which join
    // the other two as they stand.
    const Parsed p = Parse({"EXTD=x@$@ｱｲｳ@$@ｴｵ@$@", "EXTD=$$abc$$", "EXTD=first", "EXTD= second"});
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(U(p.album.TitleReading.View()), "ｱｲｳ");
    EXPECT_EQ(U(p.album.ArtistReading.View()), "ｴｵ");
    EXPECT_EQ(p.album.Url.View(), "abc");
    EXPECT_EQ(p.album.Remarks.View(), "first second");
}

TEST(ParseXmcdRecord, DiscExtraKinds) {
    // The artist reading counts only when a third "@$@" closes it. With two marks the title
    // reading is still taken and "ｴｵ" is dropped.
    EXPECT_EQ(U(Parse({"EXTD=@$@ｱｲｳ@$@ｴｵ"}).album.ArtistReading.View()), "");
    EXPECT_EQ(U(Parse({"EXTD=@$@ｱｲｳ@$@ｴｵ"}).album.TitleReading.View()), "ｱｲｳ");
    // A reading holds 10 bytes, so "kl" is cut.
    EXPECT_EQ(Parse({"EXTD=@$@abcdefghijkl@$@@$@"}).album.TitleReading.View(), "abcdefghij");
    // One "@$@" only, or one "$$" only: plain remarks.
    EXPECT_EQ(Parse({"EXTD=a@$@b$$c$$"}).album.Remarks.View(), "a@$@b$$c$$");
    EXPECT_EQ(Parse({"EXTD=cost $$5"}).album.Remarks.View(), "cost $$5");
    EXPECT_EQ(Parse({"EXTD= YEAR: 1995"}).album.Remarks.View(), " YEAR: 1995"); // not trimmed
    // 40 + 40 bytes exceed the 64 of the remarks, which leaves room for 24 b's from the second
    // line.
    EXPECT_EQ(Parse({"EXTD=" + std::string(40, 'a'), "EXTD=" + std::string(40, 'b')}).album.Remarks.View(),
              std::string(40, 'a') + std::string(24, 'b'));
}

TEST(ParseXmcdRecord, RemarksStartEmpty) {
    AlbumRecord a = MakeAlbum(1, 1, 1000);
    // The record below has no EXTD line, so the old text can go only if the parser clears the
    // remarks itself.
    a.Remarks = "old remarks";
    TrackList t = MakeTracks({150});
    ASSERT_TRUE(ParseXmcdRecord(Reply({"DTITLE=a / b"}), a, t));
    EXPECT_TRUE(a.Remarks.empty());
}

TEST(ParseXmcdRecord, TrackLinesOutsideTheAlbumAreIgnored) {
    const Parsed p = Parse({"TTITLE0=first", "TTITLE9=tenth", "TTITLE10=eleventh", "TTITLE12=x", "TTITLE-1=minus",
                            "EXTT99999999999=y", "EXTT9=sub"});
    ASSERT_TRUE(p.ok);
    // A track number past the end must not make the list grow.
    EXPECT_EQ(p.tracks.size(), 10u);
    EXPECT_EQ(p.tracks[0].Title.View(), "first");
    EXPECT_EQ(p.tracks[9].Title.View(), "tenth");
    EXPECT_EQ(p.tracks[9].SubArtist.View(), "sub");
    EXPECT_EQ(p.tracks[0].SubArtist.View(), "y"); // too big to be a number: counts as 0
}

TEST(ParseXmcdRecord, TrackNumberThatIsNotANumberCountsAsZero) {
    const Parsed p = Parse({"TTITLEx=odd"});
    EXPECT_EQ(p.tracks[0].Title.View(), "odd");
}

TEST(ParseXmcdRecord, ContinuedTrackLinesJoin) {
    // Pieces are gathered per track number, so a line for track 1 in between does not end the
    // title of track 2. Blanks are trimmed at the outer ends of the joined title only; trimming
    // piece by piece would give "onepart" and "twoand".
    const Parsed p = Parse({"TTITLE2=  Long title part one ", "TTITLE2=part two", "TTITLE1=other",
                            "TTITLE2= and three  ", "EXTT2=a", "EXTT2=b"});
    EXPECT_EQ(p.tracks[2].Title.View(), "Long title part one part two and three");
    EXPECT_EQ(p.tracks[1].Title.View(), "other");
    EXPECT_EQ(p.tracks[2].SubArtist.View(), "ab");
}

TEST(ParseXmcdRecord, AJoinedTitleIsCutAtACharacterBoundary) {
    // 63 bytes, then a piece of kanji: the 64th byte would be half of one.
    const Parsed p = Parse({"TTITLE0=" + std::string(63, 'x'), "TTITLE0=あい"});
    EXPECT_EQ(p.tracks[0].Title.View(), std::string(63, 'x'));
    // One byte less in front lets the first kana end exactly at byte 64, while the second no
    // longer fits.
    const Parsed q = Parse({"TTITLE0=" + std::string(62, 'x'), "TTITLE0=あい"});
    EXPECT_EQ(U(q.tracks[0].Title.View()), std::string(62, 'x') + "あ");
}

TEST(ParseXmcdRecord, StopsAtTheDotLineAndAtATextWithoutLineEnd) {
    AlbumRecord a = MakeAlbum(1, 2, 1000);
    TrackList t = MakeTracks({150, 300});
    ASSERT_TRUE(ParseXmcdRecord("210 rock 1\r\nTTITLE0=a\r\n.\r\nTTITLE1=after\r\n", a, t));
    EXPECT_EQ(t[0].Title.View(), "a");
    EXPECT_TRUE(t[1].Title.empty());
    // The same album and tracks are parsed again. Track 0 changes from "a" to "b", which proves
    // that this parse ran, while the line without its end is left out.
    ASSERT_TRUE(ParseXmcdRecord("210 rock 1\r\nTTITLE0=b\r\nTTITLE1=unfinished", a, t));
    EXPECT_EQ(t[0].Title.View(), "b");
    EXPECT_TRUE(t[1].Title.empty());
}

TEST(ParseXmcdRecord, AReplyOtherThan210ChangesNothing) {
    // The first three bytes decide. "21" and the empty text are too short to hold them and must be
    // refused without reading past their end; "2100" passes although it has neither a line end nor
    // a record.
    for (const char* reply : {"401 rock 12345678 No such CD entry\r\n", "21\r\n", "", "2100"}) {
        AlbumRecord a = MakeAlbum(1, 1, 1000);
        a.Title = "kept";
        TrackList t = MakeTracks({150});
        const AlbumRecord before = a;
        if (std::string_view(reply) == "2100") {
            EXPECT_TRUE(ParseXmcdRecord(reply, a, t)); // "210" followed by anything
            continue;
        }
        EXPECT_FALSE(ParseXmcdRecord(reply, a, t)) << reply;
        // Comparing the raw bytes covers the complete record, including fields this test does not
        // set.
        EXPECT_EQ(std::memcmp(a.Bytes(), before.Bytes(), AlbumRecord::kSize), 0);
    }
}

TEST(ParseXmcdRecord, AlbumWithoutTracksTakesNoTrackLine) {
    // With no tracks even number 0 is out of range, and storing a title there would write into an
    // empty list.
    AlbumRecord a = MakeAlbum(1, 0, 1000);
    TrackList t;
    EXPECT_TRUE(ParseXmcdRecord("210 rock 1\r\nTTITLE0=a\r\nEXTT0=b\r\n.\r\n", a, t));
    EXPECT_TRUE(t.empty());
}

TEST(CompleteAlbumFromCategory, JapaneseCodeGivesTheDisplayName) {
    AlbumRecord a = MakeAlbum(1, 1, 1000);
    a.Url = "example.jp";
    a.TitleReading = Sjis("ｱ");
    // The code alone makes this album Japanese: no tracks and no genre are given. URL and kana
    // reading stay, whereas a Western code replaces the readings and empties the URL.
    CompleteAlbumFromCategory(a, {}, "jenka", "");
    EXPECT_EQ(U(a.Category.View()), "演歌");
    EXPECT_EQ(a.Foreign, 0);
    EXPECT_EQ(a.Url.View(), "example.jp");
    EXPECT_EQ(U(a.TitleReading.View()), "ｱ");
}

TEST(CompleteAlbumFromCategory, WesternCodeIsStoredAsItIs) {
    AlbumRecord a = MakeAlbum(1, 1, 1000);
    a.Title = "A Long Album Title";
    a.Artist = "Band";
    a.Url = "example.com";
    CompleteAlbumFromCategory(a, {}, "rock", "");
    EXPECT_EQ(a.Category.View(), "rock");
    EXPECT_EQ(a.Foreign, 1);
    // Western readings are the first 8 bytes of title and artist; a shorter name such as "Band" is
    // taken whole.
    EXPECT_EQ(a.TitleReading.View(), "A Long A");
    EXPECT_EQ(a.ArtistReading.View(), "Band");
    EXPECT_TRUE(a.Url.empty());
    // Greek is two-byte in Shift-JIS but not Japanese: the album stays
    // Western and its reading is never half a character.
    a.Title = Sjis("ABCDEFGΩμ"); // the 8th byte is the first half of Ω
    CompleteAlbumFromCategory(a, {}, "rock", "");
    EXPECT_EQ(a.Foreign, 1);
    EXPECT_EQ(a.TitleReading.View(), "ABCDEFG");
    CompleteAlbumFromCategory(a, {}, "a-category-code-longer-than-twenty", "");
    // The category field holds 20 bytes, and a longer code is cut to fit.
    EXPECT_EQ(a.Category.View(), "a-category-code-long");
}

// The code is the category the server filed the album under, the genre is its DGENRE text. In the
// expected values foreign is 0 for a Japanese album and 1 for a Western one.
struct CategoryCase {
    const char* code;
    const char* genre;
    const char* title; // UTF-8
    const char* trackTitle;
    int foreign;
    const char* category; // UTF-8
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to describe a case.
// Without it the struct would be printed as raw bytes, mostly pointer values.
void PrintTo(const CategoryCase& c, std::ostream* os) { *os << c.code << " / " << c.genre << " / " << c.title; }

class CategoryOfARecord : public ::testing::TestWithParam<CategoryCase> {};

// Servers of today file every album under the eleven categories: Japanese
// text keeps an album Japanese, and DGENRE gives back its own category.
TEST_P(CategoryOfARecord, FromCodeGenreAndText) {
    const CategoryCase& c = GetParam();
    AlbumRecord a = MakeAlbum(1, 1, 1000);
    a.Title = Sjis(c.title);
    a.Artist = "Artist";
    // This is no kana reading, so a Japanese album must lose it. Readings in kana are kept, as the
    // last test of this group shows.
    a.TitleReading = "junk";
    TrackList t = MakeTracks({150});
    t[0].Title = Sjis(c.trackTitle);
    CompleteAlbumFromCategory(a, t, c.code, Sjis(c.genre));
    EXPECT_EQ(int(a.Foreign), c.foreign);
    EXPECT_EQ(U(a.Category.View()), c.category);
    if (c.foreign == 0) {
        // No reading from the first bytes of the title.
        EXPECT_TRUE(a.TitleReading.empty());
        EXPECT_TRUE(a.ArtistReading.empty());
    }
}

// Only title and track text decide the language for the standard categories: "ﾃﾞｽﾄﾛｲ" as a track
// makes the second album Japanese, while a Japanese genre over English text leaves it Western. The
// genre then picks the category, but only within that language: "rock" over "さくら" is passed over
// and "misc" gives "その他". Western genres match without regard to case or spaces, so "New Age" is
// "newage". Cyrillic does not count as Japanese. Codes outside the standard set decide by
// themselves, whatever the text.
INSTANTIATE_TEST_SUITE_P(Cases, CategoryOfARecord,
                         ::testing::Values(CategoryCase{"misc", "", "夏の日", "", 0, "その他"},
                                           CategoryCase{"rock", "ﾛｯｸ", "Title", "ﾃﾞｽﾄﾛｲ", 0, "ﾛｯｸ"},
                                           CategoryCase{"misc", "演歌", "港町", "", 0, "演歌"},
                                           CategoryCase{"misc", "J-Pop", "さくら", "", 0, "その他"},
                                           CategoryCase{"misc", "rock", "さくら", "", 0, "その他"},
                                           CategoryCase{"misc", "Rock", "Title", "Song", 1, "rock"},
                                           CategoryCase{"misc", "New Age", "Title", "Song", 1, "newage"},
                                           CategoryCase{"misc", "ﾛｯｸ", "Title", "Song", 1, "misc"},
                                           CategoryCase{"rock", "Krautrock", "Title", "Song", 1, "rock"},
                                           CategoryCase{"rock", "", "Москва", "", 1, "rock"},
                                           // Not a standard category: the old rules.
                                           CategoryCase{"jrock", "", "Title", "", 0, "ﾛｯｸ"},
                                           CategoryCase{"anime", "", "夏の日", "", 1, "anime"}));

TEST(CompleteAlbumFromCategory, AJapaneseAlbumKeepsTheReadingsItsRecordCarried) {
    AlbumRecord a = MakeAlbum(1, 1, 1000);
    TrackList t = MakeTracks({150});
    XmcdExtras extras;
    // DGENRE has no place in the album, so the parser hands it out through the extras. It must be
    // passed on to CompleteAlbumFromCategory(), which runs second because it judges the titles and
    // readings parsed here.
    ASSERT_TRUE(ParseXmcdRecord(Sjis("210 misc 1\r\nDTITLE=青空 / 夏\r\nDGENRE=ﾎﾟｯﾌﾟｽ\r\n"
                                     "EXTD=@$@ﾅﾂ@$@ｱｵｿﾞﾗ@$@\r\n.\r\n"),
                                a, t, &extras));
    EXPECT_EQ(U(extras.genre), "ﾎﾟｯﾌﾟｽ");
    CompleteAlbumFromCategory(a, t, "misc", extras.genre);
    EXPECT_EQ(a.Foreign, 0);
    EXPECT_EQ(U(a.Category.View()), "ﾎﾟｯﾌﾟｽ");
    EXPECT_EQ(U(a.TitleReading.View()), "ﾅﾂ");
    EXPECT_EQ(U(a.ArtistReading.View()), "ｱｵｿﾞﾗ");
}

} // namespace
} // namespace dm
