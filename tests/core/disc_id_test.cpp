// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/disc_id.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

using namespace dm;

namespace {

// Checks the arithmetic that turns a disc's start times and lengths, in milliseconds, into frames
// at 75 a second and into 32-bit identifiers. An identifier holds a checksum in its top byte, a
// length in seconds in the middle 16 bits and the track count in the low byte. MakeToc builds the
// input; when no lengths are given it derives them from the starts, which must then not be empty.
// The last test computes identifiers from record files on disk and looks for them in the files'
// own DISCID lines.
Toc MakeToc(int32_t dl, std::vector<int32_t> starts, std::vector<int32_t> lengths = {}) {
    Toc t;
    t.discLength = dl;
    t.starts = std::move(starts);
    if (lengths.empty()) {
        // The disc length is counted from the first start, so the last track ends at their sum:
        // 3123456 + 2000 = 3125456, which makes a last track starting at 412360 run for 2713096
        // ms.
        const int32_t leadOut = dl + t.starts.front();
        for (std::size_t i = 0; i < t.starts.size(); ++i)
            lengths.push_back((i + 1 < t.starts.size() ? t.starts[i + 1] : leadOut) - t.starts[i]);
    }
    t.lengths = std::move(lengths);
    return t;
}

} // namespace

TEST(DiscIdRounding, ExtendedPrecisionProductsWithTiesToEven) {
    struct Case {
        int64_t x;
        bool centi;
        int64_t want;
    };
    const Case cases[] = {
        {150, true, 2},   {250, true, 2},   {350, true, 4},         {149, true, 1},   {151, true, 2},  {3500, false, 3},
        {2500, false, 2}, {1500, false, 1}, {3123456, false, 3123}, {0, false, 0},    {999, false, 1}, {1000, false, 1},
        {450, true, 4},   {50, true, 0},    {4500, false, 4},       {5500, false, 5},
    };
    // The x 0.01 cases send halves to the even neighbour, 250 to 2 and 350 to 4. The x 0.001 cases
    // do not: 1500, 3500 and 5500 give 1, 3 and 5, where ties to even would give 2, 4 and 6. A
    // rewrite in integers must keep both results.
    for (const auto& c : cases)
        EXPECT_EQ(c.centi ? RoundCenti(c.x) : RoundMilli(c.x), c.want) << c.x << (c.centi ? " x 0.01" : " x 0.001");
}

TEST(DiscIdRounding, StartFramesFromMilliseconds) {
    // 2000 ms = 150 frames; 40 ms = 3 frames exactly.
    const Toc t = MakeToc(10000, {2000, 2040, 2013});
    EXPECT_EQ(StartFrame(t, 1), 150);
    EXPECT_EQ(StartFrame(t, 2), 153);
    EXPECT_EQ(StartFrame(t, 3), 151); // 150.975
}

TEST(DiscId, WorkedExample) {
    const Toc t = MakeToc(3123456, {2000, 185000, 412360});
    ASSERT_TRUE(CurrentDiscID(t));
    // The whole start seconds 2, 185 and 412 have the digit sum 2 + 14 + 7 = 23, or 0x17. 0x0C31
    // is 3121 seconds, two fewer than the 3123 (0x0C33) of the old form, and 03 is the track
    // count.
    EXPECT_EQ(*CurrentDiscID(t), 0x170C3103u);
    EXPECT_EQ(*OldDiscID(t), 0x170C3303u);
    EXPECT_EQ(DiscIdText(*CurrentDiscID(t)), "170C3103");
    EXPECT_EQ(LeadOutPosition(t), 3125456);
}

TEST(DiscId, TextFormOfHighChecksumHasEightDigits) {
    EXPECT_EQ(DiscIdText(0x8A000101u), "8A000101");
    EXPECT_EQ(DiscIdText(0x00000101u), "00000101");
    EXPECT_EQ(ParseDiscIdText("8a000101"), 0x8A000101u);
    EXPECT_FALSE(ParseDiscIdText("8A00010G"));
    EXPECT_FALSE(ParseDiscIdText("123456789"));
}

