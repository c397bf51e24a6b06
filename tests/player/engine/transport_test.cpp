// SPDX-License-Identifier: GPL-3.0-or-later
// A user works the transport controls: Back/Step, Prev/Next, the marker,
// Repeat and the time panel.
#include "player/engine/engine_harness.h"

#include <gtest/gtest.h>

using namespace dm;
using namespace dmtest;
using U = FakePlayerDisplay;

// Works the transport controls against a simulated drive and checks where play stands or will
// start. Step, Back and the marker stop the device when pressed, shift an offset within the track,
// and on release start play there again if it was running. The bar timer is off for as long as the
// button is held, so it cannot move the marker meanwhile. Prev, Next, Repeat, the time panel and
// the row double click follow. One step is one second, and the timer gets faster the longer the
// button is held.
TEST(Transport, HoldingStepForTwoSecondsMovesTwentySixSeconds) {
    EngineHarness h;
    h.Insert(EvenDisc(2, 180));
    h.Tick();
    h.engine().StepPress();
    EXPECT_EQ(h.timers.stepInterval, 300);
    EXPECT_FALSE(h.timers.barEnabled);
    EXPECT_EQ(h.display.button(PlayerButton::Step), ButtonLook::On);

    std::vector<int> intervals{h.timers.stepInterval};
    int64_t now = 0;
    // Fires the timer by hand for as long as its next tick still falls within the 2 s. The
    // interval is read afresh each time because every step may shorten it.
    while (now + h.timers.stepInterval <= 2000) {
        now += h.timers.stepInterval;
        h.engine().StepTimerTick();
        intervals.push_back(h.timers.stepInterval);
    }
    EXPECT_EQ(std::vector<int>(intervals.begin(), intervals.begin() + 7),
              (std::vector<int>{300, 250, 200, 150, 100, 50, 50}));
    // Steps fall at 300, 550, 750, 900 and 1000 ms, then every 50 ms up to 2000, which makes 5 +
    // 20 = 25 steps of one second.
    EXPECT_EQ(h.state.ResumeOffset, 25000);
    h.engine().BackStepRelease();

    // The release adds one more step, so even a short tap moves by a second.
    EXPECT_EQ(h.state.ResumeOffset, 26000);
    EXPECT_EQ(h.timers.stepInterval, 0);
    EXPECT_TRUE(h.timers.barEnabled);
    EXPECT_EQ(h.display.button(PlayerButton::Step), ButtonLook::Normal);
    EXPECT_EQ(h.state.transportState, TransportState::Stopped);
    // Play starts where the steps left off.
    h.engine().PlayClick();
    EXPECT_EQ(h.Position(), h.Start(1) + 26000);
}

TEST(Transport, StepWhilePlayingResumesFromTheNewPlace) {
    EngineHarness h;
    h.Insert(EvenDisc(2, 180));
    h.Tick();
    h.engine().PlayClick();
    h.Wait(10000);
    h.engine().StepPress();
    EXPECT_EQ(h.drive.Mode(), DeviceMode::Stopped);
    // The press stops the device and keeps the place reached, so that steps count from there.
    EXPECT_EQ(h.state.ResumeOffset, 10000);
    h.HoldStepTimer(1000); // steps at 0.30, 0.55, 0.75, 0.90, 1.00
    h.engine().BackStepRelease();
    EXPECT_TRUE(h.Playing());
    // 10 s played, five steps from the timer and one from the release: 16 s.
    EXPECT_EQ(h.Position(), h.Start(1) + 16000);
    h.Wait(500);
    EXPECT_EQ(h.Position(), h.Start(1) + 16500);
}

TEST(Transport, BackStopsAtTheStartAndStepAtTheEndOfTheTrack) {
    EngineHarness h;
    SimDisc d = EvenDisc(3, 5);
    d.lengthsToEnd = true; // Step's limit is the corrected length
    h.Insert(d);
    h.Tick();
    h.engine().BackPress();
    h.HoldStepTimer(1000);
    h.engine().BackStepRelease();
    // Back from the very start stays at 0 and does not run into negative offsets.
    EXPECT_EQ(h.state.ResumeOffset, 0);
    h.engine().StepPress();
    // 2 s of holding would be 26 steps, but the track has only 5 s, so the offset stops at 5000.
    h.HoldStepTimer(2000);
    h.engine().BackStepRelease();
    EXPECT_EQ(h.state.ResumeOffset, 5000);
}

