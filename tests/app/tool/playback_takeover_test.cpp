// SPDX-License-Identifier: GPL-3.0-or-later
// "Stop" off: the helper plays on after the program has closed, and the
// next start takes the disc over from it.
#include "app/discmind/playback_takeover.h"
#include "device/playback_handoff.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool WaitFor(const std::function<bool()>& done, int ms) {
    for (int i = 0; i < ms / 20; ++i) {
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return done();
}

class PlaybackTakeoverTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("DISCMIND_AUDIO", "null", 1);
        // The helper plays from an image, so the tool first writes one into this test's own
        // folder.
        const std::string make = std::string(DISCMIND_TOOL) + " make-image " + image + " --tracks 5,6,d10 --sessions";
        ASSERT_EQ(std::system(make.c_str()), 0);
    }
    dmtest::TempDir dir;
    std::string image = dir.file("e.cue");
    std::string statePath = dir.file("playing");
    dm::PlaybackTakeover takeover{statePath, DISCMIND_TOOL};
};

TEST_F(PlaybackTakeoverTest, TheNextStartEndsTheHelperAndPlaysOnFromWhereItWas) {
    ASSERT_TRUE(takeover.HandOff(image, 3000, 13000));
    ASSERT_TRUE(WaitFor(
        [&] {
            const auto s = dm::ReadHandoff(statePath);
            return s && s->position >= 3500;
        },
        5000));
    const auto left = takeover.TakeOver();
    ASSERT_TRUE(left);
    EXPECT_EQ(left->drive, image);
    EXPECT_GE(left->position, 3500);
    EXPECT_LT(left->position, 13000);
    EXPECT_EQ(left->end, 13000);
    EXPECT_FALSE(std::filesystem::exists(statePath));
    EXPECT_NE(::kill(pid_t(left->pid), 0), 0); // the helper is gone
    EXPECT_FALSE(takeover.TakeOver());
}

TEST_F(PlaybackTakeoverTest, AHelperThatPlayedToTheEndLeavesNothingBehind) {
    ASSERT_TRUE(takeover.HandOff(image, 12000, 13000));
    EXPECT_TRUE(WaitFor([&] { return !std::filesystem::exists(statePath); }, 8000));
    EXPECT_FALSE(takeover.TakeOver());
}

// A stale or foreign file never gets a process signalled: the pid may
// belong to any program by now.
TEST_F(PlaybackTakeoverTest, AStaleOrDamagedStateFileIsDroppedAndNobodySignalled) {
    // Names a live process that is not the helper, this test itself. A signal sent on the strength
    // of the file alone would hit the test run.
    dm::WriteHandoff(statePath, {int64_t(::getpid()), image, 4000, 13000});
    EXPECT_FALSE(takeover.TakeOver()); // this test is no helper: it lives on
    EXPECT_FALSE(std::filesystem::exists(statePath));
    dmtest::TempDir::Write(statePath, "DiscMind playback 1\nx\n");
    EXPECT_FALSE(takeover.TakeOver());
    // With no tool path there is no helper to start, and the hand-off reports false.
    EXPECT_FALSE(dm::PlaybackTakeover(statePath, "").HandOff(image, 0, 1000));
}

TEST(PlaybackHandoff, RoundTripAndRefusals) {
    dmtest::TempDir dir;
    const std::string path = dir.file("s");
    ASSERT_TRUE(dm::WriteHandoff(path, {42, "/dev/sr0", 5000, 9000}));
    const auto s = dm::ReadHandoff(path);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->pid, 42);
    EXPECT_EQ(s->drive, "/dev/sr0");
    EXPECT_EQ(s->position, 5000);
    EXPECT_EQ(s->end, 9000);
    // The file holds one value a line, so a drive name with a line break in it is refused when
    // writing.
    EXPECT_FALSE(dm::WriteHandoff(path, {42, "a\nb", 0, 1}));
    // In order: an empty file, a pid of 0, a position of 9 past the end at 2, a different first
    // line, and a number with a letter after it.
    for (const char* bad : {"", "DiscMind playback 1\n0\nx\n1\n2\n", "DiscMind playback 1\n5\nx\n9\n2\n",
                            "other\n5\nx\n1\n2\n", "DiscMind playback 1\n5\nx\n1x\n2\n"}) {
        dmtest::TempDir::Write(path, bad);
        EXPECT_FALSE(dm::ReadHandoff(path)) << bad;
    }
}

// The player reads this file before any window: what is planted in its
// place must neither hang the start (the alarm ends a test that would)
// nor be followed.
TEST(PlaybackHandoff, AFifoOrALinkInItsPlaceIsRefusedWithoutWaiting) {
    dmtest::TempDir dir;
    const std::string path = dir.file("playing");
    const std::string real = dir.file("real");
    ASSERT_TRUE(dm::WriteHandoff(real, {42, "/dev/sr0", 5000, 9000}));
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    ::alarm(20);
    EXPECT_FALSE(dm::ReadHandoff(path));
    EXPECT_FALSE(dm::PlaybackTakeover(path, DISCMIND_TOOL).TakeOver());
    ::alarm(0);
    std::filesystem::remove(path);
    ASSERT_EQ(::symlink(real.c_str(), path.c_str()), 0);
    EXPECT_FALSE(dm::ReadHandoff(path));
    // Writing replaces the link; the file it pointed to stays as it was.
    ASSERT_TRUE(dm::WriteHandoff(path, {7, "/dev/sr1", 0, 1}));
    EXPECT_FALSE(std::filesystem::is_symlink(path));
    EXPECT_EQ(dm::ReadHandoff(real)->pid, 42);
    EXPECT_EQ(dm::ReadHandoff(path)->pid, 7);
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

} // namespace
