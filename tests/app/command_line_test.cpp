// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/discmind/command_line.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLine, Cases) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string folder;
        bool hasArguments;
        std::string drive;
    };
    const std::string exe = "/usr/lib/discmind/";
    const Case cases[] = {
        {"no arguments: the program's folder", {}, exe, false, ""},
        {"/play and a slash + folder", {"/play", "//opt/Apps/Player"}, "/opt/Apps/Player/", true, ""},
        {"no second slash added", {"/play", "//opt/Apps/Player/"}, "/opt/Apps/Player/", true, ""},
        {"switch compared without case", {"/PLAY", "/x/y"}, "x/y/", true, ""},
        {"extra AutoPlay argument ignored", {"/Play", "//media/cd", "/dev/sr0"}, "/media/cd/", true, ""},
        {"another first argument: no folder", {"--help"}, "", true, ""},
        {"/play without folder", {"/play"}, "", true, ""},
        {"--drive alone is no AutoPlay start", {"--drive", "/dev/sr1"}, exe, false, "/dev/sr1"},
        {"--drive=image", {"--drive=/tmp/demo.cue"}, exe, false, "/tmp/demo.cue"},
        {"--drive with /play", {"/play", "//opt/p", "--drive", "sim:"}, "/opt/p/", true, "sim:"},
        {"--drive without value", {"--drive"}, exe, false, ""},
    };
    for (const auto& c : cases) {
        const dm::CommandLine cl = dm::ParseCommandLine(c.args, "/usr/lib/discmind");
        EXPECT_EQ(cl.programFolder, c.folder) << c.name;
        EXPECT_EQ(cl.hasArguments, c.hasArguments) << c.name;
        EXPECT_EQ(cl.drive, c.drive) << c.name;
    }
}

} // namespace
