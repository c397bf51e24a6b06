// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/discmind/player_shutdown.h"

#include "config/settings_file.h"
#include "device/clock.h"
#include "device/sim_drive.h"
#include "fakes/fake_message_box.h"
#include "fakes/fake_player_view.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

using dmtest::TempDir;

// A drive whose stop fails as a broken device does.
class FailingDrive : public dm::CdDevice {
protected:
    void DoOpen() override {}
    void DoClose() override {}
    int DoTrackCount() override { return 0; }
    int32_t DoDiscLength() override { return 0; }
    int32_t DoTrackStart(int) override { return 0; }
    int32_t DoTrackLength(int) override { return 0; }
    int32_t DoPosition() override { return 0; }
    dm::DeviceMode DoMode() override { return dm::DeviceMode::Stopped; }
    void DoPlay(std::optional<int32_t>, std::optional<int32_t>) override {}
    // The other operations do nothing or return plain values, so Stop is the one call that can
    // make the close fail.
    void DoStop() override { throw dm::DeviceError("ﾃﾞﾊﾞｲｽｴﾗｰ"); }
    void DoPause() override {}
    bool DoResume() override { return true; }
    bool DoIsReady() override { return false; }
    int DoCurrentTrack() override { return 0; }
    void DoCloseDoor() override {}
    void DoOpenDoor() override {}
    void DoSetPcmTap(dm::PcmTap*) override {}
};

class ShutdownTest : public ::testing::Test {
protected:
    TempDir tmp;
    std::string ini = tmp.file("DiscMind.INI");
    dm::ManualClock clock;
    dm::SimDrive drive{clock};
    dmtest::FakePlayerView view;
    dmtest::FakeMessageBox msg;
    dm::AppState state;

    void SetUp() override {
        state.settingsPath = ini;
        state.settings = dm::DefaultSettings("/d/");
        drive.Open();
        // Positions are in milliseconds and the music starts at 2000: track 1 runs to 182000 and
        // track 2 to the lead-out at 382000.
        drive.InsertDisc(dm::SimDisc::FromLengths({180000, 200000}));
        view.position = {120, 80};
        view.columns = {300, 40, 60, 100};
    }
    // Builds a new PlayerShutdown for each call. The hooks come by value, so a test can pass the
    // same set to two closes.
    dm::ShutdownResult Close(dm::CdDevice* device, dm::ShutdownHooks hooks = {}) {
        return dm::PlayerShutdown(state, view, msg, device, std::move(hooks)).CloseQuery();
    }
};

TEST_F(ShutdownTest, UnsavedEditorAnsweredNoKeepsEverythingOpen) {
    state.editorModified = true;
    msg.answers = {-1};
    EXPECT_EQ(Close(&drive), dm::ShutdownResult::Refused);
    ASSERT_EQ(msg.messages.size(), 1u);
    EXPECT_EQ(msg.messages[0].line1, "追加・修正画面でアルバム内容が変更されていますが、");
    EXPECT_EQ(msg.messages[0].line2, "破棄してもよろしいですか？");
    EXPECT_EQ(msg.messages[0].kind, dm::mkConfirm);
    EXPECT_EQ(msg.messages[0].yesNo, 1);
    EXPECT_TRUE(state.editorModified);
    EXPECT_TRUE(drive.IsOpen());
    // The question comes before the other windows are closed, so after No there are no view calls
    // at all.
    EXPECT_TRUE(view.calls.empty());
    EXPECT_FALSE(TempDir::Read(ini).size() > 0);
}

TEST_F(ShutdownTest, YesGoesOnStopsTheDiscEvenWhenPausedAndWritesTheWindowState) {
    state.editorModified = true;
    msg.answers = {1};
    drive.SetStart(2000);
    drive.Play();
    clock.Advance(5000);
    drive.PauseToggle();
    ASSERT_EQ(drive.Mode(), dm::DeviceMode::Paused);
    state.player.TimeMode = 3;
    state.settings.SortZosho = 5;

    dm::ShutdownHooks hooks;
    hooks.discardEditor = [this] { view.calls.push_back("discardEditor"); };
    EXPECT_EQ(Close(&drive, hooks), dm::ShutdownResult::Closed);
    EXPECT_FALSE(state.editorModified);
    EXPECT_FALSE(drive.IsOpen());
    // The editor goes without a second question before the other windows close.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"discardEditor", "CloseSecondaryWindows"}));
    EXPECT_EQ(msg.messages.size(), 1u);

    const dm::Settings back = dm::SettingsFile(ini).Load("/d/");
    EXPECT_EQ(back.mainPosition, (dm::WindowPosition{120, 80}));
    EXPECT_EQ(back.columnWidths, (std::array<int32_t, 4>{300, 40, 60, 100}));
    EXPECT_EQ(back.TimeMode, 3);
    EXPECT_EQ(back.SortZosho, 5);
}

TEST_F(ShutdownTest, InMiniModeThePositionGoesUnderMiniAndTheNormalOneKeepsItsValue) {
    state.miniMode = true;
    state.settings.mainPosition = {10, 20};
    EXPECT_EQ(Close(&drive), dm::ShutdownResult::Closed);
    const dm::Settings back = dm::SettingsFile(ini).Load("/d/");
    EXPECT_EQ(back.miniPosition, (dm::WindowPosition{120, 80}));
    EXPECT_EQ(back.mainPosition, (dm::WindowPosition{10, 20}));
}

