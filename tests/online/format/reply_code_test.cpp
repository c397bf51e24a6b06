// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/format/reply_code.h"

#include <gtest/gtest.h>

namespace dm {
namespace {

// Fewer than three characters or a non-digit give 0; "0999" reads as 099, ignoring the fourth.
TEST(ReplyCode, FirstThreeCharactersAsANumber) {
    EXPECT_EQ(ReplyCode("210 ok"), 210);
    EXPECT_EQ(ReplyCode("2"), 0);
    EXPECT_EQ(ReplyCode("x10"), 0);
    EXPECT_EQ(ReplyCode(" 21"), 0);
    EXPECT_EQ(ReplyCode("0999"), 99);
}

} // namespace
} // namespace dm
