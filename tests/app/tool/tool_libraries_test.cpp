// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue commands start without Qt Gui, Widgets or Multimedia; the
// commands that draw are handed to discmind-tool-gui, which loads them.
#include "core/collection_store.h"
#include "core/sjis.h"

#include "app/tool/run_tool.h"
#include "core/store_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The libraries the dynamic loader initialised for one run: its
// "calling init:" lines under LD_DEBUG=libs, startup and dlopen alike.
std::vector<std::string> LoadedLibraries(const std::string& args) {
    // The order of the redirections matters: stderr, where the loader writes its trace, goes to
    // the captured output first, and then stdout alone is dropped. The other way round both would
    // be lost.
    const dmtest::ToolResult r =
        dmtest::RunCommandLine("LD_DEBUG=libs " + std::string(DISCMIND_TOOL) + " " + args + " 2>&1 >/dev/null");
    std::vector<std::string> libs;
    const std::string mark = "calling init: ";
    for (std::size_t at = r.out.find(mark); at != std::string::npos; at = r.out.find(mark, at + 1)) {
        const std::size_t start = at + mark.size();
        // If the last line has no newline, find() returns npos and the length becomes so large
        // that substr() takes the rest of the text.
        libs.push_back(r.out.substr(start, r.out.find('\n', start) - start));
    }
    return libs;
}

// Matches part of the name, because the loader prints full paths with version endings such as
// libQt6Gui.so.6.
bool Loads(const std::vector<std::string>& libs, const std::string& name) {
    for (const auto& lib : libs)
        if (lib.find(name) != std::string::npos)
            return true;
    return false;
}

class ToolLibraries : public ::testing::Test {
protected:
    void SetUp() override {
        // The three lengths add up to the disc: 183000 + 227360 + 2713096 = 3123456. The discid
        // starts below follow from them: 2000, 2000 + 183000 = 185000, and 185000 + 227360 =
        // 412360.
        dm::AlbumRecord a = dmtest::MakeAlbum(0x170C3103u, 3123456, {183000, 227360, 2713096}, dm::Sjis("夏の歌"));
        ASSERT_TRUE(dm::WriteAlbum(m_dir.path(), a, dmtest::MakeTracks({183000, 227360, 2713096}), true, true));
    }
    dmtest::TempDir m_dir;
};

TEST_F(ToolLibraries, CatalogueCommandsLoadNoGuiWidgetsOrMultimedia) {
    const std::string f = "--folder " + m_dir.path();
    // Exit codes are not looked at, so commands on missing files serve as well. The plain literals
    // are wrapped in std::string because all elements of the list need one type.
    for (const std::string& args :
         {std::string("--help"), std::string("discid --length 3123456 --starts 2000,185000,412360"),
          "find " + f + " --id 170C3103 --tracks 3 --length 3125000 --lengths 183000,227360,2713096",
          "show " + f + " --name 170C3103", "list " + f + " --kind 3", "xmcd " + f + " --name 170C3103",
          "search " + f + " --scope 1 --mode title-cd --text X",
          "export " + f + " --kind 3 --format csv --out " + m_dir.path() + "list",
          "import " + f + " " + m_dir.path() + "missing.xmcd", "cdtext " + m_dir.path() + "missing.cue",
          std::string("reading 夏の歌")}) {
        const auto libs = LoadedLibraries(args);
        // Without any trace the checks below would all pass, so a library that has to be there is
        // looked for first.
        ASSERT_TRUE(Loads(libs, "libc.so")) << args << ": no loader output";
        for (const char* qt : {"libQt6Gui", "libQt6Widgets", "libQt6Multimedia", "libQt6PrintSupport"})
            EXPECT_FALSE(Loads(libs, qt)) << args << " loads " << qt;
    }
}

TEST_F(ToolLibraries, DrawingCommandsAreHandedOverAndListedInTheHelp) {
    // LD_DEBUG is inherited through the environment, so the trace covers the program that takes
    // the command over.
    const auto libs = LoadedLibraries("label --folder " + m_dir.path() + " --name 170C3103 --kind md --layout");
    EXPECT_TRUE(Loads(libs, "libQt6Gui"));
    const dmtest::ToolResult help = dmtest::RunTool("--help");
    // The newline and two blanks tie each match to the start of a help line.
    for (const char* line : {"\n  label --folder", "\n  play-on DEVICE", "\n  export --folder", "\n  discid "})
        EXPECT_NE(help.out.find(line), std::string::npos) << line;
}

} // namespace
