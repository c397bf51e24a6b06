// SPDX-License-Identifier: GPL-3.0-or-later
// Real and published sample records, read from the shared data folder at
// test time, go through the wire decoding and the parser as a server's
// `cddb read` reply would.
#include "online/format/wire_encoding.h"
#include "online/format/xmcd_parser.h"
#include "online/format/xmcd_writer.h"

#include "core/disc_id.h"
#include "core/sjis.h"
#include "online/album_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace dm {
namespace {

namespace fs = std::filesystem;

// Runs whole record files through EucToSjis() and ParseXmcdRecord() and compares the fields with
// what the files say. ReadRecord() does the common work: it counts the offset comments, builds an
// album of that many tracks, wraps the file as a server reply and parses it. The last test goes
// the other way, from a file's offsets and length to a table of contents and on to the lines the
// writer produces. The tests find their files below this folder and are skipped when it does not
// exist.
const fs::path kRecords = fs::path(DISCMIND_SHARED_DATA) / "xmcd";

// Binary mode keeps line ends and high bytes as they are in the file, which the wire decoder
// depends on. A file that cannot be opened gives an empty string.
std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Offset comment lines ("#", blanks, digits) give the track count.
int CountOffsets(const std::string& text) {
    int n = 0;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] != '#')
            continue;
        std::size_t i = 1;
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        const std::size_t digits = i;
        while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])))
            ++i;
        // At least one digit is needed and nothing but a CR may follow, since getline() removes
        // only the LF. "#   150" counts; "# Disc length: 2000 seconds" and a bare "#" do not.
        if (i > digits && (i == line.size() || line[i] == '\r'))
            ++n;
    }
    return n;
}

struct Read {
    AlbumRecord album;
    TrackList tracks;
    bool ok;
};

Read ReadRecord(const fs::path& p) {
    const std::string raw = ReadBytes(p);
    // The count has to be known before parsing, because the parser ignores lines for tracks the
    // album does not have.
    const int n = CountOffsets(raw);
    Read r{dmtest::MakeAlbum(1, n, 1000), dmtest::MakeTracks(std::vector<int>(std::size_t(n), 150)), false};
    // The LF before the dot ends the last record line of a file that lacks a line end; otherwise
    // the dot would be glued to it and the reply would have no closing line. The decoder turns
    // these LFs into the CR LF of a reply.
    const std::string reply = EucToSjis("210 misc 12345678 entry follows\n" + raw + "\n.\n");
    r.ok = ParseXmcdRecord(reply, r.album, r.tracks);
    return r;
}

std::string U(std::string_view s) { return SjisToUtf8(s); }

// This is a macro because GTEST_SKIP() returns from the function it stands in. Inside a helper it
// would leave the helper only, and the test would go on without its files.
#define REQUIRE_RECORDS()                                                                                              \
    if (!fs::exists(kRecords))                                                                                         \
    GTEST_SKIP() << "no shared records at " << kRecords

TEST(RealRecords, EveryRecordParsesWithinItsTracks) {
    REQUIRE_RECORDS();
    int files = 0;
    for (const auto& e : fs::recursive_directory_iterator(kRecords)) {
        if (!e.is_regular_file() || e.path().extension() == ".md")
            continue;
        const Read r = ReadRecord(e.path());
        EXPECT_TRUE(r.ok) << e.path();
        // Titles for tracks beyond the counted offsets must not have extended the list.
        EXPECT_EQ(r.tracks.size(), std::size_t(TrackCountOf(r.album))) << e.path();
        ++files;
    }
    // Guards against a pass without work, which an empty or nearly empty folder would otherwise
    // give.
    EXPECT_GT(files, 30);
}

