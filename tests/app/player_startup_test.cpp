// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/discmind/player_startup.h"

#include "app/discmind/first_run.h"
#include "app/discmind/startup_dialogs.h"
#include "config/ini_file.h"
#include "core/legacy_conversion.h"
#include "desktop/desktop_integration.h"
#include "device/clock.h"
#include "device/sim_drive.h"
#include "fakes/fake_player_view.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using dmtest::TempDir;

class FakeDialogs : public dm::StartupDialogs {
public:
    bool answer = true;
    std::vector<std::string> shown;
    std::function<void()> onLegacyOffer;
    bool ConfirmLegacyConversion() override {
        shown.push_back("legacy");
        if (onLegacyOffer)
            onLegacyOffer();
        return answer;
    }
    void ShowStartAborted() override { shown.push_back("aborted"); }
    void ShowLegacyConversionRefused(const std::string& path) override { shown.push_back("refused " + path); }
    void ShowSettingsUnreadable(const std::string& path) override { shown.push_back("unreadable " + path); }
    void ShowColourDepthWarning() override { shown.push_back("colour"); }
    void BeginBusy() override { shown.push_back("busy"); }
    void EndBusy() override { shown.push_back("idle"); }
};

// The order of the members matters: the paths come from tmp, and desktop is made from paths. The
// desktop folder itself is not created here; a test that wants a shortcut has to make it.
class StartupTest : public ::testing::Test {
protected:
    TempDir tmp;
    std::string data = tmp.file("data/DiscMind/");
    std::string ini = tmp.file("cfg/DiscMind/DiscMind.INI");
    dm::DesktopPaths paths{tmp.file("Desktop/"), tmp.file("data/applications/"), tmp.file("cfg/mimeapps.list"),
                           tmp.file("cfg/DiscMind/DiscMindREG.INI")};
    dm::DesktopIntegration desktop{paths, "/usr/bin/discmind", "/usr/lib/discmind/"};
    dm::FirstRunMarker marker{tmp.file("cfg/DiscMind/FirstRun.done")};
    dm::ManualClock clock;
    dm::SimDrive drive{clock};
    dmtest::FakePlayerView view;
    FakeDialogs dialogs;
    dm::AppState state;
    std::function<void(dm::CdDevice&)> takeOver;

    void SetUp() override {
        std::filesystem::create_directories(tmp.file("cfg/DiscMind"));
        state.settingsPath = ini;
        state.ProgramFolder = "/usr/lib/discmind/";
    }

    // Fills a new StartupParts each time and copies takeOver into it, so a test has to set
    // takeOver before the call.
    dm::StartupResult Run(dm::CdDevice* device) {
        dm::StartupParts parts;
        parts.view = &view;
        parts.dialogs = &dialogs;
        parts.device = device;
        parts.desktop = &desktop;
        parts.firstRun = &marker;
        parts.dataFolder = data;
        parts.takeOverPlayback = takeOver;
        return dm::PlayerStartup(state, parts).Run();
    }
};

TEST_F(StartupTest, WithoutSettingsFileEveryDefaultAppliesAndTheWindowStartsMini) {
    state.windowOpen[dm::wfEditor] = true;
    state.propertyWindowCount = 4;
    state.NetBusy = state.player.TimerBusy = state.SearchBusy = true;
    state.player.transportState = dm::TransportState::Playing;

    ASSERT_EQ(Run(&drive), dm::StartupResult::Running);

    EXPECT_EQ(view.calls,
              (std::vector<std::string>{"SetClientHeight", "MoveTo", "SetTimeHint", "BuildControlTables",
                                        "ApplyColumnWidths", "ShowMiniMode(on)", "StartTimer"}));
    EXPECT_EQ(view.clientHeight, 343);
    EXPECT_EQ(state.normalClientHeight, 343);
    EXPECT_EQ(state.normalClientWidth, 568);
    EXPECT_EQ(view.position, (dm::WindowPosition{0, 0}));
    EXPECT_EQ(view.columns, (std::array<int32_t, 4>{274, 34, 56, 200}));
    EXPECT_EQ(view.timeHint, "総時間");
    EXPECT_EQ(view.timerInterval, 1);
    EXPECT_TRUE(state.miniMode);
    EXPECT_TRUE(std::filesystem::is_directory(data + "Data/"));
    EXPECT_FALSE(std::filesystem::exists(data + "Rec/"));
    EXPECT_EQ(state.settings.CollectionFolder, data + "Data/");
    EXPECT_EQ(state.player.discState, dm::DiscState::NoDisc);
    EXPECT_EQ(state.player.transportState, dm::TransportState::Initial);
    EXPECT_EQ(state.player.TimeMode, 1);
    EXPECT_FALSE(state.windowOpen[dm::wfEditor]);
    EXPECT_EQ(state.propertyWindowCount, 1);
    EXPECT_EQ(state.WaveDevice, -1);
    EXPECT_FALSE(state.NetBusy || state.player.TimerBusy || state.SearchBusy);
    EXPECT_EQ(state.lyricsHeight, 400);
    EXPECT_EQ(state.lyricsWidth, 480);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(drive.IsOpen());
}