TEST(Transport, StepInPointModeStopsAtTheOutMark) {
    EngineHarness h;
    h.Insert(EvenDisc(2, 120));
    h.Tick();
    // While stopped, In and Out take their place from the resume offset, so the test sets it
    // directly instead of playing up to each mark.
    h.state.ResumeOffset = 10000;
    h.engine().InClick();
    h.state.ResumeOffset = 14000;
    h.engine().OutClick();
    h.engine().EnterMode(PlayMode::Point);
    h.engine().PlayClick();
    h.engine().StepPress();
    h.HoldStepTimer(2000);
    h.engine().BackStepRelease();
    // From 10 s, 26 steps would reach 36 s. In Point mode the limit is the Out mark at 14 s, not
    // the end of the track.
    EXPECT_EQ(h.Position(), h.Start(1) + 14000);
    h.engine().BackPress();
    h.HoldStepTimer(2000);
    h.engine().BackStepRelease();
    // Back is held by the In mark at 10 s in the same way, not by the start of the track.
    EXPECT_EQ(h.Position(), h.Start(1) + 10000);
}

TEST(Transport, DiscTakenOutWhileSteppingEndsTheSteps) {
    EngineHarness h;
    h.Insert(EvenDisc(2, 60));
    h.Tick();
    h.engine().StepPress();
    h.drive.RemoveDisc();
    // The timer step itself finds the disc gone. It has to switch its own timer off and the bar
    // timer on again, as the release that follows does nothing more.
    h.engine().StepTimerTick();
    EXPECT_EQ(h.timers.stepInterval, 0);
    EXPECT_TRUE(h.timers.barEnabled);
    EXPECT_EQ(h.state.discState, DiscState::NoDisc);
    h.engine().BackStepRelease(); // nothing left to do
    EXPECT_EQ(h.state.discState, DiscState::NoDisc);
}

TEST(Transport, PrevAtTheStartOfTrackOneDoesNothingLaterItRestarts) {
    EngineHarness h;
    h.Insert(EvenDisc(3, 60));
    h.Tick();
    h.engine().PlayClick();
    // Only the clock moves here and no tick runs, so the marker has not been redrawn. Prev goes by
    // the marker, not by the 300 ms already played.
    h.clock.Advance(300);
    h.engine().PrevClick(); // marker still at the left end
    EXPECT_EQ(h.Position(), h.Start(1) + 300);
    EXPECT_TRUE(h.Playing());

    // Wait lets the engine tick, so the marker leaves the left end and Prev now restarts the
    // track.
    h.Wait(5000);
    ASSERT_GT(h.display.markerLeft, 0);
    h.engine().PrevClick();
    EXPECT_EQ(h.Position(), h.Start(1));
    EXPECT_EQ(h.state.CurrentTrack, 1);
    EXPECT_TRUE(h.Playing());
}

TEST(Transport, PrevAtTheStartOfALaterTrackGoesBackAndNextGoesOn) {
    EngineHarness h;
    h.Insert(EvenDisc(3, 60));
    h.Tick();
    h.engine().NextClick();
    EXPECT_EQ(h.state.CurrentTrack, 2);
    EXPECT_EQ(h.display.trackNo, "Tr.02");
    h.engine().PlayClick();
    // Play has just begun, so the marker is at the left end and Prev goes to the track before,
    // still playing.
    h.engine().PrevClick();
    EXPECT_EQ(h.state.CurrentTrack, 1);
    EXPECT_EQ(h.Position(), h.Start(1));
    h.engine().NextClick();
    h.engine().NextClick();
    // Next on the last row stays there and does not wrap round to track 1.
    h.engine().NextClick(); // already the last row
    EXPECT_EQ(h.state.CurrentTrack, 3);
    EXPECT_EQ(h.Position(), h.Start(3));
}

TEST(Transport, DraggingTheMarkerToTheEnd) {
    // Stopped: the drag sets where play will start.
    {
        EngineHarness h;
        // The marker's path is 171 units long, so with a track of 171 s one unit is one second and
        // the numbers can be read directly.
        h.Insert(SimDisc::FromLengths({171000, 60000}));
        h.Tick();
        h.engine().MarkerPress();
        // A move adds its value less 4 to the marker: 100 gives 96, then 96 + 79 - 4 = 171. The
        // third would give 177 and is dropped whole, not cut to 171.
        h.engine().MarkerMove(100); // 96
        h.engine().MarkerMove(79); // 171
        h.engine().MarkerMove(10); // would pass 171: ignored
        EXPECT_EQ(h.display.markerLeft, 171);
        h.engine().MarkerRelease();
        EXPECT_EQ(h.state.ResumeOffset, 171000);
        EXPECT_EQ(h.display.markerLook, MarkerLook::Resting);
    }
    // Playing: play goes on from the dropped place to the same end.
    {
        EngineHarness h;
        const SimDisc d = SimDisc::FromLengths({171000, 60000});
        h.Insert(d);
        h.Tick();
        h.engine().PlayClick();
        h.Wait(2000);
        h.engine().MarkerPress();
        EXPECT_FALSE(h.timers.barEnabled);
        EXPECT_EQ(h.drive.Mode(), DeviceMode::Stopped);
        const int left = h.display.markerLeft;
        // The 4 makes up for what each move takes off, so the marker lands exactly on 171 wherever
        // it stood before.
        h.engine().MarkerMove(171 - left + 4);
        h.engine().MarkerRelease();
        EXPECT_TRUE(h.timers.barEnabled);
        EXPECT_EQ(h.Position(), d.starts[0] + 171000);
        // The drop point is the very end of track 1, so play runs on into track 2 without
        // stopping.
        h.Wait(1000);
        EXPECT_EQ(h.state.CurrentTrack, 2);
        EXPECT_TRUE(h.Playing());
    }
}

