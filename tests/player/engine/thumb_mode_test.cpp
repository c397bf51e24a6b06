// SPDX-License-Identifier: GPL-3.0-or-later
// A user has the player record a sound thumbnail of every track.
#include "player/engine/engine_harness.h"

#include <gtest/gtest.h>

#include <functional>

using namespace dm;
using namespace dmtest;

namespace {

// Runs Thumb mode, in which the engine asks for confirmation, plays a short stretch of a track
// into the recorder, saves it and goes on to the next track until the last is done. The tests
// follow a full run, the cases where the mode is refused or cannot start, and the ways to break it
// off. The album has to be stored before the mode is entered, since the snippets go into a folder
// named after it. This helper builds the expected file name with two digits, so track 1 is looked
// for as "/01.WAV" under that folder.
std::string ThumbPath(EngineHarness& h, const std::string& base, int track) {
    char name[16];
    std::snprintf(name, sizeof name, "/%.2d.WAV", track);
    return h.settings.RecordFolder + base + name;
}

} // namespace

TEST(ThumbMode, ThreeTenthsIntoA200SecondTrackForFiveSeconds) {
    EngineHarness h;
    // Setting 0 gives snippets of 5 s, and position setting 1 starts them three tenths into the
    // track: 60 s into 200 s, and 30 s into the 100 s track that follows.
    h.settings.option.ThumbTime = 0;
    h.settings.option.ThumbPos = 1;
    const SimDisc d = SimDisc::FromLengths({200000, 100000});
    const std::string base = h.StoreAlbum(d);
    h.Insert(d);
    h.Tick();
    h.engine().EnterMode(PlayMode::Thumb);

    // The question is asked inside EnterMode. With no answer queued the harness lets the run go
    // ahead, so recording has already begun when the call returns.
    ASSERT_EQ(h.messages.messages.size(), 1u);
    EXPECT_EQ(h.messages.messages[0].line1, "ＳＯＵＮＤサムネイルを作成します。");
    EXPECT_EQ(h.messages.messages[0].line2, "作成中はタスクトレイに格納できません。");
    EXPECT_EQ(h.messages.messages[0].kind, mkConfirm);
    EXPECT_TRUE(FileExists(h.settings.RecordFolder + base));
    EXPECT_TRUE(h.wave.recording);
    EXPECT_TRUE(h.Playing());
    EXPECT_EQ(h.display.modeCaption, "Thumb");
    EXPECT_EQ(h.display.button(PlayerButton::Pause), ButtonLook::Disabled);
    EXPECT_EQ(h.display.button(PlayerButton::Repeat), ButtonLook::Disabled);
    EXPECT_EQ(h.display.button(PlayerButton::Step), ButtonLook::Disabled);
    EXPECT_EQ(h.Position(), d.starts[0] + 60000);

    h.Wait(5000);
    // 60 s + 5 s: the drive has reached the end of the snippet's range, but the engine has not yet
    // noticed, so nothing is saved.
    EXPECT_EQ(h.Position(), d.starts[0] + 65000);
    EXPECT_TRUE(h.wave.saved.empty());
    h.Wait(500); // the position stood still: the snippet is saved
    EXPECT_EQ(h.wave.saved, (std::vector<std::string>{"01"}));
    EXPECT_TRUE(FileExists(ThumbPath(h, base, 1)));
    EXPECT_EQ(h.display.rows[0].icon, 3);
    ASSERT_EQ(h.observer.thumbnails.size(), 1u);
    EXPECT_EQ(h.observer.thumbnails[0].a, CurrentIdOf(d));
    EXPECT_EQ(h.observer.thumbnails[0].b, 1u);
    // Saving the first snippet moves straight on to the next track in the same step, already
    // placed at that track's own three tenths.
    EXPECT_EQ(h.state.CurrentTrack, 2);
    EXPECT_EQ(h.Position(), d.starts[1] + 30000);

    // 5 s of snippet plus time for a tick to see the drive standing still.
    h.Wait(6000); // the last track's snippet ends Thumb mode
    EXPECT_EQ(h.wave.saved, (std::vector<std::string>{"01", "02"}));
    EXPECT_EQ(h.state.playMode, PlayMode::Normal);
    EXPECT_EQ(h.display.modeCaption, "Normal");
    EXPECT_EQ(h.state.transportState, TransportState::Stopped);
    EXPECT_EQ(h.state.CurrentTrack, 1);
    EXPECT_EQ(h.display.button(PlayerButton::Repeat), ButtonLook::Normal);
    EXPECT_EQ(h.display.button(PlayerButton::Step), ButtonLook::Normal);
    EXPECT_FALSE(h.display.indicator(PlayMode::Thumb));
    // A run that finishes adds no message; the one counted is the opening question.
    EXPECT_EQ(h.messages.messages.size(), 1u);
}

