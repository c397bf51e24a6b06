// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/categories.h"
#include "core/records.h"
#include "core/sjis.h"
#include "core/track_row.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace dm;

namespace {

// Pins down the bytes of the 412-byte album and 144-byte track records, then checks the rules for
// text fields, track rows, code page 932 and the category tables. The layout tests fill in fields
// and compare the raw record with an image built by hand from offsets. Since files hold these
// bytes directly, a field that moved would change the meaning of existing files.
std::string Bytes(const AlbumRecord& a) { return std::string(reinterpret_cast<const char*>(a.Bytes()), 412); }

} // namespace

TEST(AlbumRecordLayout, FieldsLandAtTheirOffsetsLittleEndian) {
    AlbumRecord a = EmptyAlbum();
    a.DiscID = 0x170C3103u;
    a.TrackCount = -3;
    a.Foreign = 1;
    a.Title.Set("T");
    a.TitleReading.Set("R");
    a.Artist.Set("AB");
    a.ArtistReading.Set("r");
    a.TotalLength = -2;
    a.Category.Set("rock");
    a.ReleaseYear.Set("1999");
    a.Location.Set("L");
    a.Label.Set("Lb");
    a.Url.Set("u");
    a.Remarks.Set("x");
    a.Sending = ssBlocked;
    a.DcdbEntry = 1;
    a.FileName.Set("170C3103_2");
    const std::string b = Bytes(a);

    std::string want(412, '\0');
    // Replaces exactly as many bytes as it writes, so the image stays 412 long. Values containing
    // zero bytes need an explicit length, or the literal would end early.
    auto put = [&](std::size_t off, std::string s) { want.replace(off, s.size(), s); };
    put(0, "\x03\x31\x0C\x17");
    put(4, "\xFD");
    put(5, "\x01");
    put(6, std::string("\x01T", 2));
    put(71, std::string("\x01R", 2));
    // The literal is split after the length byte because A and B are hex digits and would
    // otherwise be read as part of the escape. The same applies before the digits further down.
    put(82,
        std::string("\x02"
                    "AB",
                    3));
    put(147, std::string("\x01r", 2));
    // The reading before it ends at 147 + 11 = 158, and two padding bytes bring this 32-bit field
    // to offset 160. The value -2 is FE FF FF FF in two's complement.
    put(160, "\xFE\xFF\xFF\xFF");
    put(164, std::string("\x04rock", 5));
    put(185,
        std::string("\x04"
                    "1999",
                    5));
    put(192, std::string("\x01L", 2));
    put(225, std::string("\x02Lb", 3));
    put(258, std::string("\x01u", 2));
    put(323, std::string("\x01x", 2));
    put(388, std::string("\x09\0\0\0", 4));
    put(392, std::string("\x01\0\0\0", 4));
    put(396,
        std::string("\x0A"
                    "170C3103_2",
                    11));
    // Comparing the whole record also checks that padding and unused text bytes are zero.
    EXPECT_EQ(b, want);

    const AlbumRecord back = AlbumFromBytes({a.Bytes(), 412});
    EXPECT_EQ(uint32_t(back.DiscID), 0x170C3103u);
    EXPECT_EQ(back.TrackCount, -3);
    EXPECT_EQ(int32_t(back.TotalLength), -2);
    EXPECT_EQ(back.FileName.View(), "170C3103_2");
}

TEST(TrackRecordLayout, FieldsLandAtTheirOffsets) {
    TrackRecord t = EmptyTrack();
    t.TrackNo = 12;
    t.Length = 754000;
    t.StartFrame = 0x01020304;
    t.Title.Set("Song");
    t.SubArtist.Set("Guest");
    std::string want(144, '\0');
    want[0] = 12;
    // 754000 is 0x000B8150, stored low byte first.
    want.replace(4, 4, std::string("\x50\x81\x0B\x00", 4));
    want.replace(8, 4, "\x04\x03\x02\x01");
    want.replace(12, 5, "\x04Song");
    want.replace(77, 6, "\x05Guest");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(t.Bytes()), 144), want);
}

TEST(TextField, LongerTextIsCutToCapacityInBytes) {
    AlbumRecord a = EmptyAlbum();
    a.Title.Set(std::string(70, 'x'));
    EXPECT_EQ(a.Title.len, 64);
    EXPECT_EQ(a.Title.View(), std::string(64, 'x'));
    EXPECT_EQ(a.Bytes()[71], 0) << "the next field is untouched";
}

TEST(TextField, StaleBytesAfterTheLengthAreIgnoredAndCleanedByWriters) {
    std::string raw(412, '\0');
    // The length byte says 3, so the text is "abc" and the four bytes from offset 10 on are stale.
    raw.replace(6, 8,
                std::string("\x03"
                            "abcGARB",
                            8));
    raw[158] = '\x55'; // padding
    raw[410] = '\x66';
    const AlbumRecord a = AlbumFromBytes({reinterpret_cast<const uint8_t*>(raw.data()), raw.size()});
    EXPECT_EQ(a.Title.View(), "abc");
    const AlbumRecord n = Normalized(a);
    EXPECT_EQ(n.Title.View(), "abc");
    EXPECT_EQ(n.Bytes()[10], 0);
    EXPECT_EQ(n.Bytes()[158], 0);
    EXPECT_EQ(n.Bytes()[410], 0);
}

