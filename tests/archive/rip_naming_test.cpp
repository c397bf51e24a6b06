// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/rip_naming.h"

#include <gtest/gtest.h>

#include <string>

namespace dm {
namespace {

// Checks how name patterns expand into relative paths and how long names are cut to a byte limit.
// A table of cases runs through one parameterized test, each pairing a pattern and fields with the
// exact path expected. Two separate tests cover names over the limit and the cutter CutUtf8 on its
// own.
NameFields Fields(std::string artist, std::string album, std::string title, int track) {
    NameFields f;
    f.artist = std::move(artist);
    f.album = std::move(album);
    f.title = std::move(title);
    f.track = track;
    return f;
}

struct Case {
    const char* pattern;
    NameFields fields;
    const char* expected;
};

class Patterns : public ::testing::TestWithParam<Case> {};

TEST_P(Patterns, Expand) { EXPECT_EQ(ExpandNamePattern(GetParam().pattern, GetParam().fields), GetParam().expected); }

// In the "/{artist}/../{album}//{nn}.flac" case the leading and doubled slashes vanish, and "..",
// whether it comes from a field or from the pattern, turns into "_" like the album ".". An unknown
// placeholder stays in the name as written.
INSTANTIATE_TEST_SUITE_P(
    RipNaming, Patterns,
    ::testing::Values(Case{kDefaultNamePattern, Fields("サザン", "海のアルバム", "夏の歌", 3),
                           "サザン/海のアルバム/03 夏の歌.flac"},
                      // A "/" in a title never makes a folder; unsafe characters go.
                      Case{kDefaultNamePattern, Fields("AC/DC", "Who?", "a:b*c\"d<e>f|g\\h", 12),
                           "AC_DC/Who_/12 a_b_c_d_e_f_g_h.flac"},
                      // No way up or out of the music folder.
                      Case{"/{artist}/../{album}//{nn}.flac", Fields("..", ".", "x", 1), "_/_/_/01.flac"},
                      Case{kDefaultNamePattern, Fields("", "  ", "Track 01", 1), "_/_/01 Track 01.flac"},
                      Case{"{artist}/{album}/{nn} {title}.flac", Fields(" The Band. ", ".hidden", "x\ty", 2),
                           "The Band/_hidden/02 x_y.flac"},
                      Case{"{nn}-{unknown}.flac", Fields("a", "b", "c", 4), "04-{unknown}.flac"}));

TEST(RipNaming, LongNamesFitWithoutSplittingACharacter) {
    // 100 three-byte characters: 300 bytes.
    std::string title;
    for (int i = 0; i < 100; ++i)
        title += "曲";
    const std::string path = ExpandNamePattern(kDefaultNamePattern, Fields("a", "b", title, 1));
    const std::string file = path.substr(path.rfind('/') + 1);
    EXPECT_LE(file.size(), kMaxNameBytes);
    EXPECT_EQ(file.substr(file.size() - 5), ".flac");
    // "01 " + whole characters + ".flac"
    EXPECT_EQ((file.size() - 3 - 5) % 3, 0u);
    // A cut at whole three-byte characters wastes at most two bytes of the limit, so a shorter
    // name would mean too much was dropped.
    EXPECT_GE(file.size(), kMaxNameBytes - 2);

    const std::string album = ExpandNamePattern("{album}", Fields("a", title, "t", 1));
    EXPECT_LE(album.size(), kMaxNameBytes);
    EXPECT_EQ(album.size() % 3, 0u);
}

TEST(RipNaming, CutUtf8KeepsWholeCharacters) {
    EXPECT_EQ(CutUtf8("aé", 2), "a"); // é is two bytes
    EXPECT_EQ(CutUtf8("aé", 3), "aé");
    EXPECT_EQ(CutUtf8("曲曲", 5), "曲");
    // The first character takes four bytes, so nothing fits, and the "x" behind it is not moved
    // up.
    EXPECT_EQ(CutUtf8("🎵x", 3), "");
}

} // namespace
} // namespace dm
