// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/discmind/command_line.h"

#include <gtest/gtest.h>

namespace {

// Feeds tables of argument lists to ParseCommandLine and compares what comes back: first the
// program folder, the argument flag and the drive, then the action and the rejected option. Each
// row is parsed afresh, so rows don't depend on one another, and a failed check prints the row's
// name or last argument to tell which one it was.
TEST(CommandLine, Cases) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string folder;
        // Not the same as a non-empty list: --drive at the front, with or without its value,
        // leaves this false.
        bool hasArguments;
        std::string drive;
    };
    // Ends in a slash although the loop passes the folder without one, so these rows also check
    // that the slash is added.
    const std::string exe = "/usr/lib/discmind/";
    // After /play the folder argument loses its first character and gains a closing slash if it
    // has none: "//opt/Apps/Player" gives "/opt/Apps/Player/", and "/x/y" gives "x/y/".
    const Case cases[] = {
        {"no arguments: the program's folder", {}, exe, false, ""},
        {"/play and a slash + folder", {"/play", "//opt/Apps/Player"}, "/opt/Apps/Player/", true, ""},
        {"no second slash added", {"/play", "//opt/Apps/Player/"}, "/opt/Apps/Player/", true, ""},
        {"switch compared without case", {"/PLAY", "/x/y"}, "x/y/", true, ""},
        {"extra AutoPlay argument ignored", {"/Play", "//media/cd", "/dev/sr0"}, "/media/cd/", true, ""},
        {"another first argument: no folder", {"D:\\"}, "", true, ""},
        {"the desktop's audio-CD address", {"cdda://sr0"}, exe, true, ""},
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

TEST(CommandLine, HelpVersionAndUnknownOptions) {
    struct Case {
        std::vector<std::string> args;
        dm::CommandLineAction action;
        std::string bad;
    };
    using A = dm::CommandLineAction;
    const Case cases[] = {
        {{"--help"}, A::Help, ""},
        {{"-h"}, A::Help, ""},
        {{"--drive", "x.cue", "--version"}, A::Version, ""},
        {{"--verbose"}, A::UsageError, "--verbose"},
        {{"/play", "//opt/p", "-x"}, A::UsageError, "-x"},
        {{"--drive", "-odd-image-name.cue"}, A::Run, ""}, // the value of --drive is no option
        {{"-"}, A::Run, ""},
        {{}, A::Run, ""},
    };
    for (const auto& c : cases) {
        const dm::CommandLine cl = dm::ParseCommandLine(c.args, "/exe/");
        // back() needs a non-empty vector, hence the special case for the row without arguments.
        EXPECT_EQ(cl.action, c.action) << (c.args.empty() ? "" : c.args.back());
        EXPECT_EQ(cl.badOption, c.bad);
    }
    // rfind limited to position 0 can match only at the start, so this asks that the help text
    // begin with the usage text.
    EXPECT_EQ(dm::CommandLineHelp().rfind(dm::CommandLineUsage(), 0), 0u);
}
