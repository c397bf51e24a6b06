// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/format/reply_buffer.h"

#include "core/sjis.h"

#include <gtest/gtest.h>

namespace dm {
namespace {

// The cuts fall inside two-byte EUC-JP characters too, yet the text must equal the reply decoded
// in one piece. The terminator is checked before each byte, so it may appear only after the last
// one.
TEST(ReplyBuffer, ByteByByteGivesTheWholeDecoding) {
    const std::string wire = "211 close\r\njpops 7a0b1c09 " + SjisToEuc(Sjis("青空 / ｱｲｳ")) + "\r\n.\r\n";
    ReplyBuffer b;
    for (std::size_t i = 0; i < wire.size(); ++i) {
        EXPECT_FALSE(b.HasTerminator()) << i;
        ASSERT_TRUE(b.Append(std::string_view(wire).substr(i, 1)));
    }
    EXPECT_TRUE(b.HasTerminator());
    EXPECT_EQ(b.Text(), EucToSjis(wire));
    EXPECT_EQ(b.Code(), 211);
    EXPECT_EQ(b.FirstLine(), "211 close");
}

// A lone CR does not complete a line, though FirstLine already leaves it out; the LF may come in a
// later chunk.
TEST(ReplyBuffer, FirstLineAndTerminatorAcrossChunks) {
    ReplyBuffer b;
    b.Append("200 rock 7a0b1c09 x\r");
    EXPECT_FALSE(b.HasFirstLine());
    EXPECT_EQ(b.FirstLine(), "200 rock 7a0b1c09 x");
    b.Append("\n");
    EXPECT_TRUE(b.HasFirstLine());
    b.Append(".\r");
    EXPECT_FALSE(b.HasTerminator());
    b.Append("\n");
    EXPECT_TRUE(b.HasTerminator());
    b.Clear();
    EXPECT_TRUE(b.empty());
    EXPECT_FALSE(b.HasFirstLine());
    EXPECT_FALSE(b.HasTerminator());
}

TEST(ReplyBuffer, LfOnlyServersAreUnderstoodToo) {
    ReplyBuffer b;
    b.Append("211 x\nrock 1 a\n.\n");
    EXPECT_TRUE(b.HasTerminator());
}

// Exactly 100 bytes fit, and the next one fails. From then on even an empty Append is refused
// until Clear resets the buffer.
TEST(ReplyBuffer, GrowsUpToItsBoundAndFailsBeyond) {
    ReplyBuffer b(100);
    EXPECT_TRUE(b.Append(std::string(60, 'a')));
    EXPECT_TRUE(b.Append(std::string(40, 'a')));
    EXPECT_EQ(b.RawSize(), 100u);
    EXPECT_FALSE(b.Append("a"));
    EXPECT_TRUE(b.Overflowed());
    EXPECT_FALSE(b.Append(""));
    b.Clear();
    EXPECT_FALSE(b.Overflowed());
}

} // namespace
} // namespace dm
