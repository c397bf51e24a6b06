// SPDX-License-Identifier: GPL-3.0-or-later
// discmind-tool reading: the whole proposal, uncut, as a script sees it.
#include "app/tool/run_tool.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using dmtest::RunTool;

TEST(ToolReading, PrintsTheWholeProposalInHalfWidthKatakana) {
    if (!std::filesystem::is_directory("/var/lib/mecab/dic/ipadic-utf8"))
        GTEST_SKIP() << "MeCab's IPA dictionary is not installed";
    const auto r = RunTool("reading '世界に一つだけの花'");
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "ｾｶｲﾆﾋﾄﾂﾀﾞｹﾉﾊﾅ\n"); // longer than the field: not cut here
    EXPECT_EQ(RunTool("reading 'ＳＭＡＰ　２'").out, "SMAP2\n");
    EXPECT_EQ(RunTool("reading '★！'").code, 1);
}

TEST(ToolReading, UsageErrors) {
    EXPECT_EQ(RunTool("reading").code, 64);
    EXPECT_EQ(RunTool("reading a b").code, 64);
}

} // namespace
