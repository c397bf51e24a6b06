// SPDX-License-Identifier: GPL-3.0-or-later
// discmind-tool rip end to end on an image it makes: one line per audio
// track on stdout, progress on stderr, the exit codes.
#include "app/tool/run_tool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

using ToolRun = dmtest::ToolResult;

// Runs the tool through the shell on disc images that the tool itself makes first, then checks the
// printed lines, the exit code and the files left on disk. Images, settings and ripped music share
// one temporary folder per fixture, removed afterwards. A test makes its image before it rips, and
// chooses through the redirection argument which output stream it gets back. Rips that are meant
// to succeed get an unreachable checksum database, so their results do not depend on the network.
class ToolRip : public ::testing::Test {
protected:
    ToolRip() {
        // The process number keeps test processes running at the same time out of each other's
        // folder.
        dir = std::filesystem::temp_directory_path() / ("dm-tool-rip-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "cfg");
    }
    ~ToolRip() override { std::filesystem::remove_all(dir); }
    std::string at(const std::string& name) const { return (dir / name).string(); }
    // `streams`: "2>&1", "2>/dev/null" or "2>&1 >/dev/null".
    ToolRun Tool(const std::string& args, const std::string& streams = "2>/dev/null") const {
        // The user's own settings stay out of it.
        const std::string command =
            "XDG_CONFIG_HOME=" + at("cfg") + " " + std::string(DISCMIND_TOOL) + " " + args + " " + streams;
        return dmtest::RunCommandLine(command);
    }
    // A loopback address where nothing listens: the database is unreachable.
    static std::string NoDatabase() { return "--accuraterip http://127.0.0.1:9/accuraterip/"; }
    std::filesystem::path dir;
};

TEST_F(ToolRip, OneLinePerAudioTrackAndTheDataTrackSkipped) {
    // Two audio tracks and a data track in third place, so the rip below should report two lines.
    ASSERT_EQ(Tool("make-image " + at("d.cue") + " --tracks 5,4,d6 --sessions").code, 0);
    const ToolRun run = Tool("rip " + at("d.cue") + " --out " + at("music") + " --quiet " + NoDatabase());
    EXPECT_EQ(run.code, 0) << run.out;
    std::istringstream lines(run.out);
    std::string line;
    int n = 0;
    while (std::getline(lines, line)) {
        ++n;
        // The leading zero is fixed in the pattern, which therefore fits track numbers up to 9.
        // The checksums are matched by shape alone, and "not checked" follows from the unreachable
        // database.
        const std::regex shape("Track 0" + std::to_string(n) + ": " + at("music") + "/UnKnown/New CD/0" +
                               std::to_string(n) + " Track 0" + std::to_string(n) +
                               "\\.flac crc [0-9A-F]{8} ar v1 [0-9A-F]{8} v2 [0-9A-F]{8} not checked");
        EXPECT_TRUE(std::regex_match(line, shape)) << line;
    }
    // Without this count the loop would also pass on empty output.
    EXPECT_EQ(n, 2);
    EXPECT_TRUE(std::filesystem::exists(at("music/UnKnown/New CD/New CD.cue")));
    EXPECT_TRUE(std::filesystem::exists(at("music/UnKnown/New CD/New CD.log")));
    EXPECT_FALSE(std::filesystem::exists(at("music/UnKnown/New CD/03 Track 03.flac")));
}

TEST_F(ToolRip, ProgressAndTheUnknownDiscOnStderr) {
    ASSERT_EQ(Tool("make-image " + at("d.cue") + " --tracks 4,4").code, 0);
    // The order of the redirections matters: standard error first joins the captured stream, then
    // standard output alone is thrown away. The other way round, both would be lost.
    const ToolRun quiet =
        Tool("rip " + at("d.cue") + " --out " + at("q") + " --quiet " + NoDatabase(), "2>&1 >/dev/null");
    EXPECT_EQ(quiet.out.find("track 01"), std::string::npos);
    // --quiet silences the progress but not the notice about an unknown disc.
    EXPECT_NE(quiet.out.find("not in the collection"), std::string::npos);
    // Writes to a folder of its own, so the files of the quiet run play no part.
    const ToolRun loud = Tool("rip " + at("d.cue") + " --out " + at("l") + " " + NoDatabase(), "2>&1 >/dev/null");
    EXPECT_EQ(loud.code, 0);
    EXPECT_NE(loud.out.find("track 02 (2/2)"), std::string::npos) << loud.out;
    EXPECT_NE(loud.out.find("2 tracks: 2 not checked"), std::string::npos) << loud.out;
}

// A disc the collection does not know is named by its CD-Text, as the
// player shows it; a track the CD-Text leaves blank keeps "Track NN".
TEST_F(ToolRip, UnknownDiscWithCdTextIsNamedByIt) {
    // The titles are split at the bars, so the trailing one leaves the third track blank. The
    // slash in the second must not turn into a folder, and the file is expected as "a_b".
    ASSERT_EQ(Tool("make-image " + at("t.cue") +
                   " --tracks 4,4,4 --cdtext ms-jis --title 夏の記憶 --artist 青空 --titles '朝焼け|a/b|' "
                   "--artists '青空|ゲスト|青空'")
                  .code,
              0);
    // Both streams are captured, since the test looks for the CD-Text notice as well as the exit
    // code.
    const ToolRun run = Tool("rip " + at("t.cue") + " --out " + at("m") + " --quiet " + NoDatabase(), "2>&1");
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_NE(run.out.find("saved under its CD-Text"), std::string::npos) << run.out;
    EXPECT_TRUE(std::filesystem::exists(at("m/青空/夏の記憶/01 朝焼け.flac"))) << run.out;
    EXPECT_TRUE(std::filesystem::exists(at("m/青空/夏の記憶/02 a_b.flac"))) << run.out;
    EXPECT_TRUE(std::filesystem::exists(at("m/青空/夏の記憶/03 Track 03.flac"))) << run.out;
    EXPECT_TRUE(std::filesystem::exists(at("m/青空/夏の記憶/夏の記憶.cue")));
}

TEST_F(ToolRip, ExitCodes) {
    ASSERT_EQ(Tool("make-image " + at("d.cue") + " --tracks 4").code, 0);
    // Bad arguments give 64, among them an offset out of range or not a number; an image that does
    // not exist gives 3.
    EXPECT_EQ(Tool("rip " + at("d.cue")).code, 64); // no --out
    EXPECT_EQ(Tool("rip " + at("d.cue") + " --out " + at("m") + " --offset 99999").code, 64);
    EXPECT_EQ(Tool("rip " + at("d.cue") + " --out " + at("m") + " --offset x").code, 64);
    EXPECT_EQ(Tool("rip " + at("none.cue") + " --out " + at("m")).code, 3);
    // The offset moves the samples, so the copy CRC changes.
    const ToolRun plain = Tool("rip " + at("d.cue") + " --out " + at("a") + " --quiet " + NoDatabase());
    const ToolRun shifted = Tool("rip " + at("d.cue") + " --out " + at("b") + " --offset 6 --quiet " + NoDatabase());
    EXPECT_EQ(plain.code, 0);
    EXPECT_EQ(shifted.code, 0);
    // " crc " is 5 characters long and 8 hexadecimal digits follow it. The image has one track, so
    // the first match is the one wanted.
    const auto crc = [](const std::string& out) { return out.substr(out.find(" crc ") + 5, 8); };
    EXPECT_NE(crc(plain.out), crc(shifted.out));
}

} // namespace
