// SPDX-License-Identifier: GPL-3.0-or-later
// A user switches play modes and listens to what each one plays.
#include "player/engine/engine_harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace dm;
using namespace dmtest;

namespace {

// Plays simulated discs in the different modes and compares what was heard with what each mode
// promises. The scenarios insert a disc, tick once to identify it, switch the mode and then move
// time with Wait or PlayToTheEnd; the last test checks the computed ranges without an engine. This
// helper writes the playlist of a stored album: the count in byte 0, then one track per byte. The
// block has 100 bytes, so at most 99 entries fit, and it must be written after StoreAlbum, which
// supplies the base name, and before the tick that reads it.
void WriteProgram(EngineHarness& h, const std::string& base, std::vector<uint8_t> entries) {
    std::string block(100, '\0');
    block[0] = char(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        block[1 + i] = char(entries[i]);
    WriteBytes(h.settings.CollectionFolder + base + ".DPG", block);
}

} // namespace

TEST(PlayModes, IntroPlaysAShortTrackWholeAndTheFirst15SecondsOfALongOne) {
    EngineHarness h;
    const SimDisc d = SimDisc::FromLengths({10000, 180000, 60000});
    h.Insert(d);
    h.Tick();
    // Repeat is switched on first so that the test can see Intro switch it off; with it on, the
    // disc would start over instead of stopping after track 3.
    h.engine().RepeatPress();
    h.engine().EnterMode(PlayMode::Intro);
    EXPECT_FALSE(h.state.RepeatOn);
    EXPECT_EQ(h.display.button(PlayerButton::Prev), ButtonLook::Disabled);
    EXPECT_EQ(h.display.button(PlayerButton::In), ButtonLook::Disabled);
    EXPECT_TRUE(h.display.indicator(PlayMode::Intro));

    h.engine().PlayClick();
    const Trace trace = PlayToTheEnd(h);
    EXPECT_EQ(trace.order, (std::vector<int>{1, 2, 3}));
    // Track 1 lasts 10000 ms, less than the 15000 ms limit, so it is heard up to the start of
    // track 2. The longer tracks are cut 15000 ms after their own start.
    EXPECT_EQ(trace.furthest.at(1), d.starts[1]); // all 10 seconds
    EXPECT_EQ(trace.furthest.at(2), d.starts[1] + 15000); // 0:00 to 0:15
    EXPECT_EQ(trace.furthest.at(3), d.starts[2] + 15000);
    EXPECT_EQ(h.state.transportState, TransportState::Stopped);
    EXPECT_EQ(h.state.CurrentTrack, 1);
}

TEST(PlayModes, PointRepeatsBetweenOneMinuteAndOneTwentyOfTrackFour) {
    EngineHarness h;
    const SimDisc d = EvenDisc(5, 180);
    h.StoreAlbum(d);
    h.Insert(d);
    h.Tick();
    EXPECT_FALSE(h.display.available(PlayMode::Point));
    h.engine().EnterMode(PlayMode::Point); // not offered without an Out mark
    EXPECT_EQ(h.state.playMode, PlayMode::Normal);

    // Sets the marks by playing: 60000 ms into track 4 for In and 20000 ms later for Out. Times
    // are exact because the clock moves only through Wait.
    h.engine().ListClick(4);
    h.engine().PlayClick();
    h.Wait(60000);
    h.engine().InClick();
    h.Wait(20000);
    h.engine().OutClick();
    const int32_t s4 = d.starts[3];
    ASSERT_EQ(h.state.InTrack, 4);
    ASSERT_EQ(h.state.InPosition, s4 + 60000);
    ASSERT_EQ(h.state.OutPosition, s4 + 80000);
    EXPECT_TRUE(h.display.available(PlayMode::Point));
    EXPECT_EQ(h.display.button(PlayerButton::Out), ButtonLook::On);

    h.engine().EnterMode(PlayMode::Point);
    EXPECT_TRUE(h.state.RepeatOn);
    EXPECT_EQ(h.display.modeCaption, "Point");
    EXPECT_EQ(h.display.button(PlayerButton::Next), ButtonLook::Disabled);
    // Entering the mode jumps back to In. Playback was at 80000 ms, and half a second later it
    // stands at 60500.
    h.Wait(500);
    EXPECT_EQ(h.Position(), s4 + 60500);

    // The 500 ms above and these 19500 make up the 20000 ms between the marks, so the drive has
    // just reached Out.
    h.Wait(19500);
    EXPECT_EQ(h.Position(), s4 + 80000); // stopped at the Out mark
    h.Wait(500); // stood still for a tick: again from In
    EXPECT_TRUE(h.Playing());
    EXPECT_EQ(h.state.CurrentTrack, 4);
    h.Wait(1000);
    EXPECT_EQ(h.Position(), s4 + 61000);

    // Clearing the Out mark leaves Point mode.
    h.engine().OutClick();
    EXPECT_EQ(h.state.playMode, PlayMode::Normal);
    EXPECT_FALSE(h.state.RepeatOn);
    EXPECT_FALSE(h.display.available(PlayMode::Point));
}

TEST(PlayModes, OutMarkOnAnotherTrackOrBeforeInIsIgnored) {
    struct Case {
        const char* name;
        int outRow;
        int32_t outOffset;
    };
    // In lies 20000 ms into track 2. An Out mark counts only on the same track and strictly later,
    // so the equal position is refused as well. A refused mark leaves the values for not set:
    // track 0 and position -1.
    for (const Case c : {Case{"other track", 3, 50000}, Case{"before In", 2, 10000}, Case{"at In", 2, 20000}}) {
        EngineHarness h;
        h.Insert(EvenDisc(4, 120));
        h.Tick();
        h.engine().ListClick(2);
        // While the player is stopped, ResumeOffset stands for the position within the track, so a
        // test can place a mark without playing. It is set after ListClick, right before the click
        // that reads it.
        h.state.ResumeOffset = 20000;
        h.engine().InClick();
        h.engine().ListClick(c.outRow);
        h.state.ResumeOffset = c.outOffset;
        h.engine().OutClick();
        EXPECT_EQ(h.state.OutTrack, 0) << c.name;
        EXPECT_EQ(h.state.OutPosition, -1) << c.name;
        EXPECT_EQ(h.display.button(PlayerButton::Out), ButtonLook::Normal) << c.name;
    }
}

// An Out mark has no meaning without In, so the second click on In removes both, and the Out
// button is disabled until In is set again.
TEST(PlayModes, ClearingInClearsOutToo) {
    EngineHarness h;
    h.Insert(EvenDisc(2, 120));
    h.Tick();
    h.state.ResumeOffset = 1000;
    h.engine().InClick();
    h.state.ResumeOffset = 9000;
    h.engine().OutClick();
    ASSERT_TRUE(h.state.HasOutMark());
    h.engine().InClick();
    EXPECT_EQ(h.state.InTrack, 0);
    EXPECT_FALSE(h.state.HasOutMark());
    EXPECT_EQ(h.display.button(PlayerButton::In), ButtonLook::Normal);
    EXPECT_EQ(h.display.button(PlayerButton::Out), ButtonLook::Disabled);
    EXPECT_EQ(h.display.lit(), 0);
}

TEST(PlayModes, RandomPlaysEveryTrackExactlyOnce) {
    EngineHarness h;
    const SimDisc d = EvenDisc(8, 10);
    h.Insert(d);
    h.Tick();
    h.engine().EnterMode(PlayMode::Random);
    // The list shown is taken down before playing. Sorted, it must give 1 to 8, which rules out
    // gaps and repeats; unsorted, it must equal the order heard.
    std::vector<int> listed;
    for (const PlayRow& r : h.display.rows)
        listed.push_back(r.track);
    std::vector<int> sorted = listed;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(h.display.button(PlayerButton::In), ButtonLook::Disabled);

    h.engine().PlayClick();
    const Trace trace = PlayToTheEnd(h);
    EXPECT_EQ(trace.order, listed);
    for (int t = 1; t <= 8; ++t)
        EXPECT_EQ(trace.furthest.at(t), d.TrackEnd(t)) << t;
    EXPECT_EQ(h.state.transportState, TransportState::Stopped);
}

// With one track there is no other order to shuffle into. The track ends after 10000 ms, so after
// 11000 it must be playing again, less than 2 seconds from its start.
TEST(PlayModes, RandomOnOneTrackWithRepeatPlaysItAgain) {
    EngineHarness h;
    const SimDisc d = EvenDisc(1, 10);
    h.Insert(d);
    h.Tick();
    h.engine().EnterMode(PlayMode::Random);
    h.engine().RepeatPress();
    h.engine().PlayClick();
    h.Wait(11000);
    EXPECT_TRUE(h.Playing());
    EXPECT_EQ(h.display.rows.size(), 1u);
    EXPECT_LT(h.Position(), d.starts[0] + 2000);
}

TEST(PlayModes, LeavingRandomKeepsTheTrackAndRestoresDiscOrder) {
    EngineHarness h;
    const SimDisc d = EvenDisc(9, 60);
    h.Insert(d);
    h.Tick();
    // The seed makes the order the same on each run. It has to be set before the mode is entered,
    // because that is when the rows are shuffled.
    h.engine().SeedShuffle(7);
    h.engine().EnterMode(PlayMode::Random);
    h.engine().PlayClick();
    // Looks for the row that holds track 7, so the test does not depend on the order the seed
    // produces.
    int row7 = 0;
    for (int r = 1; r <= h.state.RowCount(); ++r)
        if (h.state.TrackOfRow(r) == 7)
            row7 = r;
    h.engine().ListClick(row7);
    h.Wait(5000);
    ASSERT_EQ(h.PlayingTrack(), 7);

    // Clicking the indicator of the active mode leaves it. CurrentTrack then changes its meaning
    // from a row of the shuffled list to a row in disc order, which is why it must read 7 for the
    // same track.
    h.engine().ModeIndicatorClick(PlayMode::Random);
    EXPECT_EQ(h.state.playMode, PlayMode::Normal);
    EXPECT_EQ(h.display.modeCaption, "Normal");
    EXPECT_EQ(h.state.CurrentTrack, 7);
    EXPECT_EQ(h.display.selectedRow, 7);
    for (int r = 1; r <= 9; ++r)
        EXPECT_EQ(h.display.rows[std::size_t(r - 1)].track, r);
    EXPECT_EQ(h.display.button(PlayerButton::In), ButtonLook::Normal);
    // Play goes on through the end of track 7 into track 8.
    h.Wait(56000);
    EXPECT_EQ(h.state.CurrentTrack, 8);
    EXPECT_TRUE(h.Playing());
}

TEST(PlayModes, ProgramPlaysItsEntriesRepeatsIncluded) {
    EngineHarness h;
    const SimDisc d = EvenDisc(4, 10);
    const std::string base = h.StoreAlbum(d);
    WriteProgram(h, base, {3, 1, 3, 9}); // 9 is no track of this disc
    h.Insert(d);
    h.Tick();
    EXPECT_TRUE(h.display.available(PlayMode::Program));
    h.engine().EnterMode(PlayMode::Program);
    // Entry 9 is dropped when the list is built, while the second 3 stays. Three tracks of 10
    // seconds give the total of 00:30 below.
    ASSERT_EQ(h.display.rows.size(), 3u);
    EXPECT_EQ(h.display.rows[0].track, 3);
    EXPECT_EQ(h.display.rows[1].track, 1);
    EXPECT_EQ(h.display.rows[2].track, 3);
    EXPECT_EQ(h.display.rows[0].text.title, "Track 3");
    EXPECT_EQ(FakePlayerDisplay::Utf8(h.display.timeText), "00：30"); // the program's total

    h.engine().PlayClick();
    const Trace trace = PlayToTheEnd(h);
    EXPECT_EQ(trace.order, (std::vector<int>{3, 1, 3}));
    EXPECT_EQ(h.state.transportState, TransportState::Stopped);
    // CurrentTrack counts rows of the program, so 1 means its first entry, which is track 3 of the
    // disc.
    EXPECT_EQ(h.state.CurrentTrack, 1);
}

TEST(PlayModes, ProgramWithRepeatStartsOverAndLeavingRestoresDiscOrder) {
    EngineHarness h;
    const SimDisc d = EvenDisc(4, 10);
    const std::string base = h.StoreAlbum(d);
    WriteProgram(h, base, {2, 4});
    h.Insert(d);
    h.Tick();
    h.engine().EnterMode(PlayMode::Program);
    h.engine().RepeatPress();
    h.engine().PlayClick();
    // One pass takes 20000 ms, so after 21000 the first entry is playing for the second time.
    h.Wait(21000);
    EXPECT_TRUE(h.Playing());
    EXPECT_EQ(h.state.CurrentTrack, 1);
    EXPECT_EQ(h.PlayingTrack(), 2);
    // At 32000 ms the second pass has moved on to its second entry, track 4. Leaving the mode then
    // turns row 2 of the program into row 4 of the disc.
    h.Wait(11000);
    EXPECT_EQ(h.PlayingTrack(), 4);
    h.engine().ModeIndicatorClick(PlayMode::Program);
    EXPECT_EQ(h.state.CurrentTrack, 4);
    EXPECT_EQ(h.display.rows.size(), 4u);
    EXPECT_EQ(h.display.selectedRow, 4);
}

TEST(PlayModes, ProgramIsNotOfferedWithoutAPlaylist) {
    EngineHarness h;
    h.StoreAlbum(EvenDisc(4, 10));
    h.Insert(EvenDisc(4, 10));
    h.Tick();
    EXPECT_FALSE(h.display.available(PlayMode::Program));
    h.engine().EnterMode(PlayMode::Program);
    EXPECT_EQ(h.state.playMode, PlayMode::Normal);
}

TEST(PlayModes, ClickingAnotherRowLeavesIntro) {
    EngineHarness h;
    h.Insert(EvenDisc(4, 60));
    h.Tick();
    h.engine().EnterMode(PlayMode::Intro);
    h.engine().PlayClick();
    h.Wait(2000);
    h.engine().ListClick(3);
    EXPECT_EQ(h.state.playMode, PlayMode::Normal);
    EXPECT_EQ(h.display.button(PlayerButton::Prev), ButtonLook::Normal);
    EXPECT_EQ(h.PlayingTrack(), 3);
    // 30000 ms stay inside the track of 60 seconds, yet go well past the point where Intro would
    // have moved on.
    h.Wait(30000);
    EXPECT_EQ(h.PlayingTrack(), 3); // no longer cut at 15 seconds
}

TEST(PlayModes, ComputedRanges) {
    PlayerState s;
    s.toc.discLength = 400000;
    s.toc.starts = {2000, 12000, 192000};
    s.toc.lengths = {10000, 180000, 210000};
    s.LeadOutPosition = 402000;
    // The rows are out of disc order on purpose. Random and Program find their track through them,
    // so row 1 means track 3, while Normal, Once, Intro and Thumb are expected to give the track
    // with the number of CurrentTrack.
    s.rows = {PlayRow{3}, PlayRow{1}, PlayRow{2}};
    struct Case {
        PlayMode mode;
        int current;
        int32_t resume;
        int thumbTime, thumbPos;
        PlayRange want;
    };
    // Normal runs on to the lead-out at 402000, while Once ends with the track. The resume offset
    // moves the start alone: in the Thumb case with 4000 the range begins at 16000 but still ends
    // at 32000, 20 seconds after the track's start. A ThumbTime of 9 gives that same 20-second
    // end.
    const Case cases[] = {
        {PlayMode::Normal, 2, 5000, 0, 0, {2, 17000, 402000}},
        {PlayMode::Once, 2, 0, 0, 0, {2, 12000, 192000}},
        {PlayMode::Random, 1, 0, 0, 0, {3, 192000, 402000}},
        {PlayMode::Program, 2, 1000, 0, 0, {1, 3000, 12000}},
        {PlayMode::Intro, 1, 0, 0, 0, {1, 2000, 12000}},
        {PlayMode::Intro, 2, 0, 0, 0, {2, 12000, 27000}},
        {PlayMode::Thumb, 2, 0, 0, 1, {2, 12000 + 54000, 12000 + 59000}},
        {PlayMode::Thumb, 2, 4000, 3, 0, {2, 16000, 12000 + 20000}},
        {PlayMode::Thumb, 2, 0, 9, 0, {2, 12000, 12000 + 20000}}, // ThumbTime out of range
    };
    for (const Case& c : cases) {
        s.playMode = c.mode;
        s.CurrentTrack = c.current;
        s.ResumeOffset = c.resume;
        const PlayRange r = ComputePlayRange(s, c.thumbTime, c.thumbPos);
        EXPECT_EQ(r.track, c.want.track) << PlayModeCaption(c.mode) << c.current;
        EXPECT_EQ(r.from, c.want.from) << PlayModeCaption(c.mode) << c.current;
        EXPECT_EQ(r.to, c.want.to) << PlayModeCaption(c.mode) << c.current;
    }
    // Point clamps to the marks.
    s.playMode = PlayMode::Point;
    s.CurrentTrack = 2;
    s.ResumeOffset = 0;
    s.InTrack = s.OutTrack = 2;
    s.InPosition = 72000;
    s.OutPosition = 92000;
    // The track starts at 12000, but the range must begin at the In mark at 72000 and end at Out
    // at 92000 instead of the track's end at 192000.
    const PlayRange p = ComputePlayRange(s, 0, 0);
    EXPECT_EQ(p.from, 72000);
    EXPECT_EQ(p.to, 92000);
}