TEST(DiscId, ChecksumUsesDigitsOfWholeSecondsModulo255) {
    // 40 tracks at 99:59 (5999 s, digit sum 32): 1280 mod 255 = 5.
    Toc t = MakeToc(6000000, std::vector<int32_t>(40, 5999999));
    // A plain byte mask, modulo 256, would give 0 here. The starts must also be cut to 5999 s,
    // since rounding to 6000 would make the sum 240.
    EXPECT_EQ(*CurrentDiscID(t) >> 24, 5u);
}

TEST(DiscId, TrackCountOutsideSignedByteFails) {
    // The count must fit a signed byte: 128 tracks give no identifier in either form, while 127
    // still give a current one.
    Toc t = MakeToc(100000, std::vector<int32_t>(128, 2000));
    EXPECT_FALSE(CurrentDiscID(t));
    EXPECT_FALSE(OldDiscID(t));
    t = MakeToc(100000, std::vector<int32_t>(127, 2000));
    EXPECT_TRUE(CurrentDiscID(t));
}

TEST(DiscId, TimeFieldOfCurrentIdIsTwoLessWhenTrackOneStartsAt2000) {
    const Toc t = MakeToc(300000, {2000, 100000});
    EXPECT_EQ(((*OldDiscID(t) >> 8) & 0xFFFF) - ((*CurrentDiscID(t) >> 8) & 0xFFFF), 2u);
}

TEST(TrackLengths, LengthsToEndAreCorrected) {
    // Ten tracks, every length reported to the end of the disc.
    Toc t;
    t.discLength = 1000000;
    for (int i = 0; i < 10; ++i) {
        t.starts.push_back(2000 + i * 100000);
        t.lengths.push_back(1000000 - i * 100000);
    }
    ASSERT_TRUE(LengthsToEnd(t));
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(TrackLength(t, i), 100000) << i;
    // The last track does end with the disc, so its reported length stands: 1000000 - 900000.
    EXPECT_EQ(TrackLength(t, 10), 100000);
}

TEST(TrackLengths, OneTrackDiscNeverCountsAsLengthsToEnd) {
    Toc t;
    t.discLength = 300000;
    t.starts = {2000};
    t.lengths = {300000};
    // A single track reaches the end of the disc by nature, so the pattern proves nothing and its
    // length must stay as reported.
    EXPECT_FALSE(LengthsToEnd(t));
    EXPECT_EQ(TrackLength(t, 1), 300000);
}

TEST(TrackLengths, TocLengthsKeepsTenAndLeavesOtherSlots) {
    std::vector<int32_t> starts;
    for (int i = 0; i < 12; ++i)
        starts.push_back(2000 + i * 10000);
    const Toc twelve = MakeToc(120000, starts);
    TocLengths l;
    // -7 marks the slots the call does not write. A caller who needs zeros past the last track
    // must clear the array first.
    l.fill(-7);
    FillTocLengths(twelve, l);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(l[std::size_t(i)], 10000);

    l.fill(-7);
    FillTocLengths(MakeToc(20000, {2000, 12000}), l);
    EXPECT_EQ(l[1], 10000);
    EXPECT_EQ(l[2], -7) << "slots past the disc keep their contents";
}

TEST(TrackGeometry, FillsLengthAndStartFrameOfEveryTrack) {
    TrackList tracks(1, EmptyTrack());
    tracks[0].Title.Set("kept");
    FillTrackGeometry(MakeToc(3123456, {2000, 185000, 412360}), tracks);
    ASSERT_EQ(tracks.size(), 3u);
    EXPECT_EQ(tracks[0].Title.View(), "kept");
    EXPECT_EQ(tracks[1].TrackNo, 2);
    EXPECT_EQ(int32_t(tracks[1].Length), 412360 - 185000);
    EXPECT_EQ(int32_t(tracks[1].StartFrame), 13875);
    EXPECT_EQ(int32_t(tracks[2].Length), 3125456 - 412360);
}

