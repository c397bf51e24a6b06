// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/format/cddb_commands.h"
#include "online/format/host_port.h"

#include "core/sjis.h"
#include "online/album_fixture.h"

#include <gtest/gtest.h>

namespace dm {
namespace {

using dmtest::MakeAlbum;
using dmtest::MakeTracks;

// The line carries the DiscID as eight hex digits, the track count, every start offset and the
// length in seconds.
TEST(QueryCommand, LineOfANineTrackDisc) {
    const AlbumRecord a = MakeAlbum(0x7A0B1C09, 9, 2590000);
    const TrackList t = MakeTracks({150, 18400, 36000, 54000, 72000, 90000, 108000, 126000, 144000});
    // The last field is 2592: 2590000 ms make 2590 s, and the first offset adds 150 / 75 = 2.
    EXPECT_EQ(QueryCommand(a, t),
              "cddb query 7A0B1C09 9 150 18400 36000 54000 72000 90000 108000 126000 144000 2592\r\n");
}

TEST(QueryCommand, EachQuotientIsRoundedBeforeTheSum) {
    // 2.5 s rounds to 2 and 112 / 75 = 1.49 rounds to 1: 3, where the exact
    // sum 3.99 would round to 4.
    EXPECT_EQ(QueryDiscSeconds(MakeAlbum(1, 1, 2500), MakeTracks({112})), 3);
    // 3.5 s goes up to 4 while the 2.5 s above went down to 2, so a half goes to the even
    // neighbour.
    EXPECT_EQ(QueryDiscSeconds(MakeAlbum(1, 1, 3500), MakeTracks({187})), 4 + 2); // 2.49 -> 2
    // 225 / 75 is exactly 3, so nothing is rounded here.
    EXPECT_EQ(QueryDiscSeconds(MakeAlbum(1, 1, 1000), MakeTracks({225})), 1 + 3);
}

// The result is empty, not a shortened line, when the count is zero or larger than the track list:
// the second album claims 3 tracks but has 2 offsets.
TEST(QueryCommand, AlbumWithoutEnoughTracksGivesNoLine) {
    EXPECT_FALSE(QueryCommand(MakeAlbum(1, 0, 1000), {}));
    EXPECT_FALSE(QueryCommand(MakeAlbum(1, 3, 1000), MakeTracks({150, 300})));
}

// Blanks around a half are trimmed, blanks inside it are not, because the server splits the line
// into words and "us er" would shift every word after it.
TEST(HelloCommand, TwoHalvesOfTheMailAddress) {
    EXPECT_EQ(HelloCommand("user", "example.com"), "cddb hello user example.com DiscMind v1.50a\r\n");
    EXPECT_EQ(HelloCommand(" user ", "example.com "), "cddb hello user example.com DiscMind v1.50a\r\n");
    EXPECT_FALSE(HelloCommand("", "example.com"));
    EXPECT_FALSE(HelloCommand("us er", "example.com"));
    // A line break inside a half would end the hello line early and send "quit" as a command of
    // its own, so no line is built.
    EXPECT_FALSE(HelloCommand("user", "example.com\r\nquit"));
    EXPECT_FALSE(HelloCommand(Sjis("ユーザー"), "example.com"));
}

// The same rule the hello line depends on, tried on a half alone. Trimming comes first, so " taro
// " passes while blanks alone count as empty.
TEST(MailAddress, AHalfIsOneWordOfPrintableAscii) {
    for (const char* ok : {"taro", " taro ", "taro.yamada+cd", "example.co.jp"})
        EXPECT_TRUE(IsValidMailHalf(ok)) << ok;
    // Only ASCII blanks are trimmed: the full-width space after "taro" stays and spoils the word.
    // Half-width katakana are single bytes in Shift-JIS but lie above 0x7F, so they fail like the
    // two-byte characters. Tab and 0x7F are ASCII but not printable.
    for (const std::string& bad :
         {std::string(""), std::string("   "), std::string("taro yamada"), Sjis("ｔａｒｏ"), Sjis("taro　"),
          Sjis("太郎"), Sjis("ﾀﾛｳ"), std::string("ta\tro"), std::string("taro\x7F"), std::string("caf\xE9")})
        EXPECT_FALSE(IsValidMailHalf(bad)) << bad;
}

// Both 201 and 502 can state the level in force, so a refusal saying "already 6" still means 6.
// Every other outcome here falls back to level 1, including a 201 without a number and one whose
// number does not fit an int.
TEST(ProtoCommand, LevelTheReplyLeaves) {
    EXPECT_EQ(kProtoCommand, "proto 6\r\n");
    EXPECT_EQ(ProtoLevelFromReply("201 OK, CDDB protocol level now: 6"), 6);
    EXPECT_EQ(ProtoLevelFromReply("502 CDDB protocol level already 6."), 6);
    EXPECT_EQ(ProtoLevelFromReply("502 CDDB protocol level already 1."), 1);
    EXPECT_EQ(ProtoLevelFromReply("501 Illegal CDDB protocol level."), 1);
    EXPECT_EQ(ProtoLevelFromReply("500 Unrecognized command."), 1);
    EXPECT_EQ(ProtoLevelFromReply("201 OK"), 1);
    EXPECT_EQ(ProtoLevelFromReply("201 level 99999999999"), 1);
}

// The optional third argument replaces the album's DiscID in the line and nothing else; the length
// is still 2590 + 2 = 2592.
TEST(QueryCommand, AnotherIdentifierKeepsOffsetsAndLength) {
    AlbumRecord a = MakeAlbum(0x7A0B1C09, 2, 2590000);
    const TrackList t = MakeTracks({150, 18400});
    EXPECT_EQ(QueryCommand(a, t, 0x7A0B1E09), "cddb query 7A0B1E09 2 150 18400 2592\r\n");
}

// The category goes out as given, and the identifier keeps its leading zero to fill eight digits.
TEST(ReadAndWriteCommands, ReadUsesTheCodeAndUpperCaseHex) {
    EXPECT_EQ(ReadCommand("jpops", 0x0A0B0C0D), "cddb read jpops 0A0B0C0D\r\n");
}

struct WriteCase {
    const char* category; // UTF-8, as stored
    // Decides how the category is read: "rock" is sent as rock for a Western album but as misc for
    // a Japanese one, whose categories are matched by their Japanese names.
    bool western;
    const char* sent;
};

class WriteCommandCategory : public ::testing::TestWithParam<WriteCase> {};

// The write line names one of the eleven standard categories and the
// standard identifier, lower case as the record's DISCID line.
TEST_P(WriteCommandCategory, IsStandard) {
    AlbumRecord a = MakeAlbum(0x7A0B1C09, 2, 2590000, GetParam().western);
    a.Category = Sjis(GetParam().category);
    const TrackList t = MakeTracks({150, 18400});
    // The identifier comes from the tracks, not from 0x7A0B1C09. Offsets 150 and 18400 are 2 s and
    // 245 s, and their digits add up to 2 + 2 + 4 + 5 = 13, hex 0d. Then 0a1e is 2590, the seconds
    // from the first track to the end, and 02 is the track count.
    EXPECT_EQ(WriteCommand(a, t), "cddb write " + std::string(GetParam().sent) + " 0d0a1e02\r\n");
}

// Japanese names without a standard counterpart go to misc, and fusion shares jazz. A Western code
// passes unchanged except "data", which is sent as misc, as are an empty category and one holding
// a blank or line break, so the write command stays one line.
INSTANTIATE_TEST_SUITE_P(Table, WriteCommandCategory,
                         ::testing::Values(WriteCase{"ﾛｯｸ", false, "rock"}, WriteCase{"ﾌｫｰｸ", false, "folk"},
                                           WriteCase{"ﾌﾞﾙｰｽ", false, "blues"}, WriteCase{"ﾌｭｰｼﾞｮﾝ", false, "jazz"},
                                           WriteCase{"ｼﾞｬｽﾞ", false, "jazz"}, WriteCase{"ｸﾗｼｯｸ", false, "classical"},
                                           WriteCase{"ｻｳﾝﾄﾞﾄﾗｯｸ", false, "soundtrack"},
                                           WriteCase{"民族･伝統", false, "folk"}, WriteCase{"ﾎﾟｯﾌﾟｽ", false, "misc"},
                                           WriteCase{"演歌", false, "misc"}, WriteCase{"童謡･子供", false, "misc"},
                                           WriteCase{"その他", false, "misc"}, WriteCase{"rock", false, "misc"},
                                           WriteCase{"rock", true, "rock"}, WriteCase{"newage", true, "newage"},
                                           WriteCase{"soundtrack", true, "soundtrack"}, WriteCase{"data", true, "misc"},
                                           WriteCase{"rock 12345678\r\nquit", true, "misc"},
                                           WriteCase{"", true, "misc"}));

// A usable category is not enough: the standard identifier is computed from the tracks, and
// without them no line can be built.
TEST(ReadAndWriteCommands, AnAlbumWithoutTracksHasNoWriteLine) {
    AlbumRecord a = MakeAlbum(0x7A0B1C09, 0, 1000, true);
    a.Category = "rock";
    EXPECT_FALSE(WriteCommand(a, {}));
}

struct HostCase {
    const char* text;
    const char* host; // nullptr: rejected
    // Compared only for accepted texts; rejected rows just hold 0.
    int port;
};

class HostPortCases : public ::testing::TestWithParam<HostCase> {};

TEST_P(HostPortCases, Parse) {
    const auto hp = ParseHostPort(GetParam().text);
    if (!GetParam().host) {
        EXPECT_FALSE(hp) << GetParam().text;
        return;
    }
    // Stops the case here when nothing was parsed, since the next lines read through the result.
    ASSERT_TRUE(hp) << GetParam().text;
    EXPECT_EQ(hp->host, GetParam().host);
    EXPECT_EQ(hp->port, GetParam().port);
}

// Without a port the default is 888. A port must be a number from 1 to 65535, and a colon with
// nothing after it is rejected rather than given the default. An IPv6 address needs brackets to
// carry a port: bare 2001:db8::1 is taken whole as the host, so its last group is not mistaken for
// one.
INSTANTIATE_TEST_SUITE_P(Cases, HostPortCases,
                         ::testing::Values(HostCase{"cddb.example.jp", "cddb.example.jp", 888},
                                           HostCase{"gnudb.example.org:8880", "gnudb.example.org", 8880},
                                           HostCase{" 192.0.2.1:8880 ", "192.0.2.1", 8880},
                                           HostCase{"[2001:db8::1]:8880", "2001:db8::1", 8880},
                                           HostCase{"[2001:db8::1]", "2001:db8::1", 888},
                                           HostCase{"2001:db8::1", "2001:db8::1", 888},
                                           HostCase{"host:65535", "host", 65535}, HostCase{"host:0", nullptr, 0},
                                           HostCase{"host:65536", nullptr, 0}, HostCase{"host:cddbp", nullptr, 0},
                                           HostCase{"host:", nullptr, 0}, HostCase{":888", nullptr, 0},
                                           HostCase{"", nullptr, 0}, HostCase{"bad host", nullptr, 0},
                                           HostCase{"[::1", nullptr, 0}));

} // namespace
} // namespace dm