TEST(ThumbMode, RefusedForAnAlbumNotInTheCollection) {
    EngineHarness h;
    // The disc goes in without StoreAlbum, which is the whole difference from the runs that
    // succeed.
    h.Insert(EvenDisc(3, 60));
    h.Tick();
    h.engine().EnterMode(PlayMode::Thumb);
    ASSERT_EQ(h.messages.messages.size(), 1u);
    EXPECT_EQ(h.messages.messages[0].line1, "ＳＯＵＮＤサムネイルを作成するには、先に蔵書登録が必要です。");
    EXPECT_EQ(h.state.playMode, PlayMode::Normal);
    // The refusal has to leave the buttons usable, as if the mode had never been entered.
    EXPECT_EQ(h.display.button(PlayerButton::Next), ButtonLook::Normal);
    EXPECT_EQ(h.wave.recordings, 0);
}

TEST(ThumbMode, CancelAtTheQuestionLeavesTheModeAgain) {
    EngineHarness h;
    const SimDisc d = EvenDisc(3, 60);
    h.StoreAlbum(d);
    h.Insert(d);
    h.Tick();
    // The answer must be queued before EnterMode, because the question is asked and answered
    // within that call. Here -1 is the cancel.
    h.messages.answers.push_back(-1);
    h.engine().EnterMode(PlayMode::Thumb);
    EXPECT_EQ(h.state.playMode, PlayMode::Normal);
    EXPECT_EQ(h.wave.recordings, 0);
    // Repeat and In have to be usable again after the cancel, not left as Thumb mode sets them.
    EXPECT_EQ(h.display.button(PlayerButton::Repeat), ButtonLook::Normal);
    EXPECT_EQ(h.display.button(PlayerButton::In), ButtonLook::Normal);
}

TEST(ThumbMode, RecorderThatCannotStartEndsTheModeSilently) {
    EngineHarness h;
    const SimDisc d = EvenDisc(3, 60);
    h.StoreAlbum(d);
    h.Insert(d);
    h.Tick();
    // Set before the mode is entered, so the failure comes after the user has agreed. The drive
    // must then be stopped too, or the disc would play on with nothing recording it.
    h.wave.failStart = true;
    h.engine().EnterMode(PlayMode::Thumb);
    EXPECT_EQ(h.state.playMode, PlayMode::Normal);
    EXPECT_EQ(h.state.transportState, TransportState::Stopped);
    EXPECT_EQ(h.drive.Mode(), DeviceMode::Stopped);
    EXPECT_EQ(h.messages.messages.size(), 1u); // only the question
}

TEST(ThumbMode, ListClicksKeepTheCurrentRow) {
    EngineHarness h;
    const SimDisc d = EvenDisc(3, 60);
    h.StoreAlbum(d);
    h.Insert(d);
    h.Tick();
    h.engine().EnterMode(PlayMode::Thumb);
    // A click on another row must change neither the selection nor the track, because the snippet
    // being recorded belongs to the current track.
    h.engine().ListClick(3);
    EXPECT_EQ(h.display.selectedRow, 1);
    EXPECT_EQ(h.state.CurrentTrack, 1);
    // Pause is ignored as well, and the drive keeps feeding the recorder.
    h.engine().PauseClick();
    EXPECT_TRUE(h.Playing());
}