TEST(Transport, MarkerDoesNotMoveInIntro) {
    EngineHarness h;
    h.Insert(EvenDisc(2, 100));
    h.Tick();
    h.engine().EnterMode(PlayMode::Intro);
    h.engine().MarkerPress();
    // In another mode this would put the marker at 56. In Intro neither the marker nor the offset
    // may change.
    h.engine().MarkerMove(60);
    h.engine().MarkerRelease();
    EXPECT_EQ(h.state.ResumeOffset, 0);
    EXPECT_EQ(h.state.markerLeft, 0);
}

TEST(Transport, RepeatIsSetOnPressAndClearedOnReleaseOfTheSetButton) {
    EngineHarness h;
    h.Insert(EvenDisc(2, 100));
    h.Tick();
    h.engine().RepeatPress();
    EXPECT_TRUE(h.state.RepeatOn);
    // The release after the press that set Repeat must not clear it. Only a press on a button
    // already set arms the clearing, which then happens on release.
    h.engine().RepeatRelease();
    EXPECT_TRUE(h.state.RepeatOn);
    EXPECT_EQ(h.display.button(PlayerButton::Repeat), ButtonLook::On);
    h.engine().RepeatPress();
    EXPECT_TRUE(h.state.RepeatOn);
    h.engine().RepeatRelease();
    EXPECT_FALSE(h.state.RepeatOn);
    EXPECT_EQ(h.display.button(PlayerButton::Repeat), ButtonLook::Normal);
}

TEST(Transport, TimePanelCyclesBothWays) {
    EngineHarness h;
    h.Insert(EvenDisc(3, 100));
    h.Tick();
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        h.engine().TimePanelClick(true);
        seen.push_back(h.state.TimeMode);
    }
    // Five modes in a ring, starting from 1: forward goes from 5 to 1, and backward from 1 to 5.
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 5, 1}));
    EXPECT_EQ(U::Utf8(h.display.timeHint), "総時間");
    seen.clear();
    for (int i = 0; i < 5; ++i) {
        h.engine().TimePanelClick(false);
        seen.push_back(h.state.TimeMode);
    }
    EXPECT_EQ(seen, (std::vector<int>{5, 4, 3, 2, 1}));
}

TEST(Transport, TimeModesWhilePlaying) {
    EngineHarness h;
    h.Insert(EvenDisc(3, 100));
    h.Tick();
    h.engine().PlayClick();
    h.Wait(30000);
    // Three tracks of 100 s with 30 s played: disc total 300 s, disc rest 270 s, track length 100
    // s, track rest 70 s, track time played 30 s.
    const char* want[] = {"05：00", "04：30", "01：40", "01：10", "00：30"};
    for (int m = 1; m <= 5; ++m) {
        // Sets the mode before the wanted one, so that the click lands on m and redraws the text.
        // For m = 1 that is 5, because the ring wraps.
        h.state.TimeMode = m == 1 ? 5 : m - 1;
        h.engine().TimePanelClick(true);
        EXPECT_EQ(U::Utf8(h.display.timeText), want[m - 1]) << m;
    }
}

TEST(Transport, RestTimeInProgramModeCountsTheProgramRows) {
    EngineHarness h;
    const SimDisc d = SimDisc::FromLengths({100000, 40000, 50000});
    const std::string base = h.StoreAlbum(d);
    std::string block(100, '\0');
    // A playlist of three rows: track 1, then track 3 twice. Track 2 is left out and has another
    // length, so the disc's own rest, 90 + 40 + 50 = 180 s or 03：00, cannot be mistaken for the
    // right answer.
    block[0] = 3;
    block[1] = 1;
    block[2] = 3;
    block[3] = 3;
    WriteBytes(h.settings.CollectionFolder + base + ".DPG", block);
    h.Insert(d);
    h.Tick();
    h.engine().EnterMode(PlayMode::Program);
    h.state.TimeMode = 2;
    h.engine().PlayClick();
    h.Wait(10000);
    // 90 s left of track 1, then two rows of track 3 (50 s each); not the disc's rest.
    EXPECT_EQ(U::Utf8(h.display.timeText), "03：10");
}

TEST(Transport, DoubleClickPlaysARowWhenStopped) {
    EngineHarness h;
    h.Insert(EvenDisc(4, 60));
    h.Tick();
    // No Play click is needed: the double click picks the row and starts it, and the Play button
    // must show that.
    h.engine().ListDoubleClick(3);
    EXPECT_TRUE(h.Playing());
    EXPECT_EQ(h.Position(), h.Start(3));
    EXPECT_EQ(h.display.button(PlayerButton::Play), ButtonLook::Now);
}
