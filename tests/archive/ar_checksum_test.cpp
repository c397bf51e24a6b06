// SPDX-License-Identifier: GPL-3.0-or-later
// The AccurateRip checksums and the copy CRC against the values other
// implementations assert for the shared one-second sample (44100 frames).
#include "ar_data.h"
#include "archive/ar_checksum.h"
#include "archive/crc32.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace dm {
namespace {

// The data chunk of a little-endian RIFF WAV.
std::string WavData(const std::string& path) {
    const std::string wav = dmtest::TempDir::Read(path);
    // The first chunk follows the 12 bytes of "RIFF", the file size and "WAVE".
    std::size_t at = 12;
    while (at + 8 <= wav.size()) {
        const std::string id = wav.substr(at, 4);
        uint32_t size = 0;
        // Copied rather than read through a cast pointer, as a chunk need not start at an aligned
        // address. The bytes are taken in the machine's own order, which has to be little-endian.
        std::memcpy(&size, wav.data() + at + 4, 4);
        if (id == "data")
            return wav.substr(at + 8, size);
        // RIFF pads a chunk of odd length with one byte its size does not count: size 5 moves on
        // by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    // Without a data chunk the result is empty, which the size check in MatchTheAssertedValues
    // catches.
    return {};
}

struct Vector {
    int track;
    int total;
    uint32_t v1;
    uint32_t v2;
};

class SampleChecksums : public ::testing::TestWithParam<Vector> {};

TEST_P(SampleChecksums, MatchTheAssertedValues) {
    SKIP_WITHOUT_AR_DATA("arver/sample.wav");
    const std::string pcm = WavData(dmtest::ArData("arver/sample.wav"));
    ASSERT_EQ(pcm.size(), 44100u * 4);
    const Vector v = GetParam();
    // The two flags mark the disc's first and last track. The vectors cover both (1 of 1), first
    // only (1 of 99), neither (10 of 99) and last only (99 of 99), so one sample has four pairs of
    // sums.
    ArChecksum ar(44100, v.track == 1, v.track == v.total);
    // Fed in uneven pieces, as sectors and a read offset cut it.
    const auto* p = reinterpret_cast<const uint8_t*>(pcm.data());
    // Counts stereo samples of 4 bytes, not bytes, hence the factor 4 at the pointer.
    std::size_t done = 0;
    for (std::size_t piece : {1u, 587u, 2939u, 3u, 10000u}) {
        ar.Add(p + done * 4, piece);
        done += piece;
    }
    // The pieces add up to 13530, so this last call brings the remaining 30570 and completes the
    // 44100 announced to the constructor.
    ar.Add(p + done * 4, 44100 - done);
    EXPECT_EQ(ar.V1(), v.v1);
    EXPECT_EQ(ar.V2(), v.v2);
}

INSTANTIATE_TEST_SUITE_P(ArVectors, SampleChecksums,
                         ::testing::Values(Vector{1, 1, 0xf43f9174, 0x0ae7c6f9}, Vector{1, 99, 0x9d6c90ec, 0xb775893e},
                                           Vector{10, 99, 0x3c8dd1d2, 0x56bba272},
                                           Vector{99, 99, 0x9360d25a, 0xaa2de02d}));

TEST(ArChecksum, SilenceSumsToZero) {
    SKIP_WITHOUT_AR_DATA("arver/silence.wav");
    const std::string pcm = WavData(dmtest::ArData("arver/silence.wav"));
    ArChecksum ar(44100, true, true);
    // AccurateRip multiplies samples by their position before summing, so zero samples must leave
    // both versions at 0.
    ar.Add(reinterpret_cast<const uint8_t*>(pcm.data()), pcm.size() / 4);
    EXPECT_EQ(ar.V1(), 0u);
    EXPECT_EQ(ar.V2(), 0u);
}

TEST(Crc32, CopyCrcOfTheSamples) {
    SKIP_WITHOUT_AR_DATA("arver/sample.wav");
    const std::string pcm = WavData(dmtest::ArData("arver/sample.wav"));
    const auto* p = reinterpret_cast<const uint8_t*>(pcm.data());
    EXPECT_EQ(Crc32Update(0, p, pcm.size()), 0x8ce80129u);
    // Continued over pieces of any length, including the 8-byte steps' tails.
    uint32_t crc = 0;
    // 13 bytes are one step of 8 and a tail of 5. The returned value goes back in as the start of
    // the next call.
    crc = Crc32Update(crc, p, 13);
    crc = Crc32Update(crc, p + 13, pcm.size() - 13);
    EXPECT_EQ(crc, 0x8ce80129u);
    const std::string silence = WavData(dmtest::ArData("arver/silence.wav"));
    EXPECT_EQ(Crc32Update(0, reinterpret_cast<const uint8_t*>(silence.data()), silence.size()), 0x769282bbu);
}

TEST(Crc32, KnownText) {
    const char* text = "123456789";
    EXPECT_EQ(Crc32Update(0, reinterpret_cast<const uint8_t*>(text), 9), 0xCBF43926u);
}

} // namespace
} // namespace dm
