// SPDX-License-Identifier: GPL-3.0-or-later
// An installed program finds its data beside its prefix; a build tree's
// beside the executable.
#include "app/discmind/data_folder.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

TEST(DataFolder, InstalledBesideThePrefixElseBesideTheProgram) {
    dmtest::TempDir dir;
    const std::string bin = dir.str() + "usr/bin/";
    fs::create_directories(bin);
    // Not yet installed: the executable's folder, no system entry.
    EXPECT_EQ(dm::DataFolderFor(bin), bin);
    EXPECT_EQ(dm::InstalledDesktopEntryFor(bin), "");

    fs::create_directories(dir.str() + "usr/share/discmind");
    fs::create_directories(dir.str() + "usr/share/applications");
    dmtest::TempDir::Write(dir.str() + "usr/share/applications/discmind.desktop", "[Desktop Entry]\n");
    EXPECT_EQ(dm::DataFolderFor(bin), dir.str() + "usr/share/discmind/");
    EXPECT_EQ(dm::DataFolderFor(dir.str() + "usr/bin"), dir.str() + "usr/share/discmind/");
    EXPECT_EQ(dm::InstalledDesktopEntryFor(bin), dir.str() + "usr/share/applications/discmind.desktop");

    // A build tree's folder is no bin/ of a prefix, whatever lies around it.
    const std::string build = dir.str() + "usr/src/app/discmind/";
    fs::create_directories(build);
    EXPECT_EQ(dm::DataFolderFor(build), build);
}

} // namespace