TEST(RealRecords, WesternRecordWithoutSlash) {
    REQUIRE_RECORDS();
    const Read r = ReadRecord(kRecords / "freedb-parser-sample" / "12025d03");
    ASSERT_TRUE(r.ok);
    // A hyphen is no separator; without " / " the whole text is the title.
    EXPECT_EQ(r.album.Artist.View(), "");
    EXPECT_EQ(r.album.Title.View(), "Ernest Ray Everett - Single CD");
    ASSERT_EQ(r.tracks.size(), 3u);
    EXPECT_EQ(r.tracks[0].Title.View(), "I'm Your Puppet");
    EXPECT_EQ(r.tracks[2].Title.View(), "If You Don't Like Country");
}

TEST(RealRecords, ContinuedTrackTitleJoins) {
    REQUIRE_RECORDS();
    const Read r = ReadRecord(kRecords / "alrs-freedb" / "7908090a");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.album.Artist.View(), "Gladys Knight & The Pips");
    EXPECT_EQ(r.album.Title.View(), "All The Greatest Hits");
    // Index 5 is the line TTITLE5, the sixth track. The joined title has 56 bytes and so escapes
    // the cut at 64.
    EXPECT_EQ(r.tracks[5].Title.View(), "Neither One Of Us (Wants To Be The First To Say Goodbye)");
}

TEST(RealRecords, LongRecordAndItsYearRemark) {
    REQUIRE_RECORDS();
    const Read r = ReadRecord(kRecords / "cddb-scala" / "2f0d8939");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.tracks.size(), 57u);
    EXPECT_EQ(r.album.Artist.View(), "Dan Levenson");
    EXPECT_EQ(r.album.Title.View(), "Old Time Festival Tunes For Clawhammer Banjo (Disc 2)");
    // The leading space shows that remarks are stored untrimmed.
    EXPECT_EQ(r.album.Remarks.View(), " YEAR: 2007");
}

TEST(RealRecords, JapaneseRecordWithContinuations) {
    REQUIRE_RECORDS();
    const Read r = ReadRecord(kRecords / "synthetic-ja" / "jpops" / "7a0a1b0a");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(U(r.album.Artist.View()), "山田花子");
    EXPECT_EQ(U(r.album.Title.View()), "夏の日の思い出 ～ベスト・セレクション～");
    EXPECT_EQ(U(r.tracks[0].Title.View()), "夏の日の思い出");
    EXPECT_EQ(U(r.tracks[2].Title.View()), "きみに届け（アルバム・バージョン）");
    EXPECT_EQ(U(r.tracks[2].SubArtist.View()), "ドラマ「春の嵐」主題歌");
    // The record's "\\n" escapes are line breaks of the remarks.
    EXPECT_EQ(U(r.album.Remarks.View()), "作詞：山田花子\n作曲：鈴木一郎\n編曲：佐藤次郎");
}

TEST(RealRecords, HalfWidthKanaAndSupplementaryKanjiOfAnEucJpRecord) {
    REQUIRE_RECORDS();
    const Read r = ReadRecord(kRecords / "synthetic-ja" / "jrock" / "8a0b020c");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(U(r.album.Artist.View()), "ｻﾝﾌﾟﾙ･ﾊﾞﾝﾄﾞ");
    EXPECT_EQ(U(r.album.Title.View()), "鋼鉄の魂");
    EXPECT_EQ(U(r.tracks[0].Title.View()), "ｶﾞﾝﾀﾞﾑ ﾛｯｸ");
    // The mark replaces a three-byte character; the text after it proves that the decoder took
    // exactly those three bytes.
    EXPECT_EQ(U(r.tracks[10].Title.View()), "〓（補助漢字テスト）");
    EXPECT_EQ(U(r.tracks[11].Title.View()), "エンディング");
}

TEST(RealRecords, RemarksOverSeveralLinesJoinAndAreCut) {
    REQUIRE_RECORDS();
    const Read r = ReadRecord(kRecords / "cddb-file-perl" / "af10420e");
    ASSERT_TRUE(r.ok);
    // A length of exactly 64 means the joined text reached the limit and was cut.
    EXPECT_EQ(r.album.Remarks.View().size(), 64u);
    EXPECT_EQ(r.album.Remarks.View().substr(0, 24), "Recorded Live In Germany");
}

} // namespace
} // namespace dm

