// SPDX-License-Identifier: GPL-3.0-or-later
// discmind-tool's device commands end to end on an image they make.
#include "app/tool/run_tool.h"
#include "media/wave_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

using ToolRun = dmtest::ToolResult;

// Drives discmind-tool through make-image, toc, extract and cdtext, checking exit codes, printed
// text and the files left behind. Each test works in the fixture's scratch folder and has to make
// an image before another command can read it, so a fault in make-image shows up in the later
// checks as well. The images are described by track lengths in seconds, while toc and extract work
// in milliseconds.
ToolRun Tool(const std::string& args) { return dmtest::RunTool(args); }

class ToolDevice : public ::testing::Test {
protected:
    ToolDevice() {
        // The process id keeps test processes running side by side apart. Tests within one process
        // reuse the name, which works because the destructor empties it between them.
        dir = std::filesystem::temp_directory_path() / ("dm-tool-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    ~ToolDevice() override { std::filesystem::remove_all(dir); }
    std::string at(const std::string& name) const { return (dir / name).string(); }
    std::filesystem::path dir;
};

TEST_F(ToolDevice, MakeImageThenTocThenExtract) {
    ASSERT_EQ(Tool("make-image " + at("d.cue") + " --tracks 5,6,4").code, 0);
    EXPECT_TRUE(std::filesystem::exists(at("d.bin")));
    const ToolRun toc = Tool("toc " + at("d.cue"));
    EXPECT_EQ(toc.code, 0);
    // The first track starts at 2000, and each start adds the length before it: 7000, 13000, then
    // the end at 17000. In the identifiers 0D is 2 + 7 + 1 + 3, and 000F is the 15 seconds of
    // audio, with 000D two seconds less.
    EXPECT_EQ(toc.out,
              "1 2000 5000 audio\n2 7000 6000 audio\n3 13000 4000 audio\naudio-end 17000\n"
              "discid 0D000D03 0D000F03\n");

    // The range counts from the start of track 2, so 1000 to 3500 gives the 2500 ms checked below.
    ASSERT_EQ(Tool("extract " + at("d.cue") + " 2 1000 3500 " + at("x.wav")).code, 0);
    const auto info = dm::ReadWaveInfo(at("x.wav"));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->sampleRate, 22050);
    EXPECT_EQ(info->channels, 1);
    EXPECT_EQ(info->LengthMs(), 2500);
}

TEST_F(ToolDevice, DataTracksAndTheEndOfAudio) {
    struct Case {
        const char* tracks;
        const char* lines; // the toc's lines before "discid"
    };
    const Case cases[] = {
        // An enhanced CD's sheet: its data session follows the audio without a gap.
        {"5,6,d10 --sessions", "1 2000 5000 audio\n2 7000 6000 audio\n3 13000 10000 data\naudio-end 13000\n"},
        {"5,d10", "1 2000 5000 audio\n2 7000 10000 data\naudio-end 7000\n"},
        {"d30", "1 2000 30000 data\naudio-end 2000\n"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Tool("make-image " + at("e.cue") + " --tracks " + c.tracks).code, 0) << c.tracks;
        const ToolRun toc = Tool("toc " + at("e.cue"));
        EXPECT_EQ(toc.code, 0) << c.tracks;
        // Cutting at "discid" leaves the track lines and audio-end, which is where the first data
        // track starts; for a disc of data alone that is 2000.
        EXPECT_EQ(toc.out.substr(0, toc.out.find("discid")), c.lines) << c.tracks;
    }
    // Reading stops at the end of audio, whatever range is asked for.
    ASSERT_EQ(Tool("make-image " + at("e.cue") + " --tracks 5,d10 --sessions").code, 0);
    // Track 2 is the data track and begins where the audio ends, so nothing in it can be
    // extracted.
    EXPECT_NE(Tool("extract " + at("e.cue") + " 2 0 1000 " + at("x.wav")).code, 0);
}

TEST_F(ToolDevice, FailuresAreOneLineAndNonZero) {
    ASSERT_EQ(Tool("make-image " + at("d.cue") + " --tracks 5").code, 0);
    // 4294968296 is 2^32 + 1000: cut to 32 bits it would turn into the valid end 1000, so it has
    // to be refused as too large.
    for (const std::string& args : std::vector<std::string>{
             "toc " + at("none.cue"), "toc /nonexistent/sr9", "extract " + at("d.cue") + " 2 0 1000 " + at("x.wav"),
             "extract " + at("d.cue") + " 1 2000 1000 " + at("x.wav"), "make-image " + at("d.txt") + " --tracks 5",
             "make-image " + at("e.cue") + " --tracks 1", "make-image " + at("e.cue") + " --tracks 5,-6",
             "make-image " + at("e.cue") + " --tracks 5,x6", "extract " + at("d.cue") + " 1 -5 1000 " + at("x.wav"),
             "extract " + at("d.cue") + " 1 0 4294968296 " + at("x.wav")}) {
        const ToolRun run = Tool(args);
        EXPECT_NE(run.code, 0) << args;
        EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << args << ": " << run.out;
    }
    // The extract calls above all name this file, so one check shows that no refused call left
    // output.
    EXPECT_FALSE(std::filesystem::exists(at("x.wav")));
}

} // namespace

