// SPDX-License-Identifier: GPL-3.0-or-later
// discmind-tool servers, run as a script runs it.
#include "app/tool/run_tool.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Writes a small server list, has the tool print it, and checks the mirrors, the lookup order and
// the exit code. The helper returns the output and hands the exit code back through a pointer.
std::string RunTool(const std::string& args, int* code) {
    const dmtest::ToolResult r = dmtest::RunTool(args);
    *code = r.code;
    return r.out;
}

TEST(ToolServers, PrintsTheChosenMirrorsAndTheOrderOfALookup) {
    dmtest::TempDir dir;
    const std::string file = dir.file("DiscMindSVR.INI");
    // The three mirrors are identical, so the expected order does not depend on which are chosen;
    // the Japanese server goes ahead of them.
    dmtest::TempDir::Write(file,
                           "[Server]\r\nCount=3\r\nNo1=a.example / A\r\nNo2=a.example / A\r\n"
                           "No3=a.example / A\r\n[Japanese]\r\nServer=192.0.2.1:888\r\n");
    int code = -1;
    const std::string out = RunTool("servers --file " + file + " --search 1", &code);
    EXPECT_EQ(code, 0) << out;
    EXPECT_NE(out.find("mirror 3: a.example / A"), std::string::npos) << out;
    EXPECT_NE(out.find("lookup order (Search 1): 192.0.2.1:888 a.example a.example"), std::string::npos) << out;
    // The list names no home page, yet one is printed.
    EXPECT_NE(out.find("home page: discmind.example.org/"), std::string::npos) << out;

    const std::string bad = RunTool("servers --file " + file + " --search x", &code);
    EXPECT_EQ(code, 64); // a usage error
}

} // namespace
