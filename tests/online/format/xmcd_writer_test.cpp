// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/format/xmcd_writer.h"

#include "core/sjis.h"
#include "online/album_fixture.h"
#include "online/format/wire_encoding.h"
#include "online/format/xmcd_parser.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace dm {
namespace {

using dmtest::MakeAlbum;
using dmtest::MakeTracks;

// Checks how an album and its tracks become an xmcd record and how that record becomes bytes to
// send. XmcdRecordLines builds the lines in Shift-JIS, in a fixed order and with long values
// shortened. XmcdWireText then passes lines on in the form XmcdWireLine gives them, escaped and
// converted to EUC-JP or, at level 6, to UTF-8, and ends them with LF. The two stages are tied:
// the first measures a line by its size after the second. The helper here turns lines into UTF-8
// so they compare with the literals in the source, and a closing test feeds the bytes back through
// the parser.
std::vector<std::string> Utf8(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const auto& l : lines)
        out.push_back(SjisToUtf8(l));
    return out;
}

TEST(XmcdWriter, JapaneseAlbumGivesEveryLineInOrder) {
    AlbumRecord a = MakeAlbum(0x0A1B2C3D, 2, 2745520);
    // The inner and the trailing blank both vanish from DTITLE, while full-width letters, digits
    // and brackets in the titles come out as ASCII.
    a.Artist = Sjis("青空 楽団 ");
    a.Title = Sjis("ＡＢＣの歌");
    a.TitleReading = Sjis("ｱｵｿﾞﾗ");
    a.ArtistReading = Sjis("ｶﾞｸﾀﾞﾝ");
    a.Url = "www.example.jp/";
    a.Remarks = Sjis("初回盤");
    a.ReleaseYear = "1998";
    a.Category = Sjis("ﾎﾟｯﾌﾟｽ");
    // These offsets give the DISCID below. 150 frames is 2 s and 18400 is 245 s, so the digit sums
    // 2 + 11 make 13, or 0d. The playing time 2747 - 2 = 2745 s is 0ab9, and 02 is the track
    // count.
    TrackList t = MakeTracks({150, 18400});
    t[0].Title = Sjis("一曲目（１）");
    t[1].SubArtist = Sjis("ゲスト");
    const std::vector<std::string> expected = {
        "# xmcd CD database file",
        "#",
        "# Track frame offsets:",
        "# 150",
        "# 18400",
        "#",
        "# Disc length: 2747 seconds", // lead-out frame 206064 / 75
        "#",
        "# Revision: 1",
        "# Submitted via: DiscMind 1.50a",
        "#",
        "DISCID=0d0ab902", // the standard identifier, not DiscID 0A1B2C3D
        "DTITLE=青空楽団 / ABCの歌",
        "DYEAR=1998",
        "DGENRE=ﾎﾟｯﾌﾟｽ",
        "TTITLE0=一曲目(1)",
        "TTITLE1=",
        "EXTD=@$@ｱｵｿﾞﾗ@$@ｶﾞｸﾀﾞﾝ@$@",
        "EXTD=$$www.example.jp/$$",
        "EXTD=初回盤",
        "EXTT0=",
        "EXTT1=ゲスト",
        "PLAYORDER=",
        ".",
    };
    EXPECT_EQ(Utf8(XmcdRecordLines(a, t)), expected);
}

// The album has a reading and a URL set, so their absence from the output comes from the Western
// flag, the fourth argument of MakeAlbum, and not from empty fields. The remarks line stays even
// when it is empty.
TEST(XmcdWriter, WesternAlbumHasNoReadingOrUrlLine) {
    AlbumRecord a = MakeAlbum(0x12345678, 1, 100000, true);
    a.Artist = "The Band";
    a.Title = "Songs";
    a.TitleReading = "Songs";
    a.Url = "example.com";
    const auto lines = XmcdRecordLines(a, MakeTracks({150}));
    for (const auto& l : lines) {
        EXPECT_EQ(l.find("@$@"), std::string::npos) << l;
        EXPECT_EQ(l.find("$$"), std::string::npos) << l;
    }
    EXPECT_NE(std::find(lines.begin(), lines.end(), "DTITLE=The Band / Songs"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "EXTD="), lines.end());
}

