// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A player with a simulated drive, a virtual clock and recording fakes:
// the stage of the engine's scenario tests. Time moves only through
// Wait(), which ticks TmrBar every 500 ms as the real timer would.
#include "config/settings.h"
#include "core/disc_id.h"
#include "core/records.h"
#include "core/store_fixture.h"
#include "device/clock.h"
#include "device/sim_drive.h"
#include "fakes/fake_message_box.h"
#include "online/server_lookup.h"
#include "player/engine/album_observer.h"
#include "player/engine/fake_player_display.h"
#include "player/engine/fake_thumb_wave.h"
#include "player/engine/player_engine.h"
#include "player/engine/player_timers.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace dmtest {

class FakeTimers : public dm::PlayerTimers {
public:
    int BarInterval() const override { return barInterval; }
    void SetBarInterval(int ms) override { barInterval = ms; }
    void SetBarEnabled(bool on) override { barEnabled = on; }
    void StartStepTimer(int ms) override { stepInterval = ms; }
    void StopStepTimer() override { stepInterval = 0; }

    int barInterval = 1;
    bool barEnabled = true;
    int stepInterval = 0; // 0: not running
};

class FakeLookup : public dm::ServerLookup {
public:
    bool Lookup(dm::DriveDisc disc) override {
        ++calls;
        timerBusyDuringCall = player && player->TimerBusy;
        disc.AlbumKnown = true;
        if (!find)
            return false;
        disc.CurrentAlbum.Title.Set("From Server");
        disc.CurrentAlbum.Artist.Set("Server Artist");
        return true;
    }
    // The state whose timer flag the lookup watches.
    const dm::PlayerState* player = nullptr;
    bool find = false;
    int calls = 0;
    bool timerBusyDuringCall = false;
};

class FakeObserver : public dm::AlbumObserver {
public:
    void AlbumRekeyed(uint32_t oldId, uint32_t newId, int32_t sending) override {
        rekeyed.push_back({oldId, newId, sending});
    }
    void AlbumCopiedFromDcdb() override { ++dcdbCopies; }
    void ThumbnailSaved(uint32_t discId, int track) override { thumbnails.push_back({discId, uint32_t(track), 0}); }

    struct Event {
        uint32_t a, b;
        int32_t c;
    };
    std::vector<Event> rekeyed;
    int dcdbCopies = 0;
    std::vector<Event> thumbnails;
};

// The table of contents the simulated drive reports for `disc`.
dm::Toc TocOf(const dm::SimDisc& disc);
uint32_t CurrentIdOf(const dm::SimDisc& disc);
uint32_t OldIdOf(const dm::SimDisc& disc);

class EngineHarness {
public:
    EngineHarness();

    // Builds the engine; call after changing settings that matter at construction.
    dm::PlayerEngine& engine();

    // Stores an album of `disc` in `folder` (collection by default) with
    // track titles "Track N"; returns its base name.
    std::string StoreAlbum(const dm::SimDisc& disc, const std::string& title = "Album", const std::string& folder = {},
                           int32_t dcdbEntry = 0);

    void Insert(dm::SimDisc disc);
    // Ticks TmrBar once without moving time (the first tick of a test).
    void Tick();
    // Moves time by `ms` in 500 ms ticks.
    void Wait(int ms);
    // Ticks until `done` holds or `maxMs` have passed; false on timeout.
    bool WaitFor(const std::function<bool()>& done, int maxMs = 3'600'000);
    // Holds a step button for `ms`, firing the step timer on its schedule.
    void HoldStepTimer(int ms);

    int32_t Position() { return drive.Position(); }
    int32_t Start(int track) const { return disc.starts[std::size_t(track - 1)]; }
    int PlayingTrack() const { return state.TrackOfRow(state.CurrentTrack); }
    bool Playing() const { return state.transportState == dm::TransportState::Playing; }

    dm::ManualClock clock{1'000'000};
    dm::SimDrive drive{clock};
    TempDir dir;
    dm::Settings settings;
    dm::PlayerState state;
    FakePlayerDisplay display;
    FakeTimers timers;
    FakeMessageBox messages;
    FakeLookup lookup;
    FakeThumbWave wave;
    FakeObserver observer;
    dm::SimDisc disc;
    // Ticks run as they do while a modal window waits for the user.
    bool userWaiting = false;

private:
    std::unique_ptr<dm::PlayerEngine> m_engine;
};

// A disc of `count` tracks of `seconds` each.
dm::SimDisc EvenDisc(int count, int seconds);

// Plays until the player stops (or `maxMs`), noting for every disc track
// the furthest position reached inside it and the order tracks came in.
struct Trace {
    std::vector<int> order; // disc tracks in the order they played
    std::map<int, int32_t> furthest; // track -> furthest absolute position seen
    int32_t highest = 0; // furthest position of all
};
Trace PlayToTheEnd(EngineHarness& h, int maxMs = 3'600'000);

} // namespace dmtest