TEST_F(ShutdownTest, StopOffInRandomModeLeavesTheDiscPlayingToItsEnd) {
    state.settings.option.Stop = false;
    state.player.playMode = dm::PlayMode::Random;
    state.player.LeadOutPosition = 382000;
    drive.SetStart(2000);
    drive.SetEnd(182000); // the random range: track 1 only
    drive.Play();
    clock.Advance(1000);
    EXPECT_EQ(Close(&drive), dm::ShutdownResult::Closed);
    // The device is closed; what it was told last is to play to the lead-out.
    drive.Open();
    // The drive stood at 3000 when it was closed, so this brings it to 193000: past the old end of
    // 182000 and short of 382000. Still playing means that the range was extended.
    clock.Advance(190000);
    EXPECT_TRUE(drive.QueryModeIsPlaying());
}

// A drive whose sound is ours goes quiet when we close it: the rest of the
// range, to the end of the music, goes to the helper, once the device is
// closed and free for it.
TEST_F(ShutdownTest, StopOffHandsTheRestOfThePlayToTheHelper) {
    for (const dm::PlayMode mode : {dm::PlayMode::Normal, dm::PlayMode::Random}) {
        state.settings.option.Stop = false;
        state.player.playMode = mode;
        state.player.LeadOutPosition = 382000;
        drive.Open();
        drive.SetStart(2000);
        drive.SetEnd(182000);
        drive.Play();
        clock.Advance(1000);
        std::vector<std::pair<int32_t, int32_t>> handed;
        bool closedFirst = false;
        dm::ShutdownHooks hooks;
        hooks.handOffPlayback = [&](int32_t from, int32_t to) {
            closedFirst = !drive.IsOpen();
            handed.push_back({from, to});
        };
        EXPECT_EQ(Close(&drive, std::move(hooks)), dm::ShutdownResult::Closed);
        // 3000 is the start at 2000 plus the second that passed. The end is the lead-out in both
        // modes, not the 182000 the drive was given.
        EXPECT_EQ(handed, (std::vector<std::pair<int32_t, int32_t>>{{3000, 382000}}));
        EXPECT_TRUE(closedFirst);
    }
    // Stopped, "Stop" on, or no device at all: no helper.
    for (int c = 0; c < 3; ++c) {
        // Pass 0 has a stopped drive with Stop off, pass 1 a playing drive with Stop on, and pass
        // 2 a playing drive that is not passed to the close. Mode and lead-out stay as the loop
        // above left them.
        state.settings.option.Stop = c == 1;
        drive.Open();
        drive.Stop();
        if (c != 0) {
            drive.SetStart(2000);
            drive.Play();
        }
        int handed = 0;
        dm::ShutdownHooks hooks;
        hooks.handOffPlayback = [&](int32_t, int32_t) { ++handed; };
        Close(c == 2 ? nullptr : &drive, std::move(hooks));
        EXPECT_EQ(handed, 0) << c;
    }
}

TEST_F(ShutdownTest, StopOffInNormalModeIssuesNothing) {
    state.settings.option.Stop = false;
    drive.SetStart(2000);
    drive.SetEnd(182000);
    drive.Play();
    EXPECT_EQ(Close(&drive), dm::ShutdownResult::Closed);
    drive.Open();
    // Moves the play to 192000, past the end at 182000. Normal mode does not extend the range, so
    // the disc has stopped, unlike in the Random test above.
    clock.Advance(190000);
    EXPECT_FALSE(drive.QueryModeIsPlaying());
}

TEST_F(ShutdownTest, HooksRunInOrderAndOnlyWhenTheirStateSaysSo) {
    std::vector<std::string> order;
    dm::ShutdownHooks hooks;
    hooks.stopThumbnailRecording = [&] { order.push_back("thumb"); };
    hooks.closeWaveDevice = [&] { order.push_back("wave"); };
    hooks.saveMarks = [&] { order.push_back("marks"); };
    Close(&drive, hooks); // Initial: no disc seen, Normal mode, no wave device
    EXPECT_TRUE(order.empty());

    drive.Open();
    // From here the state has what the first close lacked: Thumb mode, a wave device and a disc
    // that was seen. The hooks then run in a fixed order, and the track list is emptied.
    state.player.playMode = dm::PlayMode::Thumb;
    state.WaveDevice = 1;
    state.player.transportState = dm::TransportState::Stopped;
    state.player.CurrentTracks.resize(3);
    Close(&drive, hooks);
    EXPECT_EQ(order, (std::vector<std::string>{"thumb", "wave", "marks"}));
    EXPECT_TRUE(state.player.CurrentTracks.empty());
}

TEST_F(ShutdownTest, DeviceUnavailableIsNeitherStoppedNorClosed) {
    state.player.discState = dm::DiscState::Unavailable;
    EXPECT_EQ(Close(&drive), dm::ShutdownResult::Closed);
    EXPECT_TRUE(drive.IsOpen());
    EXPECT_EQ(Close(nullptr), dm::ShutdownResult::Closed);
}

TEST_F(ShutdownTest, DeviceFailureWhileStoppingEndsAtOnce) {
    FailingDrive broken;
    broken.Open();
    // The DeviceError thrown by DoStop comes back as a result, not as an exception, and the other
    // windows have not been closed at that point.
    EXPECT_EQ(Close(&broken), dm::ShutdownResult::DeviceFailure);
    EXPECT_TRUE(view.calls.empty());
}

} // namespace