// A Japanese album keeps its marker lines without any content: three @$@ around two empty
// readings, and two $$ around an empty URL. Track lines count from 0, so four tracks end at
// TTITLE3.
TEST(XmcdWriter, JapaneseAlbumWithEmptyFieldsStillGetsItsLines) {
    const auto lines = XmcdRecordLines(MakeAlbum(1, 4, 1000), MakeTracks({150, 200, 300, 400}));
    for (const char* want : {"EXTD=@$@@$@@$@", "EXTD=$$$$", "TTITLE3=", "EXTT3=", "DTITLE= / "})
        EXPECT_NE(std::find(lines.begin(), lines.end(), want), lines.end()) << want;
}

TEST(XmcdWriter, TenTracksGiveTenOffsetLinesAndTheLeadOutInSeconds) {
    TrackList t = MakeTracks({150, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000});
    const auto lines = XmcdRecordLines(MakeAlbum(1, 10, 2745520), t);
    // Offsets start at index 3, after the three heading lines, so ten of them fill 3 to 12 and
    // push the lines after them down.
    EXPECT_EQ(lines[3], "# 150");
    EXPECT_EQ(lines[12], "# 9000");
    EXPECT_EQ(lines[13], "#");
    // (150 + 205914) / 75, the lead-in included.
    EXPECT_EQ(lines[14], "# Disc length: 2747 seconds");
}

TEST(XmcdWriter, DiscLengthIsTheLeadOutFrameTruncatedToSeconds) {
    // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -1.5 gives -2. The seconds of
    // the disc length are truncated instead.
    EXPECT_EQ(RoundHalfEvenDiv(2500, 1000), 2);
    EXPECT_EQ(RoundHalfEvenDiv(3500, 1000), 4);
    EXPECT_EQ(RoundHalfEvenDiv(-1500, 1000), -2);
    // 150 + 187 frames is 4.49 s; 150 + 225 frames is exactly 5 s.
    EXPECT_EQ(XmcdRecordLines(MakeAlbum(1, 1, 2500), MakeTracks({150}))[5], "# Disc length: 4 seconds");
    EXPECT_EQ(XmcdRecordLines(MakeAlbum(1, 1, 3000), MakeTracks({150}))[5], "# Disc length: 5 seconds");
    // 2986 ms is 223.95 frames. Even taken as 224, (150 + 224) / 75 is 4.98, which must drop to 4
    // and not round to 5.
    EXPECT_EQ(XmcdRecordLines(MakeAlbum(1, 1, 2986), MakeTracks({150}))[5], "# Disc length: 4 seconds");
}

// Two limits apply in turn: 64 bytes of a value come down to 60 at most, then the line as a whole
// must fit in 62 bytes of EUC-JP. With one track, index 14 is TTITLE0, 15 to 17 are the EXTD lines
// and 18 is EXTT0.
TEST(XmcdWriter, LongValuesAreCutAndFitted) {
    AlbumRecord a = MakeAlbum(1, 1, 1000);
    a.Remarks = std::string(64, 'r');
    a.Url = std::string(64, 'u');
    TrackList t = MakeTracks({150});
    t[0].Title = std::string(64, 't');
    // Each half-width katakana is one byte in Shift-JIS but two in EUC-JP. The six here cost 12,
    // so with the 6 bytes of "EXTT0=" there is room for 44 of the 's'. Measuring in Shift-JIS
    // would let the line run over.
    t[0].SubArtist = Sjis("ｻﾌﾞｻﾌﾞ") + std::string(58, 's');
    const auto lines = XmcdRecordLines(a, t);
    EXPECT_EQ(lines[14], "TTITLE0=" + std::string(54, 't'));
    EXPECT_EQ(lines[16], "EXTD=$$" + std::string(60, 'u') + "$$"); // not fitted
    EXPECT_EQ(lines[17], "EXTD=" + std::string(57, 'r'));
    EXPECT_EQ(SjisToEuc(lines[18]).size(), 62u);
    for (const auto& l : lines) {
        // The URL line is exempt because it reaches 7 + 60 + 2 = 69 bytes.
        if (l.rfind("EXTD=$$", 0) != 0) {
            EXPECT_LE(SjisToEuc(l).size(), 62u) << l;
        }
    }
}

