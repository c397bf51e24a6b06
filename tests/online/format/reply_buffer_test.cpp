// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/format/reply_buffer.h"

#include "core/sjis.h"

#include <gtest/gtest.h>

namespace dm {
namespace {

TEST(ReplyBuffer, ByteByByteGivesTheWholeDecoding) {
    const std::string wire = "211 close\r\njpops 7a0b1c09 " + SjisToEuc(Sjis("青空 / ｱｲｳ")) + "\r\n.\r\n";
    ReplyBuffer b;
    for (std::size_t i = 0; i < wire.size(); ++i) {
        EXPECT_FALSE(b.hasTerminator()) << i;
        ASSERT_TRUE(b.append(std::string_view(wire).substr(i, 1)));
    }
    EXPECT_TRUE(b.hasTerminator());
    EXPECT_EQ(b.text(), EucToSjis(wire));
    EXPECT_EQ(b.code(), 211);
    EXPECT_EQ(b.firstLine(), "211 close");
}

TEST(ReplyBuffer, FirstLineAndTerminatorAcrossChunks) {
    ReplyBuffer b;
    b.append("200 rock 7a0b1c09 x\r");
    EXPECT_FALSE(b.hasFirstLine());
    EXPECT_EQ(b.firstLine(), "200 rock 7a0b1c09 x");
    b.append("\n");
    EXPECT_TRUE(b.hasFirstLine());
    b.append(".\r");
    EXPECT_FALSE(b.hasTerminator());
    b.append("\n");
    EXPECT_TRUE(b.hasTerminator());
    b.clear();
    EXPECT_TRUE(b.empty());
    EXPECT_FALSE(b.hasFirstLine());
    EXPECT_FALSE(b.hasTerminator());
}

TEST(ReplyBuffer, LfOnlyServersAreUnderstoodToo) {
    ReplyBuffer b;
    b.append("211 x\nrock 1 a\n.\n");
    EXPECT_TRUE(b.hasTerminator());
}

TEST(ReplyBuffer, GrowsUpToItsBoundAndFailsBeyond) {
    ReplyBuffer b(100);
    EXPECT_TRUE(b.append(std::string(60, 'a')));
    EXPECT_TRUE(b.append(std::string(40, 'a')));
    EXPECT_EQ(b.rawSize(), 100u);
    EXPECT_FALSE(b.append("a"));
    EXPECT_TRUE(b.overflowed());
    EXPECT_FALSE(b.append(""));
    b.clear();
    EXPECT_FALSE(b.overflowed());
}

} // namespace
} // namespace dm