TEST(TextField, DamagedLengthByteNeverReadsPastTheField) {
    std::string raw(412, 'z');
    // The length claims 200 bytes where only 12 belong to the field and 16 are left in the record,
    // so the view must be limited by the capacity.
    raw[396] = char(200); // FileName, capacity 12
    const AlbumRecord a = AlbumFromBytes({reinterpret_cast<const uint8_t*>(raw.data()), raw.size()});
    EXPECT_EQ(a.FileName.View().size(), 12u);
}

TEST(TrackRowFormat, LengthColumnRoundsToNearestSecondHalvesToEven) {
    struct Case {
        int32_t ms;
        const char* shown;
    };
    // 59500 ms is 59.5 s and goes to the even 60, 42500 goes down to 42 and 43500 up to 44.
    // Negative lengths show as zero, and minutes may run past 99.
    const Case cases[] = {
        {59499, "00：59"},
        {59501, "01：00"},
        {754000, "12：34"},
        // An exact half second rounds to even, as the time panel rounds it.
        {59500, "01：00"},
        {42500, "00：42"},
        {43500, "00：44"},
        {500, "00：00"},
        {1500, "00：02"},
        {0, "00：00"},
        {-5, "00：00"},
        {6000000, "100：00"},
    };
    for (const auto& c : cases) {
        TrackRecord t = EmptyTrack();
        t.TrackNo = 3;
        t.Length = c.ms;
        const TrackRow row = MakeTrackRow(t);
        EXPECT_EQ(SjisToUtf8(row.length), c.shown) << c.ms;
        EXPECT_EQ(row.number, "03");
    }
}

TEST(Sjis, DecodesAsCodePage932) {
    EXPECT_EQ(SjisToUtf8("\x5C\x7E"), "\\~");
    EXPECT_EQ(SjisToUtf8("\x87\x40"), "①"); // NEC extension
    EXPECT_EQ(SjisToUtf8("\x81\x60"), "～"); // CP932's wave dash
    EXPECT_EQ(SjisToUtf8("\xDB\xAF\xB8"), "ﾛｯｸ");
    // An unassigned pair is consumed as a whole and gives one replacement character, so the "b"
    // after it survives.
    EXPECT_EQ(SjisToUtf8(std::string("a\x85\x40"
                                     "b",
                                     4)),
              "a\xEF\xBF\xBD"
              "b"); // unassigned pair
    EXPECT_EQ(SjisToUtf8(std::string("a\x80"
                                     "b",
                                     3)),
              "a\xEF\xBF\xBD"
              "b");
    // A lead byte at the end of the text has no partner and must not cause a read beyond it.
    EXPECT_EQ(SjisToUtf8(std::string("a\x82", 2)), "a\xEF\xBF\xBD"); // cut character
}

TEST(Sjis, EncodesAndReportsWhatHasNoForm) {
    // Starts as true so that the first call has to clear the flag itself.
    bool lossy = true;
    EXPECT_EQ(Utf8ToSjis("ﾛｯｸ 〜", &lossy), "\xDB\xAF\xB8 \x81\x60");
    EXPECT_FALSE(lossy);
    // A character without a Shift-JIS form is dropped, not replaced, and only the flag tells.
    EXPECT_EQ(Utf8ToSjis("a😀b", &lossy), "ab");
    EXPECT_TRUE(lossy);
    EXPECT_EQ(Utf8ToSjis(SjisToUtf8("\xFF"), &lossy), "") << "U+FFFD is never written back";
    EXPECT_TRUE(lossy);
}

TEST(Sjis, CutNeverSplitsADoubleByteCharacter) {
    const std::string s = Sjis("あいう"); // 6 bytes
    // Five bytes would end inside the third character, so only four are kept.
    EXPECT_EQ(CutSjis(s, 5), Sjis("あい"));
    EXPECT_EQ(CutSjis(s, 6), s);
    EXPECT_EQ(CutSjis("abc", 2), "ab");
}

TEST(Categories, TablesRoundTripThroughCodePage932) {
    ASSERT_EQ(JapaneseCategories().size(), 12u);
    ASSERT_EQ(WesternCategories().size(), 10u);
    const char* names[] = {"ﾛｯｸ",   "ﾎﾟｯﾌﾟｽ",    "ﾌｫｰｸ", "ﾌﾞﾙｰｽ",     "ﾌｭｰｼﾞｮﾝ",   "ｼﾞｬｽﾞ",
                           "ｸﾗｼｯｸ", "ｻｳﾝﾄﾞﾄﾗｯｸ", "演歌", "童謡･子供", "民族･伝統", "その他"};
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(SjisToUtf8(JapaneseCategories()[i].name), names[i]);
        EXPECT_LE(JapaneseCategories()[i].name.size(), 20u) << "fits the Category field";
    }
    EXPECT_EQ(JapaneseCategories()[0].code, "jrock");
    EXPECT_EQ(JapaneseCategories()[11].code, "jmisc");
    // Half-width katakana take one byte each, so cutting at 8 bytes cannot split a character.
    EXPECT_EQ(VariousArtistsReading(), Sjis("ﾊﾞﾘｱｽｱｰﾃｨｽﾄ").substr(0, 8));
}