// A line holding a single dot ends the record. The break before the dot in the remarks is escaped
// on the wire, so that dot never stands on a line of its own and "\n.\n" first occurs at the very
// end.
TEST(XmcdWriter, LineBreaksInsideAFieldCannotEndTheRecord) {
    AlbumRecord a = MakeAlbum(1, 1, 1000);
    a.Remarks = "one\r\n.\nDTITLE=x";
    const auto lines = XmcdRecordLines(a, MakeTracks({150}));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "."), 1);
    const std::string wire = XmcdWireText(lines);
    EXPECT_EQ(wire.find("\n.\n"), wire.size() - 3);
    EXPECT_EQ(wire.find('\r'), std::string::npos);
}

// A tab stays a tab (escaped on the wire); every other control byte goes
// out as a blank.
TEST(XmcdWriter, EveryControlByteOfAFieldGoesOutAsABlank) {
    AlbumRecord a = MakeAlbum(1, 1, 1000);
    // The reading and URL lines checked below are written for a Japanese album but not for a
    // Western one.
    a.Foreign = 0;
    a.Title = Sjis("夏\x7Fの\t日\x01");
    // The explicit length keeps the NUL inside the string; built from the bare literal, it would
    // end after "A".
    a.Artist = std::string("A\0B", 3);
    a.TitleReading = "R\x1F";
    a.Url = "u\x1Bx";
    a.Remarks = "r\x7F";
    TrackList t = MakeTracks({150});
    t[0].Title = "T\x7F";
    t[0].SubArtist = "S\x08";
    const std::string wire = XmcdWireText(XmcdRecordLines(a, t));
    for (const char c : wire) {
        // Where char is signed, EUC-JP bytes from 0x80 up are negative and would fail the range
        // check without this cast.
        const auto b = static_cast<unsigned char>(c);
        EXPECT_TRUE(b == '\n' || (b >= 0x20 && b != 0x7F)) << "byte " << int(b);
    }
    EXPECT_NE(wire.find("DTITLE=A B / " + SjisToEuc(Sjis("夏 の\\t日 ")) + "\n"), std::string::npos);
    EXPECT_NE(wire.find("TTITLE0=T \n"), std::string::npos);
    EXPECT_NE(wire.find("EXTD=@$@R @$@"), std::string::npos);
    EXPECT_NE(wire.find("EXTD=$$u x$$\n"), std::string::npos);
    EXPECT_NE(wire.find("EXTT0=S \n"), std::string::npos);
}

TEST(XmcdWriter, WireTextIsEucJpWithLfEndings) {
    AlbumRecord a = MakeAlbum(1, 1, 1000);
    a.Title = Sjis("ｱ亜");
    const std::string wire = XmcdWireText(XmcdRecordLines(a, MakeTracks({150})));
    // ｱ becomes the pair 8E B1 and 亜 becomes B0 A1. The artist is empty, which leaves just the
    // separator in front.
    EXPECT_NE(wire.find("DTITLE= / \x8E\xB1\xB0\xA1\n"), std::string::npos);
    EXPECT_EQ(wire.rfind("PLAYORDER=\n.\n"), wire.size() - 13);
}

} // namespace
} // namespace dm

