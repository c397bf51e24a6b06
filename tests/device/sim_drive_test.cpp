// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/cd_time.h"
#include "device/read_toc.h"
#include "device/sim_drive.h"
#include "device/test_tone.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace {

using dm::DeviceMode;

// An opened drive holding a disc of three tracks of 60, 90 and 30 seconds. Time moves only when a
// test advances the clock, so the positions can be checked to the millisecond.
class SimDriveTest : public ::testing::Test {
protected:
    SimDriveTest() : drive(clock) {
        drive.InsertDisc(dm::SimDisc::FromLengths({60000, 90000, 30000}));
        drive.Open();
    }
    // Half a second passes, as between two ticks of the player timer.
    void Tick() { clock.Advance(500); }

    // Declared before the drive because members are built in this order and the drive's
    // constructor takes the clock.
    dm::ManualClock clock{1000};
    dm::SimDrive drive;
};

TEST_F(SimDriveTest, TableOfContentsInAbsoluteMilliseconds) {
    const dm::Toc toc = dm::ReadToc(drive);
    // The first track starts at 2000 ms, and each later one where the track before it ends: 2000 +
    // 60000 = 62000, then 62000 + 90000 = 152000.
    EXPECT_EQ(toc.starts, (std::vector<int32_t>{2000, 62000, 152000}));
    EXPECT_EQ(toc.lengths, (std::vector<int32_t>{60000, 90000, 30000}));
    EXPECT_EQ(toc.discLength, 180000);
    // A track number past the last one gives 0, not an error.
    EXPECT_EQ(drive.TrackStart(4), 0);
}

TEST(SimDrive, DriveThatReportsLengthsToTheEndOfTheDisc) {
    dm::ManualClock clock;
    dm::SimDrive drive(clock);
    auto disc = dm::SimDisc::FromLengths({60000, 90000, 30000});
    disc.lengthsToEnd = true;
    drive.InsertDisc(disc);
    drive.Open();
    const dm::Toc toc = dm::ReadToc(drive);
    // Each length now runs from the track's start to the end of the disc: 180000, then 180000 -
    // 60000 = 120000, then 30000. Only the last track keeps its true length.
    EXPECT_EQ(toc.lengths, (std::vector<int32_t>{180000, 120000, 30000}));
    EXPECT_EQ(toc.lengths[0], toc.discLength);
}

TEST_F(SimDriveTest, RangeStopsAtItsEndAndThePositionStandsStill) {
    drive.SetStart(62000 + 1000);
    drive.SetEnd(62000 + 3000);
    drive.Play();
    EXPECT_EQ(drive.Mode(), DeviceMode::Playing);
    Tick();
    EXPECT_EQ(drive.Position(), 63500);
    Tick();
    Tick();
    Tick();
    // Four ticks of 500 ms from 63000 reach the end of the range exactly.
    EXPECT_EQ(drive.Position(), 65000);
    Tick();
    // One more tick must not carry the position past the end, and the mode turns to stopped.
    EXPECT_EQ(drive.Position(), 65000);
    EXPECT_EQ(drive.Mode(), DeviceMode::Stopped);
    EXPECT_FALSE(drive.QueryModeIsPlaying());
}

TEST_F(SimDriveTest, PlayWithOnlyAnEndContinuesFromTheCurrentPosition) {
    drive.SetStart(10000);
    drive.SetEnd(12000);
    drive.Play();
    clock.Advance(5000);
    ASSERT_EQ(drive.Position(), 12000);
    // Only a new end is given, so play goes on from where the last range stopped: 12000 + 1000 =
    // 13000.
    drive.SetEnd(20000);
    drive.Play();
    clock.Advance(1000);
    EXPECT_EQ(drive.Position(), 13000);
    EXPECT_EQ(drive.Mode(), DeviceMode::Playing);
}

TEST_F(SimDriveTest, PendingRangeIsConsumedByThePlay) {
    drive.SetStart(10000);
    drive.SetEnd(11000);
    drive.Play();
    clock.Advance(2000);
    ASSERT_EQ(drive.Position(), 11000);
    // Neither the start nor the end is reused: play on to the end of the disc.
    drive.Play();
    clock.Advance(100000);
    // 11000 + 100000. Had the old start been used again, the position would be 110000.
    EXPECT_EQ(drive.Position(), 111000);
    EXPECT_EQ(drive.Mode(), DeviceMode::Playing);
    clock.Advance(100000);
    // The clock alone would lead to 211000, but the disc ends at 2000 + 180000 = 182000 and the
    // drive stops there.
    EXPECT_EQ(drive.Position(), 182000);
    EXPECT_EQ(drive.Mode(), DeviceMode::Stopped);
}