TEST_F(StartupTest, DeviceThatCannotBeOpenedLeavesThePlayerRunningWithoutCd) {
    drive.FailOpen("");
    ASSERT_EQ(Run(&drive), dm::StartupResult::Running);
    EXPECT_TRUE(view.deviceUnavailable);
    EXPECT_EQ(state.player.discState, dm::DiscState::Unavailable);
    EXPECT_EQ(view.timerInterval, 1);
}

TEST_F(StartupTest, NoDeviceAtAllIsTheSame) {
    ASSERT_EQ(Run(nullptr), dm::StartupResult::Running);
    EXPECT_TRUE(view.deviceUnavailable);
    EXPECT_EQ(state.player.discState, dm::DiscState::Unavailable);
}

TEST_F(StartupTest, SavedPositionsAreClampedAndMiniOffStaysNormal) {
    TempDir::Write(ini,
                   "[TopPosition]\r\nMain=-5\r\nMini=5000\r\n[LeftPosition]\r\nMain=-5\r\nMini=300\r\n"
                   "[Option]\r\nMini=0\r\n[Mode]\r\nTime=9\r\n[MainWidth]\r\nColumn3=120\r\n");
    view.screen = {800, 600, 24};
    ASSERT_EQ(Run(&drive), dm::StartupResult::Running);
    EXPECT_EQ(view.position, (dm::WindowPosition{0, -5}));
    EXPECT_EQ(state.settings.miniPosition, (dm::WindowPosition{0, 300}));
    EXPECT_FALSE(view.mini);
    EXPECT_FALSE(state.miniMode);
    EXPECT_EQ(view.timeHint, "");
    EXPECT_EQ(state.player.TimeMode, 9);
    EXPECT_EQ(view.columns[3], 120);
}

TEST_F(StartupTest, CancelAtTheConversionOfferEndsBeforeTheTimerAndLeavesTheOldFile) {
    std::filesystem::create_directories(data + "Data/");
    const std::string old(dm::kLegacyAlbumSize, '\x01');
    TempDir::Write(data + "Data/MyAlbum.DCD", old);
    dialogs.answer = false;
    EXPECT_EQ(Run(&drive), dm::StartupResult::Aborted);
    EXPECT_EQ(dialogs.shown, (std::vector<std::string>{"legacy", "aborted"}));
    // Shows that StartTimer was not reached.
    EXPECT_EQ(view.timerInterval, -1);
    EXPECT_EQ(TempDir::Read(data + "Data/MyAlbum.DCD"), old);
}

TEST_F(StartupTest, OkAtTheConversionOfferConvertsWithTheBusyCursor) {
    std::filesystem::create_directories(data + "Data/");
    TempDir::Write(data + "Data/MyAlbum.DCD", std::string(dm::kLegacyAlbumSize, '\0'));
    ASSERT_EQ(Run(&drive), dm::StartupResult::Running);
    EXPECT_EQ(dialogs.shown, (std::vector<std::string>{"legacy", "busy", "idle"}));
    // The conversion leaves this file behind. The same file found before a start makes the program
    // refuse to convert, as a later test shows.
    EXPECT_TRUE(std::filesystem::exists(data + "Data/__Album.$$$"));
    EXPECT_FALSE(dm::LegacyCollectionExists(data + "Data/"));
}

TEST_F(StartupTest, AnUnreadableSettingsFileIsReportedAndKept) {
    // Too large to be a settings file; the first run would write to it.
    const std::string big = "[Option]\r\nMail1=user\r\n" + std::string(dm::IniFile::kMaxBytes, ';');
    // The filler alone is kMaxBytes long, so the lines before it put the file just over the limit.
    // Mail1 stands at the front, so even a partial read would bring in a value instead of the
    // empty default.
    TempDir::Write(ini, big);
    state.FirstRun = true;
    ASSERT_EQ(Run(&drive), dm::StartupResult::Running);
    EXPECT_EQ(dialogs.shown, (std::vector<std::string>{"unreadable " + ini}));
    EXPECT_EQ(TempDir::Read(ini), big);
    EXPECT_TRUE(state.settings.option.Mail1.empty()) << "the defaults apply";
}

TEST_F(StartupTest, AnEarlierConversionsFileRefusesTheOfferAndTheProgramStarts) {
    std::filesystem::create_directories(data + "Data/");
    const std::string old(dm::kLegacyAlbumSize, '\x01');
    TempDir::Write(data + "Data/MyAlbum.DCD", old);
    TempDir::Write(data + "Data/__Album.$$$", "skipped headers");
    ASSERT_EQ(Run(&drive), dm::StartupResult::Running);
    // There is no legacy entry: with the earlier file in place the offer is not even shown, and
    // both files keep their bytes.
    EXPECT_EQ(dialogs.shown, (std::vector<std::string>{"refused " + data + "Data/__Album.$$$"}));
    EXPECT_EQ(TempDir::Read(data + "Data/__Album.$$$"), "skipped headers");
    EXPECT_EQ(TempDir::Read(data + "Data/MyAlbum.DCD"), old);
}

