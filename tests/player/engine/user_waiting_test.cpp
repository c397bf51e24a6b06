// SPDX-License-Identifier: GPL-3.0-or-later
// Ticks while a modal window waits for the user: play modes and the disc go
// on; messages and the server lookup wait until the user has answered.
#include "player/engine/engine_harness.h"

#include <gtest/gtest.h>

using namespace dm;
using namespace dmtest;

// Starts each case on a fresh EngineHarness with a simulated disc, raises userWaiting at a chosen
// moment and moves time on with Wait or a single Tick. The engine state, the fake display and the
// fake message box are read while the flag is up. Where work is held back, the flag is then
// lowered so that the following ticks show what was kept and what was dropped.
TEST(UserWaiting, IntroMovesOnToTheNextTrackUnderAModalWindow) {
    EngineHarness h;
    h.Insert(EvenDisc(3, 60));
    h.Tick();
    h.engine().EnterMode(PlayMode::Intro);
    h.engine().PlayClick();
    h.userWaiting = true;
    // Ordinary play would still be in track 1 after 20 seconds, so being on track 2 can only come
    // from the mode's own switch.
    h.Wait(20000);
    EXPECT_EQ(h.state.playMode, PlayMode::Intro);
    EXPECT_EQ(h.PlayingTrack(), 2);
    EXPECT_TRUE(h.Playing());
}

TEST(UserWaiting, ADiscTakenOutIsNoticedAndItsMessageWaits) {
    EngineHarness h;
    h.settings.option.ThumbTime = 0;
    h.settings.option.ThumbPos = 0;
    const SimDisc d = EvenDisc(4, 10);
    h.StoreAlbum(d);
    h.Insert(d);
    h.Tick();
    h.engine().EnterMode(PlayMode::Thumb);
    // The disc has to go while track 2 is being worked on, because the message checked below names
    // that track.
    ASSERT_TRUE(h.WaitFor([&] { return h.state.CurrentTrack == 2; }, 60000));
    h.Wait(1000);
    ASSERT_EQ(h.messages.messages.size(), 1u); // the question before recording

    h.userWaiting = true;
    h.drive.RemoveDisc();
    h.Wait(1000);
    EXPECT_EQ(h.state.discState, DiscState::NoDisc);
    EXPECT_EQ(FakePlayerDisplay::Utf8(h.display.timeText), "--：--");
    EXPECT_EQ(h.messages.messages.size(), 1u);

    // One tick without the flag delivers the kept message, which still names track 2 although the
    // disc is already gone.
    h.userWaiting = false;
    h.Tick();
    ASSERT_EQ(h.messages.messages.size(), 2u);
    EXPECT_EQ(h.messages.messages[1].line1, "2曲目のＳＯＵＮＤサムネイル作成を中断しました。");
    h.Tick();
    EXPECT_EQ(h.messages.messages.size(), 2u); // shown once
}

TEST(UserWaiting, TheServerLookupOfANewDiscWaitsForTheUser) {
    EngineHarness h;
    h.settings.option.DialUP = true;
    h.lookup.find = true;
    h.userWaiting = true;
    h.Insert(EvenDisc(3, 60));
    h.Tick();
    EXPECT_EQ(h.state.discState, DiscState::Present);
    EXPECT_EQ(h.display.albumTitle, " New CD");
    EXPECT_EQ(h.lookup.calls, 0);
    h.Wait(2000);
    EXPECT_EQ(h.lookup.calls, 0);

    h.userWaiting = false;
    h.Tick();
    EXPECT_EQ(h.lookup.calls, 1);
    // The lookup has to run with TimerBusy set, and the flag must be clear again once the tick has
    // returned.
    EXPECT_TRUE(h.lookup.timerBusyDuringCall);
    EXPECT_FALSE(h.state.TimerBusy);
    EXPECT_EQ(h.display.albumTitle, " From Server");
    EXPECT_TRUE(h.display.command(PlayerCommand::Modify));
    h.Wait(2000);
    EXPECT_EQ(h.lookup.calls, 1);
}

TEST(UserWaiting, AWaitingLookupIsDroppedWhenTheDiscGoes) {
    EngineHarness h;
    h.settings.option.DialUP = true;
    h.userWaiting = true;
    h.Insert(EvenDisc(3, 60));
    h.Tick();
    h.drive.RemoveDisc();
    // The removal must be noticed while the flag is still up; otherwise the lookup would still be
    // waiting when the flag drops.
    h.Wait(1000);
    ASSERT_EQ(h.state.discState, DiscState::NoDisc);
    h.userWaiting = false;
    h.Wait(1000);
    EXPECT_EQ(h.lookup.calls, 0);
}