namespace dm {
namespace {

// A line break, a tab and a backslash go out as "\n", "\t" and "\\" in the
// wire bytes; the second byte of ソ and 表 (0x5C in Shift-JIS) is never
// taken for a backslash, and comment lines are never escaped.
TEST(XmcdWireLine, EscapesTheValueOnTheWireOnly) {
    EXPECT_EQ(XmcdWireLine("EXTD=a\nb\tc\\d"), "EXTD=a\\nb\\tc\\\\d");
    const std::string sjis = Sjis("ソ表\\n");
    // Guards the premise of the next check: if the second byte of ソ were not 0x5C, the test would
    // pass without proving anything.
    ASSERT_EQ(sjis[1], '\\');
    EXPECT_EQ(XmcdWireLine("TTITLE0=" + sjis), "TTITLE0=" + SjisToEuc(Sjis("ソ表")) + "\\\\n");
    EXPECT_EQ(XmcdWireLine("# a\\b"), "# a\\b");
    EXPECT_EQ(XmcdWireLine("DTITLE=a\\b", 6), "DTITLE=a\\\\b");
}

// At level 6 the line is UTF-8, half-width katakana included.
TEST(XmcdWireLine, LevelSixIsUtf8) {
    EXPECT_EQ(XmcdWireLine(Sjis("DTITLE=青空 / ﾛｯｸ"), 6), "DTITLE=青空 / ﾛｯｸ");
    EXPECT_EQ(XmcdWireLine(Sjis("EXTD=作詞\n作曲"), 6), "EXTD=作詞\\n作曲");
    EXPECT_EQ(XmcdWireText({Sjis("DGENRE=演歌"), "."}, 6), "DGENRE=演歌\n.\n");
}

// An escape counts two bytes against the line limit.
TEST(XmcdWriter, EscapesCountAgainstTheLineLimit) {
    AlbumRecord a = MakeAlbum(1, 1, 1000);
    // At 60 bytes the value escapes the first cut, so the line limit alone shortens it. After 28
    // backslashes the line is at 61 bytes; one more would make 63, and the 'r' part is never
    // reached.
    a.Remarks = std::string(30, '\\') + std::string(30, 'r');
    const auto lines = XmcdRecordLines(a, MakeTracks({150}));
    const auto remarks =
        std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("EXTD=\\", 0) == 0; });
    // The other EXTD lines go on with @ or $, so the backslash in the searched prefix picks out
    // the remarks.
    ASSERT_NE(remarks, lines.end());
    EXPECT_LE(XmcdWireLine(*remarks).size(), 62u);
    EXPECT_EQ(*remarks, "EXTD=" + std::string(28, '\\')); // 5 + 28 * 2 bytes
}

// What the writer sends, read back by the parser, is the album again:
// line breaks of the remarks, backslashes, ソ and half-width katakana.
TEST(XmcdWriter, ARecordReadBackGivesTheSameFields) {
    // The same record goes out and back at both levels. The album and tracks that are parsed into
    // start with the same identifier, count, length and offsets but without the texts, so whatever
    // matches at the end came from the reply.
    AlbumRecord a = MakeAlbum(0x0A1B2C3D, 2, 2745520);
    a.Artist = Sjis("ｿﾗ楽団");
    a.Title = Sjis("ソ表\\の歌");
    a.Remarks = Sjis("作詞:山田\n作曲:ソ\t\\");
    a.ReleaseYear = "1998";
    a.Category = Sjis("演歌");
    TrackList t = MakeTracks({150, 18400});
    t[0].Title = Sjis("一曲目 ソ");
    t[1].SubArtist = "a\\nb"; // a backslash and an n, not a line break
    for (int level : {1, 6}) {
        const std::string wire = XmcdWireText(XmcdRecordLines(a, t), level);
        // The writer makes only the record, so the status line that a CDDB server puts before it
        // is added here for the parser.
        const std::string body = "210 misc 0d0ab902\n" + wire;
        const std::string reply = level == 6 ? Utf8ToSjis(body) : EucToSjis(body);
        std::string crlf;
        // Turns each bare LF into CR LF and leaves an existing pair alone, so the parser sees
        // network line ends.
        for (char c : reply)
            crlf += c == '\n' && (crlf.empty() || crlf.back() != '\r') ? std::string("\r\n") : std::string(1, c);
        AlbumRecord b = MakeAlbum(0x0A1B2C3D, 2, 2745520);
        TrackList u = MakeTracks({150, 18400});
        XmcdExtras extras;
        ASSERT_TRUE(ParseXmcdRecord(crlf, b, u, &extras)) << level;
        EXPECT_EQ(SjisToUtf8(b.Artist.View()), "ｿﾗ楽団") << level;
        EXPECT_EQ(SjisToUtf8(b.Title.View()), "ソ表\\の歌") << level;
        EXPECT_EQ(SjisToUtf8(b.Remarks.View()), "作詞:山田\n作曲:ソ\t\\") << level;
        EXPECT_EQ(SjisToUtf8(u[0].Title.View()), "一曲目 ソ") << level;
        // The backslash is doubled on the wire, giving a\\nb. A reader that looked for \n before
        // pairing the backslashes would make a line break of it.
        EXPECT_EQ(u[1].SubArtist.View(), "a\\nb") << level;
        EXPECT_EQ(b.ReleaseYear.View(), "1998") << level;
        // The genre is read from the extras, not from the album's Category.
        EXPECT_EQ(SjisToUtf8(extras.genre), "演歌") << level;
    }
}

} // namespace
} // namespace dm