namespace {

// CD-Text of images in each form the tool writes, and what a script sees.
TEST_F(ToolDevice, CdTextOfImagesInMsJisLatin1AndSheetLines) {
    ASSERT_EQ(Tool("make-image " + at("j.cue") +
                   " --tracks 5,5,5 --cdtext ms-jis --title '夏の記憶' --artist '青空ストリングス'"
                   " --titles '朝焼けの海|風のうた|星降る夜に' --artists '|ゲスト|青空ストリングス'")
                  .code,
              0);
    const ToolRun jis = Tool("cdtext " + at("j.cue"));
    EXPECT_EQ(jis.code, 0);
    // An artist line appears for a track only if its artist differs from the disc's: track 1 was
    // given none and track 3 repeats the disc's, so only track 2 has one.
    EXPECT_EQ(jis.out,
              "Title: 夏の記憶\nArtist: 青空ストリングス\nTrack 01: 朝焼けの海\nTrack 02: 風のうた\n"
              "Track 02 artist: ゲスト\nTrack 03: 星降る夜に\n");
    EXPECT_EQ(Tool("cdtext " + at("j.cue") + " --language ja").code, 0);
    // The text was written as Japanese alone, so asking for English finds nothing and gives 1.
    EXPECT_EQ(Tool("cdtext " + at("j.cue") + " --language en").code, 1);

    ASSERT_EQ(Tool("make-image " + at("l.cue") +
                   " --tracks 5,5 --cdtext latin1 --title 'Café' --artist 'José' --titles 'Señor|Über'")
                  .code,
              0);
    EXPECT_EQ(Tool("cdtext " + at("l.cue")).out, "Title: Café\nArtist: José\nTrack 01: Señor\nTrack 02: Über\n");

    ASSERT_EQ(Tool("make-image " + at("s.cue") + " --tracks 5 --cdtext sheet --title 'シート' --titles '一'").code, 0);
    // The disc's artist line is printed even when empty, unlike a track's.
    EXPECT_EQ(Tool("cdtext " + at("s.cue")).out, "Title: シート\nArtist: \nTrack 01: 一\n");
}

TEST_F(ToolDevice, CdTextExitCodes) {
    ASSERT_EQ(Tool("make-image " + at("n.cue") + " --tracks 5").code, 0);
    EXPECT_EQ(Tool("cdtext " + at("n.cue")).code, 1);
    EXPECT_EQ(Tool("cdtext " + at("missing.cue")).code, 3);
    EXPECT_EQ(Tool("cdtext").code, 64);
    // This image has no CD-Text and would give 1, so 64 shows that the language code is checked
    // before the result counts.
    EXPECT_EQ(Tool("cdtext " + at("n.cue") + " --language xx").code, 64);
}

} // namespace