TEST_F(StartupTest, ColourDepthWarningAtEightBitsOnly) {
    view.screen.colorDepth = 8;
    Run(&drive);
    EXPECT_EQ(dialogs.shown, std::vector<std::string>{"colour"});
    EXPECT_EQ(state.colorDepth, 8);

    FakeDialogs quiet;
    // Empties the log, so that a notice from the first start cannot be taken for one from the
    // second.
    dialogs = quiet;
    view.screen.colorDepth = 16;
    Run(&drive);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(StartupTest, FirstRunMakesShortcutBeforeTheOfferThenRegistersAndRemembersIt) {
    std::filesystem::create_directories(paths.desktopFolder);
    std::filesystem::create_directories(data + "Data/");
    TempDir::Write(data + "Data/MyAlbum.DCD", "");
    bool shortcutBeforeOffer = false;
    dialogs.onLegacyOffer = [&] {
        shortcutBeforeOffer = std::filesystem::exists(paths.desktopFolder + dm::kShortcutName);
    };
    state.FirstRun = marker.IsFirstRun();
    ASSERT_TRUE(state.FirstRun);

    ASSERT_EQ(Run(&drive), dm::StartupResult::Running);
    EXPECT_TRUE(shortcutBeforeOffer);
    EXPECT_TRUE(std::filesystem::exists(paths.applicationsFolder + dm::kDesktopEntryId));
    dm::IniFile mime(paths.mimeappsFile);
    mime.Load();
    EXPECT_EQ(mime.Value("Default Applications", dm::kAudioCdMimeType), dm::kDesktopEntryId);
    EXPECT_TRUE(state.settings.option.Default);
    dm::IniFile settings(ini);
    settings.Load();
    EXPECT_TRUE(settings.ReadBool("Option", "Default", false));
    EXPECT_FALSE(marker.IsFirstRun());
}

TEST_F(StartupTest, LaterRunsTouchNeitherDesktopNorAssociation) {
    std::filesystem::create_directories(paths.desktopFolder);
    // No marker exists here either, so it is this flag that keeps the start off the desktop. The
    // desktop folder was made so that its absence cannot be the reason for the missing shortcut.
    state.FirstRun = false;
    Run(&drive);
    EXPECT_FALSE(std::filesystem::exists(paths.desktopFolder + dm::kShortcutName));
    EXPECT_FALSE(std::filesystem::exists(paths.mimeappsFile));
    EXPECT_FALSE(state.settings.option.Default);
}

// The desktop folder appears only after the first start (a fresh account
// whose desktop session has not made it yet): the next start makes the
// shortcut, and later starts leave the desktop alone.
TEST_F(StartupTest, AShortcutTheFirstStartCouldNotMakeIsMadeAtTheNextStart) {
    state.FirstRun = marker.IsFirstRun();
    ASSERT_EQ(Run(&drive), dm::StartupResult::Running);
    // The first run counts as done although the shortcut could not be made. The pending note is
    // what lets the next start make it without being a first run.
    EXPECT_FALSE(marker.IsFirstRun());
    EXPECT_TRUE(marker.ShortcutPending());

    std::filesystem::create_directories(paths.desktopFolder);
    state.FirstRun = marker.IsFirstRun();
    Run(&drive);
    EXPECT_TRUE(std::filesystem::exists(paths.desktopFolder + dm::kShortcutName));
    EXPECT_FALSE(marker.ShortcutPending());

    std::filesystem::remove(paths.desktopFolder + dm::kShortcutName); // the user deleted it
    // With the pending note cleared, a missing shortcut is taken as the user's choice and not made
    // again.
    Run(&drive);
    EXPECT_FALSE(std::filesystem::exists(paths.desktopFolder + dm::kShortcutName));
}

// A disc a former run left playing is taken over once the device is open,
// and the first tick then finds the drive playing.
TEST_F(StartupTest, ADiscLeftPlayingIsTakenOverWhenTheDeviceOpens) {
    drive.InsertDisc(dm::SimDisc::FromLengths({180000, 200000}));
    std::vector<bool> openWhenCalled;
    takeOver = [&](dm::CdDevice& d) {
        // Recorded inside the callback because the drive has to be open at that moment: the next
        // two calls already set the start and play.
        openWhenCalled.push_back(d.IsOpen());
        d.SetStart(50000);
        d.Play();
    };
    ASSERT_EQ(Run(&drive), dm::StartupResult::Running);
    EXPECT_EQ(openWhenCalled, std::vector<bool>{true});
    EXPECT_TRUE(drive.QueryModeIsPlaying());

    openWhenCalled.clear();
    // Closed so that the next start has to open the drive again and meets the failure. The
    // callback is then left out, as there is no open device to play on.
    drive.Close();
    drive.FailOpen("");
    Run(&drive);
    EXPECT_TRUE(openWhenCalled.empty());
}

} // namespace
