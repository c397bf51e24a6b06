// SPDX-License-Identifier: GPL-3.0-or-later
// A list window plays an album's sound thumbnails one after the other.
#include "player/engine/thumb_sequencer.h"

#include "core/store_fixture.h"
#include "player/engine/fake_player_display.h"
#include "player/engine/fake_thumb_wave.h"

#include <gtest/gtest.h>

using namespace dm;
using namespace dmtest;

namespace {

struct Source : ThumbSequenceSource {
    void Started(int i) override { started.push_back(i); }
    void Ended() override { ++ended; }
    std::vector<int> started;
    int ended = 0;
};

struct SequencerFixture : ::testing::Test {
    SequencerFixture() {
        state.discState = DiscState::Present;
        prefix = dir.sub("0A1B2C03");
    }
    // The number is added straight to prefix with no separator in between. Four bytes of content
    // will do, as these tests need the file to exist, not to hold sound.
    void Thumb(int t) {
        char name[16];
        std::snprintf(name, sizeof name, "%.2d.WAV", t);
        WriteBytes(prefix + name, "RIFF");
    }
    // Puts the fake at the end of its file. The sequencer learns of it only at the next Step.
    void PlayToEnd() { wave.position = wave.playLength; }

    TempDir dir;
    std::string prefix;
    PlayerState state;
    FakeThumbWave wave;
    FakePlayerDisplay display;
    // Takes the three objects above it. Members are built in the order they are declared, so it
    // has to stay below them.
    ThumbSequencer seq{state, wave, display};
    Source source;
};

} // namespace

// Of five tracks only 1 and 4 have files. The first Step past the end of 1 jumps over 2 and 3, and
// the one past the end of 4 finds nothing for 5 and ends the playback.
TEST_F(SequencerFixture, AllTracksSkipThoseWithoutAThumbnail) {
    Thumb(1);
    Thumb(4);
    ASSERT_TRUE(seq.PlayAll(source, 0, 0, prefix, 5));
    // Thumb mode is blocked while thumbnails play and offered again once they end.
    EXPECT_FALSE(display.available(PlayMode::Thumb));
    EXPECT_EQ(state.thumbSequence.current, 1);
    seq.Step();
    EXPECT_EQ(wave.played.size(), 1u); // still playing 01
    PlayToEnd();
    seq.Step();
    EXPECT_EQ(state.thumbSequence.current, 4);
    EXPECT_EQ(source.started, (std::vector<int>{1, 4}));
    PlayToEnd();
    seq.Step();
    EXPECT_EQ(state.thumbSequence.current, 0);
    EXPECT_EQ(source.ended, 1);
    EXPECT_TRUE(display.available(PlayMode::Thumb));
    EXPECT_FALSE(wave.open);
}

TEST_F(SequencerFixture, StopRequestEndsOnTheNextStep) {
    Thumb(1);
    Thumb(2);
    ASSERT_TRUE(seq.PlayAll(source, 2, 3, prefix, 2));
    // The request only leaves a mark. The wave stays open until the next Step closes it and tells
    // the source.
    seq.RequestStop();
    EXPECT_TRUE(wave.open);
    seq.Step();
    EXPECT_FALSE(wave.open);
    EXPECT_FALSE(seq.Running());
    EXPECT_EQ(source.ended, 1);
    EXPECT_EQ(state.thumbSequence.last, 0);
}

TEST_F(SequencerFixture, OneTrackThatCannotPlayEndsOnTheNextStep) {
    // Returns true although the file is missing, so the caller gets the usual Ended from the next
    // Step and needs no separate failure path.
    ASSERT_TRUE(seq.PlayOne(source, 1, 0, prefix, 3)); // no such file
    EXPECT_FALSE(wave.open);
    seq.Step();
    EXPECT_FALSE(seq.Running());
    EXPECT_EQ(source.ended, 1);
}

TEST_F(SequencerFixture, RefusedInThumbModeOrWithoutFiles) {
    EXPECT_FALSE(seq.PlayAll(source, 0, 0, prefix, 5)); // no thumbnail at all
    // With a file in place, the mode is the only reason left to refuse.
    Thumb(1);
    state.playMode = PlayMode::Thumb;
    EXPECT_FALSE(seq.PlayAll(source, 0, 0, prefix, 5));
    EXPECT_FALSE(seq.PlayOne(source, 0, 0, prefix, 1));
    EXPECT_TRUE(wave.played.empty());
}

TEST_F(SequencerFixture, StartingAnotherPlaybackEndsTheRunningOne) {
    Thumb(1);
    Source other;
    ASSERT_TRUE(seq.PlayAll(source, 0, 0, prefix, 1));
    ASSERT_TRUE(seq.PlayOne(other, 2, 1, prefix, 1));
    // The first source is told at once, inside PlayOne and without a Step, so its window does not
    // go on showing a playback that is over.
    EXPECT_EQ(source.ended, 1);
    EXPECT_EQ(other.ended, 0);
    EXPECT_EQ(state.thumbSequence.source, 2);
}
