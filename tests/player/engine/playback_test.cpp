// SPDX-License-Identifier: GPL-3.0-or-later
// A user plays a disc in Normal mode and lets it run to its end.
#include "player/engine/engine_harness.h"

#include <gtest/gtest.h>

using namespace dm;
using namespace dmtest;

namespace {

// Plays simulated discs through the engine and checks what state, display and drive report at
// track ends, on pause, on stop and when the disc goes. A test inserts a disc, ticks once so the
// engine sees it, clicks as a user would, then lets simulated time run with Wait. Times are exact
// because the clock is simulated: a wait of one track length lands right on the boundary. The bool
// parameter of this fixture runs the end of the last track without and with Repeat.
class NormalLastTrack : public ::testing::TestWithParam<bool> {};

} // namespace

TEST(Playback, NormalModeFollowsTheTracksAndShowsEachName) {
    EngineHarness h;
    const SimDisc d = EvenDisc(3, 20);
    h.StoreAlbum(d);
    h.Insert(d);
    h.Tick();
    h.engine().PlayClick();
    EXPECT_TRUE(h.Playing());
    EXPECT_EQ(h.display.tray, TrayAnimation::Playing);
    // The watched position is the last millisecond of the track, one short of the next track's
    // start. With 20 s tracks that is start + 19999.
    EXPECT_EQ(h.state.WatchPosition, d.starts[0] + 20000 - 1);

    // Exactly one track length, so the position passes the watched one and the engine moves its
    // own track number and display on to track 2.
    h.Wait(20000);
    EXPECT_EQ(h.state.CurrentTrack, 2);
    EXPECT_EQ(h.display.selectedRow, 2);
    EXPECT_EQ(h.display.trackNo, "Tr.02");
    EXPECT_EQ(h.display.trackTitle, " Track 2");
    EXPECT_EQ(h.display.miniMusic, " Tr.02 Track 2");
    EXPECT_EQ(h.state.WatchPosition, d.starts[1] + 20000 - 1);
    EXPECT_EQ(h.state.RestLength, 20000);
    // Still one continuous play: the device was not restarted at the boundary.
    EXPECT_EQ(h.Position(), d.starts[0] + 20000);
}

// Both runs go back to track 1 after the last track. Repeat decides only whether play goes on from
// there or stops.
TEST_P(NormalLastTrack, EndOfTheLastTrack) {
    const bool repeat = GetParam();
    EngineHarness h;
    const SimDisc d = EvenDisc(3, 20);
    h.Insert(d);
    h.Tick();
    h.engine().NextClick();
    h.engine().NextClick();
    ASSERT_EQ(h.state.CurrentTrack, 3);
    if (repeat) {
        // A press turns Repeat on, and the release that belongs to the same press leaves it on.
        h.engine().RepeatPress();
        h.engine().RepeatRelease();
        ASSERT_TRUE(h.state.RepeatOn);
    }
    h.engine().PlayClick();
    h.Wait(20000);

    EXPECT_EQ(h.state.CurrentTrack, 1);
    EXPECT_EQ(h.display.selectedRow, 1);
    if (repeat) {
        EXPECT_TRUE(h.Playing());
        // One second into the second pass the position must lie between 0 and 2 s of track 1. The
        // range leaves room for when the restart happened, yet excludes a device that ran on past
        // track 3.
        h.Wait(1000);
        EXPECT_GT(h.Position(), d.starts[0]);
        EXPECT_LT(h.Position(), d.starts[0] + 2000);
    } else {
        EXPECT_EQ(h.state.transportState, TransportState::Stopped);
        EXPECT_EQ(h.display.button(PlayerButton::Play), ButtonLook::Normal);
        EXPECT_EQ(h.display.button(PlayerButton::Stop), ButtonLook::Disabled);
        EXPECT_EQ(h.display.trackNo, "Tr.01");
        EXPECT_EQ(h.display.tray, TrayAnimation::Off);
    }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutRepeat, NormalLastTrack, ::testing::Bool());

