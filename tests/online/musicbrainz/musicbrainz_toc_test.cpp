// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/musicbrainz/mb_fixtures.h"
#include "core/album_origin.h"
#include "online/musicbrainz/id/musicbrainz_toc.h"
#include "online/musicbrainz/id/sha1.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace dmtest;

// Checks the path from a disc's layout to its MusicBrainz ID: the SHA-1 digest underneath, the TOC
// built from drive data or from plain frame offsets, and the ID and request parameter made from
// that TOC. Layouts that no disc can have must give no TOC. The last test runs the same conversion
// over a file of known discs and is skipped without it. Digests are compared as lower-case hex,
// two digits a byte with the high half first.
std::string Hex(const std::array<uint8_t, 20>& d) {
    static const char* digits = "0123456789abcdef";
    std::string s;
    for (uint8_t b : d) {
        s += digits[b >> 4];
        s += digits[b & 15];
    }
    return s;
}

TEST(Sha1, KnownDigests) {
    EXPECT_EQ(Hex(dm::Sha1("")), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(Hex(dm::Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // Two blocks: the padding spills over.
    EXPECT_EQ(Hex(dm::Sha1("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
              "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
}

TEST(MusicBrainzToc, TheServersTestDiscFromTheDrivesMilliseconds) {
    const auto toc = dm::MusicBrainzTocOf(TocFromFrames(kAerialOffsets, kAerialLeadOut));
    ASSERT_TRUE(toc);
    EXPECT_EQ(toc->first, 1);
    EXPECT_EQ(toc->last, 9);
    EXPECT_EQ(toc->leadOut, kAerialLeadOut);
    // A frame lasts 1000/75 ms, so frame 6614 starts at 88186.67 ms. The conversion from
    // milliseconds has to return to the exact frame, since one frame off changes the ID.
    EXPECT_EQ(toc->offsets, kAerialOffsets);
    EXPECT_EQ(dm::MusicBrainzDiscId(*toc), kAerialDiscId);
    // The order is first track, last track, lead-out, then the offsets, in frames.
    EXPECT_EQ(dm::MusicBrainzTocParam(*toc), "1+9+189343+150+6614+32287+54041+61236+88129+92729+115276+153877");
}

// An enhanced CD: the data track after the music is no track of the ID,
// and the audio ends 11,400 frames before it.
TEST(MusicBrainzToc, EnhancedCdEndsItsAudioBeforeTheDataSession) {
    std::vector<int32_t> offsets = kAerialOffsets;
    // 189343 + 11400 = 200743. Taking the gap off again must give back the audio lead-out.
    const int32_t dataStart = kAerialLeadOut + dm::kSessionGapFrames;
    offsets.push_back(dataStart);
    // The drive's own lead-out lies behind the data track and must not enter the ID.
    dm::Toc drive = TocFromFrames(offsets, dataStart + 30000);
    // Track numbers count from 1, so 10 is the offset just appended.
    drive.dataTracks = {10};
    const auto toc = dm::MusicBrainzTocOf(drive);
    ASSERT_TRUE(toc);
    EXPECT_EQ(toc->last, 9);
    EXPECT_EQ(toc->leadOut, kAerialLeadOut);
    EXPECT_EQ(dm::MusicBrainzDiscId(*toc), kAerialDiscId);
}

// A first track other than 1 keeps each offset in its own track's slot.
TEST(MusicBrainzToc, OffsetsGoInTheSlotOfTheirTrackNumber) {
    const auto from1 = dm::MusicBrainzTocOf(1, 30000, {150, 10000, 20000});
    const auto from3 = dm::MusicBrainzTocOf(3, 30000, {150, 10000, 20000});
    ASSERT_TRUE(from1 && from3);
    // Three tracks from number 3 on: 3 + 3 - 1 = 5.
    EXPECT_EQ(from3->last, 5);
    EXPECT_NE(dm::MusicBrainzDiscId(*from1), dm::MusicBrainzDiscId(*from3));
    EXPECT_TRUE(dm::IsMusicBrainzDiscId(dm::MusicBrainzDiscId(*from3)));
}

TEST(MusicBrainzToc, ImpossibleLayoutsHaveNoToc) {
    EXPECT_FALSE(dm::MusicBrainzTocOf(1, 30000, {}));
    // Each start must lie after the one before, and below, the lead-out after the last start;
    // equal is already refused.
    EXPECT_FALSE(dm::MusicBrainzTocOf(1, 30000, {150, 150}));
    EXPECT_FALSE(dm::MusicBrainzTocOf(1, 20000, {150, 20000}));
    EXPECT_FALSE(dm::MusicBrainzTocOf(0, 30000, {150}));
    // Two tracks from 99 on would end at 100, beyond the 99 a CD can number.
    EXPECT_FALSE(dm::MusicBrainzTocOf(99, 30000, {150, 200}));
    dm::Toc onlyData = TocFromFrames({150}, 20000);
    // With its only track marked as data, the disc has no audio left to identify.
    onlyData.dataTracks = {1};
    EXPECT_FALSE(dm::MusicBrainzTocOf(onlyData));
}

// Every cdtoc row of the service's test database (both IDs recomputed
// there): our ID of each TOC is the service's.
TEST(MusicBrainzToc, TheServiceDatabaseVectors) {
    const std::filesystem::path file =
        std::filesystem::path(DISCMIND_SHARED_DATA) / "metadata/musicbrainz/server-ws2-tests/DERIVED-cdtoc-vectors.txt";
    std::ifstream in(file);
    if (!in)
        GTEST_SKIP() << "no shared data at " << file;
    int checked = 0;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        std::string id, freedb;
        int first = 0, last = 0;
        int32_t leadOut = 0;
        // The freedb ID is read only to step over its column. The offsets follow the lead-out, and
        // their number comes from first and last.
        words >> id >> freedb >> first >> last >> leadOut;
        std::vector<int32_t> offsets(std::size_t(last - first + 1));
        for (auto& o : offsets)
            words >> o;
        const auto toc = dm::MusicBrainzTocOf(first, leadOut, offsets);
        ASSERT_TRUE(toc) << line;
        EXPECT_EQ(dm::MusicBrainzDiscId(*toc), id) << line;
        // The same disc as the drive reports it in milliseconds.
        if (first == 1) {
            // TocFromFrames is given no first track number, so only discs that start at 1 can go
            // this way.
            const auto viaDrive = dm::MusicBrainzTocOf(TocFromFrames(offsets, leadOut));
            ASSERT_TRUE(viaDrive);
            EXPECT_EQ(dm::MusicBrainzDiscId(*viaDrive), id) << line;
        }
        ++checked;
    }
    // Without this a file with no usable rows would pass with nothing checked.
    EXPECT_GE(checked, 40);
}

} // namespace
