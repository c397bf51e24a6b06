// SPDX-License-Identifier: GPL-3.0-or-later
// Real database answers: their responses as other implementations parse
// them, broken files refused, and the verdict per track.
#include "ar_data.h"
#include "archive/dbar_file.h"

#include <gtest/gtest.h>

#include <string>

namespace dm {
namespace {

// The arguments stand in the order of a dBAR file name: track count, two disc ids, freedb id.
ArDiscIds Ids(int n, uint32_t id1, uint32_t id2, uint32_t cddb) { return ArDiscIds{n, id1, id2, cddb}; }

TEST(Dbar, TwoResponsesOfATwoTrackDisc) {
    SKIP_WITHOUT_AR_DATA("whipper/dBAR-002-0000f21c-00027ef8-05021002.bin");
    const std::string bytes = dmtest::TempDir::Read(dmtest::ArData("whipper/dBAR-002-0000f21c-00027ef8-05021002.bin"));
    const ArDiscIds ids = Ids(2, 0x0000f21c, 0x00027ef8, 0x05021002);
    std::string error;
    // Passing the ids makes the parser compare them with the file's headers; a null pointer leaves
    // that comparison out, as BrokenFilesAreRefused uses it.
    const auto r = ParseDbar(bytes, &ids, error);
    ASSERT_TRUE(r) << error;
    ASSERT_EQ(r->size(), 2u);
    EXPECT_EQ((*r)[0].tracks[0].confidence, 12);
    EXPECT_EQ((*r)[0].tracks[1].confidence, 20);
    EXPECT_EQ((*r)[0].tracks[0].crc, 0x284fc705u);
    EXPECT_EQ((*r)[0].tracks[1].crc, 0x9cc1f32eu);
    EXPECT_EQ((*r)[1].tracks[0].confidence, 7);
    EXPECT_EQ((*r)[1].tracks[1].confidence, 7);
    EXPECT_EQ((*r)[1].tracks[0].crc, 0xdc77f9abu);
    EXPECT_EQ((*r)[1].tracks[1].crc, 0xdd97d2c3u);

    // Track 1 ripped with the v1 of response 1 and the v2 of response 2.
    const ArVerdict both = VerifyTrack(&*r, 0, 0x284fc705, 0xdc77f9ab);
    // Both responses match here, one with confidence 12 and one with 7. The verdict carries 12,
    // not the sum 19.
    EXPECT_EQ(both.status, ArStatus::Accurate);
    EXPECT_EQ(both.confidence, 12);
    // Tracks are counted from 0, so this is track 2. The v1 given fits no response; the v2 fits
    // the second, whose confidence 7 is reported.
    const ArVerdict v2 = VerifyTrack(&*r, 1, 0x12345678, 0xdd97d2c3);
    EXPECT_EQ(v2.status, ArStatus::Accurate);
    EXPECT_EQ(v2.confidence, 7);
    EXPECT_TRUE(v2.matchedV2);
    EXPECT_EQ(VerdictText(v2), "accurate (confidence 7)");
    // The database has sums for this track but neither 1 nor 2 is among them, which is a different
    // verdict from having no entry.
    const ArVerdict wrong = VerifyTrack(&*r, 1, 1, 2);
    EXPECT_EQ(wrong.status, ArStatus::NotAccurate);
    EXPECT_EQ(VerdictText(wrong), "not accurate");
    // Index 2 lies past the disc's two tracks, so there is nothing to compare with. A null
    // response list, below, means the database gave no usable answer and reads as "not checked".
    EXPECT_EQ(VerifyTrack(&*r, 2, 1, 2).status, ArStatus::NotInDatabase);
    EXPECT_EQ(VerdictText(VerifyTrack(nullptr, 0, 1, 2)), "not checked");
}

struct Sized {
    const char* file;
    std::size_t responses;
};

class RealAnswers : public ::testing::TestWithParam<Sized> {};

TEST_P(RealAnswers, ParseWhole) {
    SKIP_WITHOUT_AR_DATA(GetParam().file);
    const std::string bytes = dmtest::TempDir::Read(dmtest::ArData(GetParam().file));
    // The ids the file name carries must be in every header.
    const std::string name = std::string(GetParam().file).substr(std::string(GetParam().file).rfind("dBAR-") + 5);
    // After "dBAR-" a name reads like 011-0010e284-009228a3-9809ff0b.bin: three decimal digits,
    // then three ids of 8 hex digits at positions 4, 13 and 22.
    const ArDiscIds ids = Ids(std::stoi(name.substr(0, 3)), uint32_t(std::stoul(name.substr(4, 8), nullptr, 16)),
                              uint32_t(std::stoul(name.substr(13, 8), nullptr, 16)),
                              uint32_t(std::stoul(name.substr(22, 8), nullptr, 16)));
    std::string error;
    const auto r = ParseDbar(bytes, &ids, error);
    ASSERT_TRUE(r) << error;
    EXPECT_EQ(r->size(), GetParam().responses);
    for (const DbarResponse& response : *r)
        EXPECT_EQ(response.tracks.size(), std::size_t(ids.audioTracks));
}

INSTANTIATE_TEST_SUITE_P(Dbar, RealAnswers,
                         ::testing::Values(Sized{"whipper/dBAR-011-0010e284-009228a3-9809ff0b.bin", 32},
                                           Sized{"whipper/dBAR-020-002e5023-029d8e49-040eaa14.bin", 1},
                                           Sized{"arver/dBAR-099-009fc8d0-224410e4-6308d763.bin", 5},
                                           Sized{"arver/dBAR-013-00206791-01486a82-a710de0d.bin", 1}));

TEST(Dbar, BrokenFilesAreRefused) {
    SKIP_WITHOUT_AR_DATA("arver/truncated_response.bin");
    const ArDiscIds ids = Ids(13, 0x00206791, 0x01486a82, 0xa710de0d);
    std::string error;
    // No ids are passed, so the refusal has to come from the cut response and not from a header
    // that differs.
    EXPECT_FALSE(ParseDbar(dmtest::TempDir::Read(dmtest::ArData("arver/truncated_response.bin")), nullptr, error));
    EXPECT_FALSE(error.empty());
    error.clear();
    EXPECT_FALSE(ParseDbar(dmtest::TempDir::Read(dmtest::ArData("arver/wrong_header.bin")), &ids, error));
    EXPECT_NE(error.find("another disc"), std::string::npos);
    // An empty answer is an error, not a list of no responses.
    EXPECT_FALSE(ParseDbar("", nullptr, error));
    // A valid file cut anywhere inside its last response.
    const std::string whole = dmtest::TempDir::Read(dmtest::ArData("arver/dBAR-013-00206791-01486a82-a710de0d.bin"));
    // The header takes 13 bytes, a track count and three 4-byte ids. The cuts at 1 and 12 fall
    // inside it, the one at 13 leaves a header without track entries, and the last drops a single
    // byte.
    for (std::size_t cut : {std::size_t(1), std::size_t(12), std::size_t(13), whole.size() - 1})
        EXPECT_FALSE(ParseDbar(whole.substr(0, cut), &ids, error)) << cut;
}

} // namespace
} // namespace dm