TEST_F(SimDriveTest, StopAndPauseKeepThePosition) {
    drive.SetStart(2000);
    drive.Play();
    clock.Advance(1500);
    drive.PauseToggle();
    EXPECT_EQ(drive.Mode(), DeviceMode::Paused);
    clock.Advance(5000);
    // 2000 + 1500 = 3500: the five seconds spent in pause do not count.
    EXPECT_EQ(drive.Position(), 3500);
    drive.PauseToggle();
    EXPECT_EQ(drive.Mode(), DeviceMode::Playing);
    clock.Advance(500);
    drive.Stop();
    clock.Advance(5000);
    // The 500 ms played after the pause are added, and the time after the stop is not.
    EXPECT_EQ(drive.Position(), 4000);
    EXPECT_EQ(drive.Mode(), DeviceMode::Stopped);
    drive.PauseToggle(); // stopped: nothing happens
    EXPECT_EQ(drive.Mode(), DeviceMode::Stopped);
}

TEST_F(SimDriveTest, CurrentTrackFollowsThePosition) {
    // The last millisecond of track 1, as track 2 starts at 62000. A single millisecond later the
    // track number must change.
    drive.SetStart(61999);
    drive.Play();
    EXPECT_EQ(drive.QueryCurrentTrack(), 1);
    clock.Advance(1);
    EXPECT_EQ(drive.QueryCurrentTrack(), 2);
    EXPECT_EQ(drive.CurrentTrackReply(), "2");
}

TEST_F(SimDriveTest, EjectTwiceOpensThenClosesTheDoor) {
    drive.OpenDoor();
    EXPECT_FALSE(drive.IsReady());
    EXPECT_EQ(drive.Mode(), DeviceMode::Open);
    EXPECT_EQ(drive.ModeReply(), "open");
    drive.CloseDoor();
    EXPECT_TRUE(drive.IsReady());
    EXPECT_EQ(drive.Mode(), DeviceMode::Stopped);
    // The disc stays in the drive while the door is opened and closed, so its tracks are there
    // again.
    EXPECT_EQ(drive.TrackCountOf(), 3);
}

TEST_F(SimDriveTest, RemovalWhilePlaying) {
    drive.Play();
    clock.Advance(1000);
    drive.RemoveDisc();
    EXPECT_FALSE(drive.IsReady());
    EXPECT_EQ(drive.Mode(), DeviceMode::Open);
    EXPECT_EQ(drive.TrackCountOf(), 0);
    drive.Play(); // no disc: nothing plays, nothing breaks
    EXPECT_FALSE(drive.QueryModeIsPlaying());
    // A new disc makes the drive ready without another Open or CloseDoor: removing the disc did
    // not close the device.
    drive.InsertDisc(dm::SimDisc::FromLengths({1000}));
    EXPECT_TRUE(drive.IsReady());
    EXPECT_EQ(drive.TrackCountOf(), 1);
}

TEST(SimDrive, AlreadyPlayingWhenOpened) {
    dm::ManualClock clock;
    dm::SimDrive drive(clock);
    drive.InsertDisc(dm::SimDisc::FromLengths({60000, 90000}));
    // Starts the disc before the device has been opened, as if something else were already playing
    // it. Two seconds later it stands at 72000, inside track 2, which begins at 62000.
    drive.StartPlaying(70000);
    clock.Advance(2000);
    drive.Open();
    EXPECT_TRUE(drive.QueryModeIsPlaying());
    EXPECT_EQ(drive.QueryCurrentTrack(), 2);
    // Setting only the end and playing joins in without a restart.
    drive.SetEnd(drive.TrackStart(2) + drive.TrackLength(2));
    drive.Play();
    EXPECT_EQ(drive.Position(), 72000);
}

