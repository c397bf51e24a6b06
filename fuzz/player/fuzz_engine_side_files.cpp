// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a disc's marks file (the first 16) and playlist file (the
// rest): the player identifies the disc, plays it in Point and Program
// mode, moves through it and lets it go without a fault.
#include "config/settings.h"
#include "core/collection_store.h"
#include "core/disc_id.h"
#include "core/file_io.h"
#include "desktop/message_box.h"
#include "device/clock.h"
#include "device/read_toc.h"
#include "device/sim_drive.h"
#include "media/thumb_wave.h"
#include "online/server_lookup.h"
#include "player/engine/player_display.h"
#include "player/engine/player_engine.h"
#include "player/engine/player_timers.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// Runs a PlayerEngine against a simulated five-track disc, with silent replacements for its
// display, timers, message box and thumbnail sound. Stage is built once per process: it stores an
// album for the disc and keeps the path, without extension, under which each run writes its two
// side files. Those files are in place before the disc goes in and the first Tick follows. Clock,
// drive, player state and engine are new for each input, so what carries over is the Stage and its
// folder.
struct NullDisplay final : dm::PlayerDisplay {
    void SetTimeText(const dm::SjisText&) override {}
    void SetTimeHint(const dm::SjisText&) override {}
    void SetTrackNoText(const dm::SjisText&) override {}
    void SetTrackTitle(const dm::SjisText&) override {}
    void SetMiniMusic(const dm::SjisText&) override {}
    void SetModeCaption(const dm::SjisText&) override {}
    void SetAlbumTexts(const dm::SjisText&, const dm::SjisText&) override {}
    void SetTrayTip(const dm::SjisText&) override {}
    // The one display call with a check: a marker position outside 0 to 172, both ends allowed,
    // aborts so that the fuzzer records the input.
    void SetMarker(int left, dm::MarkerLook) override {
        if (left < 0 || left > 172)
            std::abort();
    }
    void SetMarkerLook(dm::MarkerLook) override {}
    void FillTrackList(const std::vector<dm::PlayRow>&) override {}
    void SelectRow(int) override {}
    void SetRowIcon(int, int) override {}
    void ScrollToSelected() override {}
    void SetButton(dm::PlayerButton, dm::ButtonLook) override {}
    void SetCommandEnabled(dm::PlayerCommand, bool) override {}
    void SetPauseCaption(const dm::SjisText&) override {}
    void ShowPointMarks(const dm::PointMarks&) override {}
    void ShowModeIndicator(dm::PlayMode, bool) override {}
    void SetModeAvailable(dm::PlayMode, bool) override {}
    void SetStripsEnabled(bool) override {}
    void SetSearchEnabled(bool) override {}
    void SetTrayAnimation(dm::TrayAnimation) override {}
    void SetWaitCursor(bool) override {}
    void StartInTray() override {}
    void OpenAttachment(int, const dm::SjisText&) override {}
    void UpdateLyrics(int, int32_t) override {}
};

struct Timers final : dm::PlayerTimers {
    int BarInterval() const override { return 500; }
    void SetBarInterval(int) override {}
    void SetBarEnabled(bool) override {}
    void StartStepTimer(int) override {}
    void StopStepTimer() override {}
};

struct Answers final : dm::MessageBox {
    dm::MsgAnswer MsgBox(std::string_view, std::string_view, std::string_view, dm::MsgKind, dm::MsgButtons) override {
        // Answers at once whatever buttons are offered, so a question cannot hold up the run.
        return dm::MsgAnswer::Ok;
    }
};

struct NoWave final : dm::ThumbWave {
    bool StartRecording() override { return false; }
    void FinishRecording(bool, const std::string&, const std::string&) override {}
    bool PlayThumbnail(const std::string&, int32_t, int32_t) override { return false; }
    void CloseWave() override {}
    int32_t WaveLength(const std::string&) override { return 0; }
    int32_t WavePosition() override { return 0; }
};

struct Stage {
    Stage() {
        // The process ID in the name keeps fuzzers running side by side out of each other's
        // folder.
        root =
            (std::filesystem::temp_directory_path() / ("discmind-fuzz-engine-" + std::to_string(::getpid()))).string() +
            "/";
        settings = dm::DefaultSettings(root);
        std::filesystem::create_directories(settings.CollectionFolder);
        disc = dm::SimDisc::FromLengths({40000, 1000, 200000, 172, 90000});
        // This clock and drive serve only to read the table of contents; the disc itself stays in
        // the member for later runs to insert.
        dm::ManualClock clock;
        dm::SimDrive drive(clock);
        drive.Open();
        drive.InsertDisc(disc);
        const dm::Toc toc = dm::ReadToc(drive);
        dm::AlbumRecord album = dm::EmptyAlbum();
        // The ID comes from the same disc that each run inserts, which ties the stored album to
        // it.
        album.DiscID = *dm::CurrentDiscID(toc);
        album.TrackCount = int8_t(toc.TrackCount());
        album.TotalLength = toc.discLength;
        album.Title.Set("Fuzz");
        dm::TrackList tracks;
        dm::FillTrackGeometry(toc, tracks);
        dm::WriteAlbum(settings.CollectionFolder, album, tracks, true, true);
        // Read after WriteAlbum, as nothing above sets FileName.
        base = settings.CollectionFolder + album.FileName.Str();
    }
    ~Stage() {
        // With an error code, a failed removal is ignored instead of throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    std::string root, base;
    dm::Settings settings;
    dm::SimDisc disc;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Stage stage;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // The size test is needed because substr(16) throws on a shorter string. Twenty bytes give 16
    // and 4; ten bytes give 10 and an empty playlist.
    const std::string dpt = bytes.substr(0, 16), dpg = bytes.size() > 16 ? bytes.substr(16) : std::string();
    dm::fileio::ReplaceFile(stage.base + ".DPT", dpt.data(), dpt.size());
    dm::fileio::ReplaceFile(stage.base + ".DPG", dpg.data(), dpg.size());

    dm::ManualClock clock(1000);
    dm::SimDrive drive(clock);
    drive.Open();
    dm::PlayerState state;
    NullDisplay display;
    Timers timers;
    Answers answers;
    dm::NoServerLookup lookup;
    NoWave wave;
    // Declared after everything it is given, so it is destroyed first.
    dm::PlayerEngine engine(state, drive, stage.settings, display, timers, answers, lookup, wave);
    drive.InsertDisc(stage.disc);
    engine.Tick();
    // The last input byte also steers the run: 13 is odd, so Point mode, and 1 + 13 % 7 clicks row
    // 7, beyond the disc's five tracks. Empty input gives 0: Program mode and row 1.
    const uint8_t pick = size ? data[size - 1] : 0;
    auto ticks = [&](int n) {
        for (int i = 0; i < n; ++i) {
            // Time moves before each Tick, by the same 500 that BarInterval reports; ticks(40)
            // advances the clock by 20000.
            clock.Advance(500);
            engine.Tick();
        }
    };
    engine.EnterMode(pick & 1 ? dm::PlayMode::Point : dm::PlayMode::Program);
    engine.PlayClick();
    ticks(40);
    engine.NextClick();
    engine.StepPress();
    // Called by hand, since StartStepTimer does nothing here.
    engine.StepTimerTick();
    engine.BackStepRelease();
    engine.ListClick(1 + pick % 7);
    ticks(20);
    engine.InClick();
    engine.OutClick();
    engine.EnterMode(dm::PlayMode::Random);
    ticks(20);
    drive.RemoveDisc();
    // Lets the engine meet the empty drive before it is destroyed.
    engine.Tick();
    return 0;
}