namespace {

// One way to break off a recording. The name becomes part of the test's name and act carries it
// out on the running harness.
struct AbortWay {
    const char* name;
    std::function<void(EngineHarness&)> act;
};

class ThumbAbort : public ::testing::TestWithParam<AbortWay> {};

} // namespace

TEST_P(ThumbAbort, WhileRecordingTrackFive) {
    EngineHarness h;
    h.settings.option.ThumbTime = 0;
    h.settings.option.ThumbPos = 0;
    const SimDisc d = EvenDisc(6, 10);
    const std::string base = h.StoreAlbum(d);
    h.Insert(d);
    h.Tick();
    h.engine().EnterMode(PlayMode::Thumb);
    // Track 5 becomes current only once four snippets are done. At about 5.5 s each that takes
    // some 22 s, well inside the limit of 60 s.
    ASSERT_TRUE(h.WaitFor([&] { return h.state.CurrentTrack == 5; }, 60000));
    // One second into the 5 s snippet of track 5, so there is an unfinished recording to throw
    // away.
    h.Wait(1000);
    ASSERT_TRUE(h.wave.recording);

    GetParam().act(h);

    // The first message is the opening question, the second the notice that the run was broken
    // off.
    ASSERT_EQ(h.messages.messages.size(), 2u);
    const auto& m = h.messages.messages[1];
    // The notice names the track that was cut short, 5, and then the last one completed, 4.
    EXPECT_EQ(m.line1, "5曲目のＳＯＵＮＤサムネイル作成を中断しました。");
    EXPECT_EQ(m.line2, "4曲目までの作成は完了しています。");
    EXPECT_EQ(m.line3, "");
    for (int t = 1; t <= 4; ++t)
        EXPECT_TRUE(FileExists(ThumbPath(h, base, t))) << t;
    // The unfinished snippet must leave no file behind, while the four before it stay.
    EXPECT_FALSE(FileExists(ThumbPath(h, base, 5)));
    EXPECT_FALSE(h.wave.recording);
    EXPECT_EQ(h.wave.discarded, 1);
    EXPECT_FALSE(h.display.indicator(PlayMode::Thumb));
    // Checked as "not playing" rather than "stopped", so that one check serves all five ways,
    // including the one where the disc is gone.
    EXPECT_NE(h.state.transportState, TransportState::Playing);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ThumbAbort,
    ::testing::Values(AbortWay{"Stop", [](EngineHarness& h) { h.engine().StopClick(); }},
                      AbortWay{"Indicator", [](EngineHarness& h) { h.engine().ModeIndicatorClick(PlayMode::Thumb); }},
                      AbortWay{"Eject", [](EngineHarness& h) { h.engine().EjectClick(); }},
                      AbortWay{"DiscGone",
                               [](EngineHarness& h) {
                                   h.drive.RemoveDisc();
                                   // Taking the disc out tells only the drive. Time has to run for
                                   // the engine to notice and break off.
                                   h.Wait(500);
                               }},
                      AbortWay{"Shutdown", [](EngineHarness& h) { h.engine().StopThumbnailRecording(); }}),
    [](const ::testing::TestParamInfo<AbortWay>& info) { return std::string(info.param.name); });

TEST(ThumbMode, AbortOnTheFirstTrackHasOneLine) {
    EngineHarness h;
    const SimDisc d = EvenDisc(3, 60);
    h.StoreAlbum(d);
    h.Insert(d);
    h.Tick();
    h.engine().EnterMode(PlayMode::Thumb);
    h.Wait(1000);
    h.engine().StopClick();
    ASSERT_EQ(h.messages.messages.size(), 2u);
    EXPECT_EQ(h.messages.messages[1].line1, "1曲目のＳＯＵＮＤサムネイル作成を中断しました。");
    // With no track finished there is nothing to report as complete, so the second line stays
    // empty.
    EXPECT_EQ(h.messages.messages[1].line2, "");
    EXPECT_EQ(h.state.playMode, PlayMode::Normal);
    EXPECT_EQ(h.drive.Mode(), DeviceMode::Stopped);
}