struct ReadyCase {
    const char* reply;
    bool ready;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter, so a
// failing case shows its reply and not the raw bytes of the struct.
void PrintTo(const ReadyCase& c, std::ostream* os) { *os << '"' << c.reply << '"'; }

class ReadyReplyTest : public ::testing::TestWithParam<ReadyCase> {};

// The reply is compared by its first four letters, with case respected and leading spaces not
// skipped. So "trueish" counts as ready, while "TRUE" and " true" do not.
TEST_P(ReadyReplyTest, OnlyARepliesStartingWithTrueMeanADisc) {
    dm::ManualClock clock;
    dm::SimDrive drive(clock);
    drive.InsertDisc(dm::SimDisc::FromLengths({1000}));
    drive.Open();
    drive.SetReadyReply(std::string(GetParam().reply));
    EXPECT_EQ(drive.IsReady(), GetParam().ready);
}

INSTANTIATE_TEST_SUITE_P(Replies, ReadyReplyTest,
                         ::testing::Values(ReadyCase{"true", true}, ReadyCase{"true ", true},
                                           ReadyCase{"trueish", true}, ReadyCase{"false", false}, ReadyCase{"", false},
                                           ReadyCase{"tru", false}, ReadyCase{"TRUE", false}, ReadyCase{" true", false},
                                           ReadyCase{"not ready", false}));

TEST(SimDrive, CommandsOnAClosedDeviceFailWithTheNoDeviceText) {
    dm::ManualClock clock;
    dm::SimDrive drive(clock);
    // One command for each entry, run on a drive that has not been opened. Failures name a command
    // only by its index in this list.
    const std::vector<std::function<void()>> commands = {
        [&] { drive.SetMillisecondFormat(); },
        [&] { drive.TrackCountOf(); },
        [&] { drive.DiscLength(); },
        [&] { drive.TrackStart(1); },
        [&] { drive.TrackLength(1); },
        [&] { drive.Position(); },
        [&] { drive.SetStart(0); },
        [&] { drive.SetEnd(0); },
        [&] { drive.Play(); },
        [&] { drive.Stop(); },
        [&] { drive.PauseToggle(); },
        [&] { drive.IsReady(); },
        [&] { drive.QueryModeIsPlaying(); },
        [&] { drive.QueryCurrentTrack(); },
        [&] { drive.CloseDoor(); },
        [&] { drive.OpenDoor(); },
        [&] { drive.Close(); },
        [&] { drive.Mode(); },
    };
    for (size_t i = 0; i < commands.size(); ++i) {
        try {
            commands[i]();
            // Records the failure and lets the loop go on, so a single run reports each command
            // that did not throw.
            ADD_FAILURE() << "command " << i << " did not fail";
        } catch (const dm::DeviceError& e) {
            EXPECT_EQ(e.Text(), dm::kNoDeviceText) << "command " << i;
        }
    }
    // Closing an opened drive must bring back the same refusal, not only the state before the
    // first Open.
    drive.Open();
    drive.Close();
    EXPECT_THROW(drive.Position(), dm::DeviceError);
}

TEST(SimDrive, OpenFailureCarriesTheDeviceText) {
    dm::ManualClock clock;
    dm::SimDrive drive(clock);
    // The failure is used up by the next Open. The last Open of this test succeeds without
    // anything being reset.
    drive.FailOpen("drive busy");
    try {
        drive.Open();
        FAIL();
    } catch (const dm::DeviceError& e) {
        EXPECT_EQ(e.Text(), "drive busy");
    }
    EXPECT_FALSE(drive.IsOpen());
    drive.FailOpen("");
    try {
        drive.Open();
        FAIL();
    } catch (const dm::DeviceError& e) {
        EXPECT_EQ(e.Text(), dm::kUnknownDeviceErrorText);
    }
    drive.Open();
    EXPECT_TRUE(drive.IsOpen());
}

class CollectingTap : public dm::PcmTap {
public:
    // A frame here is one left and one right value, stored in turn, so frames * 2 numbers are
    // copied.
    void OnPcm(const int16_t* pcm, size_t frames) override { samples.insert(samples.end(), pcm, pcm + frames * 2); }
    std::vector<int16_t> samples;
};

TEST(SimDrive, SyntheticAudioReachesTheTapExactlyForTheRange) {
    dm::ManualClock clock;
    dm::SimDrive drive(clock);
    auto disc = dm::SimDisc::FromLengths({3000, 3000});
    disc.audio = true;
    drive.InsertDisc(disc);
    drive.Open();
    CollectingTap tap;
    drive.SetPcmTap(&tap);
    // Track 1 runs from 2000 to 5000 ms, so the range crosses into track 2 and the tone has to
    // change in the middle.
    drive.SetStart(4500); // 2500 ms into track 1
    drive.SetEnd(5500); // 500 ms into track 2
    drive.Play();
    // Five steps of 300 ms make 1500 ms against a range of 1000 ms. The fourth step may add only
    // 100 ms of sound and the fifth none.
    for (int i = 0; i < 5; ++i) {
        clock.Advance(300);
        drive.Position();
    }
    const int64_t from = dm::MsToSample(4500), to = dm::MsToSample(5500);
    // Two values for each sample position between the ends: one too many or too few at a step or
    // at the track change breaks this.
    ASSERT_EQ(int64_t(tap.samples.size()), (to - from) * 2);
    // The first samples of tracks 2 and 1. Both tracks last 3000 ms, so t2 - t1 serves as the
    // length of either.
    const int64_t t2 = dm::MsToSample(5000), t1 = dm::MsToSample(2000);
    // Checks one position in 97 across the whole range. The tone is worked out from the position
    // within the track, so a shift or a gap shows up as a wrong value.
    for (int64_t s = from; s < to; s += 97) {
        int16_t l, r;
        if (s < t2)
            dm::TestToneSample(1, s - t1, t2 - t1, l, r);
        else
            dm::TestToneSample(2, s - t2, t2 - t1, l, r);
        // s counts from the start of the disc, while the tap's list starts at from. The left value
        // comes first and the right one after it.
        ASSERT_EQ(tap.samples[size_t(s - from) * 2], l) << s;
        ASSERT_EQ(tap.samples[size_t(s - from) * 2 + 1], r) << s;
    }
}

} // namespace
