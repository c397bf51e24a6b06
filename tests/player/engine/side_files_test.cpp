// SPDX-License-Identifier: GPL-3.0-or-later
// The marks file and the playlist file beside an album.
#include "player/engine/point_file.h"
#include "player/engine/program_file.h"

#include "core/store_fixture.h"

#include <gtest/gtest.h>

using namespace dm;
using namespace dmtest;

// Pins down the bytes of the two small files kept beside an album and how damaged ones are read. A
// marks file is four 32-bit little-endian numbers, 16 bytes in all. A playlist file is a count
// byte followed by one byte per track, and ProgramTracks turns it into a track list that fits the
// disc at hand.
TEST(PointFile, SixteenLittleEndianBytes) {
    TempDir dir;
    const std::string path = dir.path() + "0A1B2C03.DPT";
    ASSERT_TRUE(WritePointFile(path, {4, 242000, 4, -1}));
    const std::string b = ReadBytes(path);
    ASSERT_EQ(b.size(), 16u);
    // 242000 is 0x0003B150, stored as 50 B1 03 00, and -1 is four FF bytes. The length 16 must be
    // given, as the string would otherwise end at the first zero byte.
    EXPECT_EQ(b, std::string("\x04\0\0\0\x50\xB1\x03\0\x04\0\0\0\xFF\xFF\xFF\xFF", 16));
    const auto back = ReadPointFile(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->InTrack, 4);
    EXPECT_EQ(back->InPosition, 242000);
    EXPECT_EQ(back->OutPosition, -1);
}

TEST(PointFile, MissingOrShortFileGivesNothing) {
    TempDir dir;
    EXPECT_FALSE(ReadPointFile(dir.path() + "none.DPT"));
    // One byte short of a full record, so nothing is returned rather than a partly filled result.
    WriteBytes(dir.path() + "short.DPT", std::string(15, '\1'));
    EXPECT_FALSE(ReadPointFile(dir.path() + "short.DPT"));
}

TEST(ProgramFile, CountThenTracksAndTheRestIgnored) {
    TempDir dir;
    // The filler 7 would show up in the list if bytes beyond the count were read.
    std::string block(100, '\x07');
    block[0] = 3;
    block[1] = 2;
    block[2] = 2;
    block[3] = 5;
    WriteBytes(dir.path() + "A.DPG", block);
    const ProgramBlock p = ReadProgramFile(dir.path() + "A.DPG");
    EXPECT_EQ(p.Count(), 3);
    EXPECT_EQ(ProgramTracks(p, 5), (std::vector<int>{2, 2, 5}));
    // Tracks above the disc's count are dropped, while the repeated 2 stays, as a playlist may
    // name a track twice.
    EXPECT_EQ(ProgramTracks(p, 4), (std::vector<int>{2, 2})); // no track 5 on this disc
}

TEST(ProgramFile, MissingShortOrDamagedFiles) {
    TempDir dir;
    EXPECT_EQ(ReadProgramFile(dir.path() + "none.DPG").Count(), 0);
    // The count claims five tracks but only two bytes follow, so just those two come back.
    WriteBytes(dir.path() + "short.DPG", std::string("\x05\x01\x02", 3));
    EXPECT_EQ(ProgramTracks(ReadProgramFile(dir.path() + "short.DPG"), 9), (std::vector<int>{1, 2}));
    // A count byte of 255 is cut to 99, the track bytes a 100-byte block can hold. The tracks,
    // also 255, lie above 99 and are dropped.
    WriteBytes(dir.path() + "big.DPG", std::string(100, '\xFF'));
    const ProgramBlock big = ReadProgramFile(dir.path() + "big.DPG");
    EXPECT_EQ(big.Count(), 99);
    EXPECT_TRUE(ProgramTracks(big, 99).empty());
}