namespace dm {
namespace {

// Offsets and the disc length of a record file.
struct Geometry {
    // Track starts in CD frames, 75 to the second, as the comment lines of a record give them; the
    // length below is in whole seconds.
    std::vector<int> frames;
    int seconds = 0;
};

Geometry GeometryOf(const std::string& text) {
    Geometry g;
    std::istringstream in(text);
    std::string line;
    bool inOffsets = false;
    while (std::getline(in, line)) {
        // The header comments stand at the top, so the first line that is not a comment ends the
        // search.
        if (line.empty() || line[0] != '#')
            break;
        if (line.find("Track frame offsets") != std::string::npos) {
            inOffsets = true;
            continue;
        }
        std::size_t i = 1;
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        // Numbers count only directly below the heading; any other comment line, even a bare "#",
        // closes the list. stoi() stops at the first non-digit, so a CR at the end does no harm.
        if (inOffsets && i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) {
            g.frames.push_back(std::stoi(line.substr(i)));
            continue;
        }
        inOffsets = false;
        // 12 is the length of "Disc length:". stoi() skips the blank after it and stops before
        // "seconds".
        if (const auto at = line.find("Disc length:"); at != std::string::npos)
            g.seconds = std::stoi(line.substr(at + 12));
    }
    return g;
}

// The record we would send for a disc of a real record file, the album
// holding what the drive reports in milliseconds, is keyed and timed as
// the public database keys and times it: the same DISCID, the same length.
TEST(RealRecords, OurRecordOfTheSameDiscHasItsIdentifierAndLength) {
    REQUIRE_RECORDS();
    int checked = 0;
    for (const auto& e : fs::directory_iterator(kRecords / "freedb-parser-sample")) {
        if (!e.is_regular_file())
            continue;
        const Geometry g = GeometryOf(ReadBytes(e.path()));
        ASSERT_FALSE(g.frames.empty()) << e.path();
        // The drive's millisecond TOC, lead-out at the record's whole seconds.
        Toc toc;
        // Adding 37, half of 75 rounded down, makes the division round to the nearest millisecond:
        // frame 150 gives 2000, and frame 152 gives 2027 for an exact 2026.67.
        for (const int f : g.frames)
            toc.starts.push_back(int32_t((int64_t(f) * 1000 + 37) / 75));
        const int leadOutMs = g.seconds * 1000;
        // A track lasts until the next one starts, the last until the lead-out.
        for (std::size_t k = 0; k < toc.starts.size(); ++k)
            toc.lengths.push_back((k + 1 < toc.starts.size() ? toc.starts[k + 1] : leadOutMs) - toc.starts[k]);
        // The length runs from the first track, not from zero: with a start at 2000 ms and a
        // record of 2000 seconds it is 1998000 ms. The writer must add the start back to print
        // 2000 seconds.
        toc.discLength = leadOutMs - toc.starts[0];
        AlbumRecord a = dmtest::MakeAlbum(*CurrentDiscID(toc), toc.TrackCount(), toc.discLength, true);
        TrackList t;
        FillTrackGeometry(toc, t);
        const std::vector<std::string> lines = XmcdRecordLines(a, t);
        // The sample files are named after their disc identifier, so the name is the expected
        // DISCID.
        const std::string name = e.path().filename().string();
        EXPECT_NE(std::find(lines.begin(), lines.end(), "DISCID=" + name), lines.end()) << name;
        EXPECT_NE(std::find(lines.begin(), lines.end(), "# Disc length: " + std::to_string(g.seconds) + " seconds"),
                  lines.end())
            << name;
        ++checked;
    }
    // An exact count, so adding or removing a sample file means changing it here.
    EXPECT_EQ(checked, 11);
}

} // namespace
} // namespace dm
