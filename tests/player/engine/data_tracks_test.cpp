// SPDX-License-Identifier: GPL-3.0-or-later
// A user plays discs that hold data besides music (enhanced CDs, data-only
// discs) and a drive whose reads fall behind.
#include "engine_harness.h"

#include "core/file_io.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace dm;
using namespace dmtest;

namespace {

// In milliseconds: three songs of 20000 after the 2000 before the first track.
constexpr int32_t kAudioEnd = 62000;

// An enhanced CD as a drive reports it: three 20 s songs, then the data
// session 152 s further on (the audio session's lead-out, the data
// session's lead-in and pre-gap). With session information the drive says
// where the audio ends; without it the data track's start is all there is.
SimDisc EnhancedDisc(bool sessionInfo) {
    SimDisc d = SimDisc::FromLengths({20000, 20000, 20000 + 152000, 30000});
    d.dataTracks = {4};
    if (sessionInfo)
        d.sessionAudioEnd = kAudioEnd;
    return d;
}

// Zero stands for no session information. The data track's start, index 3 for track 4, then takes
// its place, and the gap is played as part of song 3.
int32_t AudioEndOf(const SimDisc& d) { return d.sessionAudioEnd ? d.sessionAudioEnd : d.starts[3]; }

void WriteProgram(EngineHarness& h, const std::string& base, std::vector<uint8_t> entries) {
    std::string block(100, '\0');
    block[0] = char(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        block[1 + i] = char(entries[i]);
    WriteBytes(h.settings.CollectionFolder + base + ".DPG", block);
}

// The state the player returns to when a disc has run out: back on the first track, with the
// button and tray pictures at rest.
void ExpectStoppedAtTheStart(EngineHarness& h) {
    EXPECT_EQ(h.state.transportState, TransportState::Stopped);
    EXPECT_EQ(h.state.CurrentTrack, 1);
    EXPECT_EQ(h.display.button(PlayerButton::Play), ButtonLook::Normal);
    EXPECT_EQ(h.display.tray, TrayAnimation::Off);
}

// The parameter says whether the drive reports session information.
class EnhancedDiscNormal : public ::testing::TestWithParam<bool> {};

} // namespace

TEST_P(EnhancedDiscNormal, PlaysTheSongsAndStopsAtTheEndOfAudio) {
    EngineHarness h;
    const SimDisc d = EnhancedDisc(GetParam());
    h.Insert(d);
    // Insert alone puts the disc in the drive; the engine takes notice of it at a tick.
    h.Tick();
    ASSERT_EQ(h.display.rows.size(), 4u); // the data row is shown
    EXPECT_EQ(h.state.AudioEnd(), AudioEndOf(d));
    h.engine().PlayClick();
    const Trace trace = PlayToTheEnd(h, 600'000);
    EXPECT_EQ(trace.order, (std::vector<int>{1, 2, 3}));
    // Equality, not an upper limit: stopping early would lose the end of the last song just as
    // running on would play data.
    EXPECT_EQ(trace.highest, AudioEndOf(d));
    ExpectStoppedAtTheStart(h);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutSessionInformation, EnhancedDiscNormal, ::testing::Bool());

TEST(DataTracks, NormalRepeatGoesRoundTheSongsOnly) {
    EngineHarness h;
    h.Insert(EnhancedDisc(true));
    h.Tick();
    h.engine().RepeatPress();
    h.engine().RepeatRelease();
    h.engine().PlayClick();
    // The songs last 60000, so after 61000 a repeating player is about a second into track 1
    // again. One that went on to the gap or the data row would be elsewhere.
    h.Wait(61000);
    EXPECT_TRUE(h.Playing());
    EXPECT_EQ(h.state.CurrentTrack, 1);
    EXPECT_LT(h.Position(), h.Start(1) + 2000);
}

TEST(DataTracks, EveryModeEndsAtTheEndOfAudioAndNeverPlaysTheDataRow) {
    struct Case {
        PlayMode mode;
        std::vector<int> order; // empty: any order of the three songs
        int fromTrack; // row made current before the mode starts
    };
    const Case cases[] = {
        {PlayMode::Intro, {1, 2, 3}, 1}, {PlayMode::Random, {}, 1},       {PlayMode::Program, {2, 3}, 1},
        {PlayMode::Once, {3}, 3},        {PlayMode::Thumb, {1, 2, 3}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(PlayModeCaption(c.mode));
        EngineHarness h;
        const SimDisc d = EnhancedDisc(true);
        const std::string base = h.StoreAlbum(d);
        WriteProgram(h, base, {4, 2, 4, 3});
        h.Insert(d);
        h.Tick();
        while (h.state.CurrentTrack < c.fromTrack)
            h.engine().NextClick();
        if (c.mode != PlayMode::Thumb)
            h.engine().PlayClick();
        h.engine().EnterMode(c.mode);
        ASSERT_EQ(h.state.playMode, c.mode);
        const Trace trace = PlayToTheEnd(h, 600'000);
        EXPECT_FALSE(h.Playing());
        EXPECT_LE(trace.highest, kAudioEnd);
        EXPECT_EQ(std::count(trace.order.begin(), trace.order.end(), 4), 0);
        if (!c.order.empty()) {
            EXPECT_EQ(trace.order, c.order);
        } else {
            EXPECT_EQ(trace.order.size(), 3u);
        }
        if (c.mode == PlayMode::Thumb) {
            EXPECT_EQ(h.wave.saved, (std::vector<std::string>{"01", "02", "03"}));
            EXPECT_FALSE(FileExists(h.settings.RecordFolder + base + "/04.WAV"));
            EXPECT_EQ(h.wave.recordings, 3);
        }
    }
}

TEST(DataTracks, AClickOrNextOntoTheDataRowEndsAsTheDiscsEndDoes) {
    for (const bool next : {false, true}) {
        for (const bool repeat : {false, true}) {
            SCOPED_TRACE(std::string(next ? "Next" : "click") + (repeat ? " with Repeat" : ""));
            EngineHarness h;
            h.Insert(EnhancedDisc(true));
            h.Tick();
            h.engine().NextClick();
            h.engine().NextClick();
            if (repeat) {
                h.engine().RepeatPress();
                h.engine().RepeatRelease();
            }
            h.engine().PlayClick();
            h.Wait(3000);
            ASSERT_EQ(h.PlayingTrack(), 3);
            if (next)
                h.engine().NextClick();
            else
                h.engine().ListClick(4);
            if (repeat) {
                EXPECT_TRUE(h.Playing());
                EXPECT_EQ(h.state.CurrentTrack, 1);
                h.Wait(1000);
                EXPECT_LT(h.Position(), h.Start(1) + 2000);
            } else {
                ExpectStoppedAtTheStart(h);
                h.Wait(2000);
                EXPECT_FALSE(h.Playing());
            }
        }
    }
}

TEST(DataTracks, PlayFromADataRowWhileStoppedStaysStopped) {
    EngineHarness h;
    h.Insert(EnhancedDisc(false));
    h.Tick();
    h.engine().ListClick(4);
    // A double click reaches the engine after a single click on the same row, so both are sent.
    h.engine().ListDoubleClick(4);
    ExpectStoppedAtTheStart(h);
    h.Wait(2000);
    EXPECT_FALSE(h.Playing());
}

TEST(DataTracks, ADataOnlyDiscIsADiscWithoutMusic) {
    EngineHarness h;
    // Both options are on, and still the disc must cause neither a lookup nor playback.
    h.settings.option.DialUP = true;
    h.settings.option.Start = true;
    SimDisc d = SimDisc::FromLengths({600000});
    d.dataTracks = {1};
    h.Insert(d);
    h.Tick();
    EXPECT_EQ(h.state.discState, DiscState::Present);
    EXPECT_EQ(h.lookup.calls, 0);
    EXPECT_FALSE(h.Playing());
    EXPECT_EQ(h.display.button(PlayerButton::Play), ButtonLook::Disabled);
    EXPECT_FALSE(h.display.command(PlayerCommand::Play));
    EXPECT_FALSE(h.display.stripsEnabled);
    EXPECT_FALSE(h.display.available(PlayMode::Thumb));
    // Called directly, past the disabled controls, so the engine itself has to refuse to play or
    // record.
    h.engine().PlayClick();
    h.engine().EnterMode(PlayMode::Thumb);
    EXPECT_EQ(h.wave.recordings, 0);
    EXPECT_FALSE(h.Playing());
    // Taking it out is noticed as with any disc.
    h.drive.RemoveDisc();
    h.Wait(500);
    EXPECT_EQ(h.state.discState, DiscState::NoDisc);
}

// The drive reads nothing for 1.5 s at the start of every range (spin-up,
// retries) and says it is playing meanwhile.
TEST(ReadStalls, AStallIsNotTheEndOfARange) {
    for (const PlayMode mode : {PlayMode::Intro, PlayMode::Random, PlayMode::Thumb}) {
        SCOPED_TRACE(PlayModeCaption(mode));
        EngineHarness h;
        const SimDisc d = EvenDisc(3, 30);
        h.StoreAlbum(d);
        h.settings.option.ThumbTime = 1; // 10 s snippets
        h.drive.SetReadStall(1500);
        h.Insert(d);
        h.Tick();
        if (mode != PlayMode::Thumb)
            h.engine().PlayClick();
        h.engine().EnterMode(mode);
        const Trace trace = PlayToTheEnd(h, 600'000);
        ASSERT_EQ(trace.order.size(), 3u);
        const int32_t length = mode == PlayMode::Random ? 30000 : mode == PlayMode::Intro ? 15000 : 10000;
        for (int t = 1; t <= 3; ++t)
            EXPECT_EQ(trace.furthest.at(t) - h.Start(t), length) << t;
        if (mode == PlayMode::Thumb) {
            EXPECT_EQ(h.wave.saved.size(), 3u);
        }
    }
}

// The data track is never played, so no total shown counts it: the disc's
// total, the time left and a program's total are of the songs only.
TEST(DataTracks, TheTimePanelsTotalsCountTheSongsOnly) {
    EngineHarness h;
    const SimDisc d = EnhancedDisc(true);
    const std::string base = h.StoreAlbum(d);
    WriteProgram(h, base, {4, 2, 4, 1});
    h.Insert(d);
    h.Tick();
    ASSERT_EQ(h.state.TimeMode, 1);
    EXPECT_EQ(FakePlayerDisplay::Utf8(h.display.timeText), "01：00"); // three songs of 20 s
    EXPECT_EQ(h.state.RestLength, 40000); // the two songs after the first
    h.engine().EnterMode(PlayMode::Program);
    ASSERT_EQ(h.state.playMode, PlayMode::Program);
    h.engine().TimePanelClick(true);
    while (h.state.TimeMode != 1)
        h.engine().TimePanelClick(true);
    EXPECT_EQ(FakePlayerDisplay::Utf8(h.display.timeText), "00：40"); // songs 2 and 1
}