TEST(StandardDiscId, WorkedExampleFromFrames) {
    // Frames of the worked example (2000, 185000, 412360 ms) and its lead-out.
    const std::vector<int32_t> frames = {150, 13875, 30927};
    // Start seconds 2, 185, 412: digit sum 23; 3125 - 2 seconds; 3 tracks.
    EXPECT_EQ(StandardDiscID(frames, 234409), 0x170C3303u);
    // Seconds are truncated, not rounded: a lead-out one frame short of a
    // whole second keeps the second before.
    EXPECT_EQ(StandardDiscID(frames, 234374), 0x170C3203u);
    EXPECT_EQ(StandardDiscID({}, 1000), std::nullopt);
    EXPECT_EQ(StandardDiscID(std::vector<int32_t>(128, 150), 1000), std::nullopt);
}

TEST(StandardDiscId, IsTwoAboveTheCurrentIdForTheUsualLeadIn) {
    const Toc t = MakeToc(3123456, {2000, 185000, 412360});
    AlbumRecord album = EmptyAlbum();
    album.TrackCount = 3;
    album.TotalLength = t.discLength;
    TrackList tracks;
    FillTrackGeometry(t, tracks);
    ASSERT_TRUE(StandardDiscID(album, tracks));
    // 2 << 8 adds two to the seconds field: 0x170C3103 becomes 0x170C3303, the same value the
    // frame form gives for this disc.
    EXPECT_EQ(*StandardDiscID(album, tracks), *CurrentDiscID(t) + (2u << 8));
    tracks.pop_back(); // fewer track records than tracks
    EXPECT_EQ(StandardDiscID(album, tracks), std::nullopt);
}

// Every real record names the identifier of its own offsets and length.
TEST(StandardDiscId, MatchesTheIdentifierOfRealRecords) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(DISCMIND_SHARED_DATA) / "xmcd";
    int checked = 0;
    for (const char* dir : {"freedb-parser-sample", "cddb-file-perl", "cddb-scala", "synthetic-ja"}) {
        if (!fs::exists(root / dir))
            continue;
        for (const auto& e : fs::recursive_directory_iterator(root / dir)) {
            if (!e.is_regular_file() || e.path().parent_path().filename() == "corrupt")
                continue;
            std::ifstream in(e.path(), std::ios::binary);
            std::ostringstream whole;
            whole << in.rdbuf();
            const std::string text = whole.str();
            // "#<blanks>digits" lines, "# Disc length: N", "DISCID=id[,id...]".
            static const std::regex kOffset(R"(^#[ \t]+([0-9]+)\r?$)", std::regex::multiline);
            static const std::regex kLength(R"(^# Disc length:\s*([0-9]+))", std::regex::multiline);
            static const std::regex kIds(R"(^DISCID=([0-9a-fA-F,]+))", std::regex::multiline);
            std::vector<int32_t> frames;
            for (std::sregex_iterator m(text.begin(), text.end(), kOffset), end; m != end; ++m)
                frames.push_back(std::stoi((*m)[1]));
            std::smatch found;
            const int64_t seconds = std::regex_search(text, found, kLength) ? std::stoll(found[1]) : -1;
            const std::string ids = std::regex_search(text, found, kIds) ? std::string(found[1]) : "";
            ASSERT_GE(seconds, 0) << e.path();
            // The record gives its length in whole seconds; times 75 it becomes the lead-out frame
            // that StandardDiscID divides back into the same seconds.
            const auto id = StandardDiscID(frames, int32_t(seconds * 75));
            ASSERT_TRUE(id) << e.path();
            std::string want = DiscIdText(*id);
            for (auto& c : want)
                c = char(std::tolower(static_cast<unsigned char>(c)));
            // A record may list several identifiers, so the computed one need only be among them.
            // It was lowered first because DiscIdText writes capitals.
            EXPECT_NE(ids.find(want), std::string::npos) << e.path() << " " << want << " not in " << ids;
            ++checked;
        }
    }
    if (checked == 0)
        GTEST_SKIP() << "no shared records at " << root;
    // Having no data skips the test, but once a record was checked a count below 15 fails, so a
    // walk that loses many files is noticed.
    EXPECT_GE(checked, 15);
}