TEST(Playback, OnceOnALengthsToEndDriveStopsAtTheEndOfTheTrack) {
    EngineHarness h;
    SimDisc d = EvenDisc(5, 30);
    d.lengthsToEnd = true;
    h.Insert(d);
    h.Tick();
    h.engine().NextClick();
    h.engine().NextClick();
    h.engine().PlayClick();
    // Once is entered in the middle of track 3: 10 s have been played, so the 20 s waited below
    // end exactly at the track's end.
    h.Wait(10000);
    h.engine().EnterMode(PlayMode::Once);
    EXPECT_EQ(h.display.modeCaption, "Once");
    EXPECT_EQ(h.display.button(PlayerButton::Next), ButtonLook::Disabled);

    // The device stops at the end of track 3 and stands there; the player
    // shows stopped on the tick after the position stood still.
    h.Wait(20000);
    // The end of track 3 is also the first position of track 4. The engine must still report track
    // 3 when it shows stopped.
    EXPECT_EQ(h.Position(), d.starts[3]);
    EXPECT_TRUE(h.Playing()); // the tick that saw it reach the end
    h.Wait(500);
    EXPECT_EQ(h.state.transportState, TransportState::Stopped);
    EXPECT_EQ(h.state.CurrentTrack, 3);
    EXPECT_EQ(h.Position(), d.starts[3]);
}

TEST(Playback, OnceWithRepeatPlaysTheTrackAgain) {
    EngineHarness h;
    const SimDisc d = EvenDisc(3, 10);
    h.Insert(d);
    h.Tick();
    h.engine().EnterMode(PlayMode::Once);
    h.engine().RepeatPress();
    h.engine().PlayClick();
    // 11 s on a 10 s track is one second into the second pass. Without the restart the position
    // would be 11000 and fail the limit of 2000 below.
    h.Wait(11000);
    EXPECT_TRUE(h.Playing());
    EXPECT_EQ(h.state.CurrentTrack, 1);
    EXPECT_LT(h.Position(), d.starts[0] + 2000);
}

TEST(Playback, PauseKeepsThePlaceAndPlayResumesThere) {
    EngineHarness h;
    const SimDisc d = EvenDisc(3, 60);
    h.Insert(d);
    h.Tick();
    h.engine().PlayClick();
    h.Wait(12000);
    h.engine().PauseClick();
    EXPECT_EQ(h.state.transportState, TransportState::Paused);
    // The offset counts from the start of the track, not of the disc.
    EXPECT_EQ(h.state.ResumeOffset, 12000);
    EXPECT_EQ(h.display.button(PlayerButton::Pause), ButtonLook::Now);
    EXPECT_EQ(h.display.tray, TrayAnimation::Paused);
    h.Wait(5000);
    EXPECT_EQ(h.Position(), d.starts[0] + 12000);
    // A second click on Pause resumes. The 5 s spent paused must not count, so one more second
    // gives 13000.
    h.engine().PauseClick();
    EXPECT_TRUE(h.Playing());
    EXPECT_EQ(h.display.button(PlayerButton::Pause), ButtonLook::Normal);
    h.Wait(1000);
    EXPECT_EQ(h.Position(), d.starts[0] + 13000);
}

TEST(Playback, StopShowsTheTrackAtItsStart) {
    EngineHarness h;
    const SimDisc d = EvenDisc(3, 60);
    h.Insert(d);
    h.Tick();
    h.engine().PlayClick();
    h.Wait(30000);
    h.engine().StopClick();
    EXPECT_EQ(h.state.transportState, TransportState::Stopped);
    EXPECT_EQ(h.drive.Mode(), DeviceMode::Stopped);
    // Stop drops the 30 s already played, unlike Pause, so the next play begins at the start of
    // the track.
    EXPECT_EQ(h.state.ResumeOffset, 0);
    EXPECT_EQ(h.display.markerLeft, 0);
    EXPECT_EQ(h.display.markerLook, MarkerLook::Resting);
}

TEST(Playback, RemovalWhilePlayingIsNoticedByThePlayingStep) {
    EngineHarness h;
    h.Insert(EvenDisc(3, 60));
    h.Tick();
    h.engine().PlayClick();
    h.Wait(5000);
    h.drive.RemoveDisc();
    // No button is clicked after the removal. The engine finds out by itself while time runs,
    // within half a second.
    h.Wait(500);
    EXPECT_EQ(h.state.discState, DiscState::NoDisc);
    EXPECT_EQ(h.display.trackNo, "Tr.--");
}
