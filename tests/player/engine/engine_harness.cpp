// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/engine/engine_harness.h"

#include "core/collection_store.h"

#include <algorithm>
#include <filesystem>

namespace dmtest {

// Gives a simulated disc its table of contents and ids, and drives a PlayerEngine by hand on a
// clock that the helpers move forward. A test inserts a disc and ticks once, then Wait or
// PlayToTheEnd advances in 500 ms steps with a tick after the clock has moved. StoreAlbum files an
// album under the id worked out from the same table, so store and disc agree.
dm::Toc TocOf(const dm::SimDisc& disc) {
    dm::Toc toc;
    // Measured from the first track's start, not from position 0.
    toc.discLength = disc.leadOut - disc.starts.front();
    for (int i = 1; i <= disc.TrackCount(); ++i) {
        toc.starts.push_back(disc.starts[std::size_t(i - 1)]);
        // With lengthsToEnd set, a track's length runs to the lead-out instead of to its own end.
        toc.lengths.push_back((disc.lengthsToEnd ? disc.leadOut : disc.TrackEnd(i)) - disc.starts[std::size_t(i - 1)]);
    }
    return toc;
}

uint32_t CurrentIdOf(const dm::SimDisc& disc) { return *dm::CurrentDiscID(TocOf(disc)); }
uint32_t OldIdOf(const dm::SimDisc& disc) { return *dm::OldDiscID(TocOf(disc)); }

dm::SimDisc EvenDisc(int count, int seconds) {
    return dm::SimDisc::FromLengths(std::vector<int32_t>(std::size_t(count), seconds * 1000));
}

EngineHarness::EngineHarness() : settings(dm::DefaultSettings(dir.path())) {
    for (const std::string& f :
         {settings.CollectionFolder, settings.DcdbFolder, settings.RecordFolder, settings.AttachFolder})
        std::filesystem::create_directories(f);
    drive.Open();
    settings.option.AttachAuto = false;
    lookup.player = &state;
}

dm::PlayerEngine& EngineHarness::engine() {
    // Made at first use, so a test can still change settings or store albums before the engine is
    // constructed.
    if (!m_engine) {
        m_engine = std::make_unique<dm::PlayerEngine>(state, drive, settings, display, timers, messages, lookup, wave);
        m_engine->AddObserver(&observer);
    }
    return *m_engine;
}

std::string EngineHarness::StoreAlbum(const dm::SimDisc& d, const std::string& title, const std::string& folder,
                                      int32_t dcdbEntry) {
    const dm::Toc toc = TocOf(d);
    std::vector<int32_t> lengths;
    for (int i = 1; i <= toc.TrackCount(); ++i)
        lengths.push_back(dm::TrackLength(toc, i));
    dm::AlbumRecord album = MakeAlbum(*dm::CurrentDiscID(toc), toc.discLength, lengths, title);
    album.DcdbEntry = dcdbEntry;
    dm::TrackList tracks = MakeTracks(lengths);
    dm::WriteAlbum(folder.empty() ? settings.CollectionFolder : folder, album, tracks, true, true);
    return album.FileName.Str();
}

void EngineHarness::Insert(dm::SimDisc d) {
    disc = d;
    drive.InsertDisc(std::move(d));
}

void EngineHarness::Tick() { engine().Tick(userWaiting); }

void EngineHarness::Wait(int ms) {
    // Time moves in whole steps, so 1200 waits 1500 ms. The clock advances even while the bar
    // timer is off; only the tick is left out.
    for (int t = 0; t < ms; t += 500) {
        clock.Advance(500);
        if (timers.barEnabled)
            engine().Tick(userWaiting);
    }
}

// The condition is tested before each step, so one already met costs no time. A limit of 1000
// allows three steps, 1500 ms, before the last test.
bool EngineHarness::WaitFor(const std::function<bool()>& done, int maxMs) {
    for (int t = 0; t <= maxMs; t += 500) {
        if (done())
            return true;
        Wait(500);
    }
    return done();
}

void EngineHarness::HoldStepTimer(int ms) {
    // The step timer fires `interval` after its last start; the engine
    // restarts it with the next interval on every tick.
    int64_t now = 0;
    int64_t next = timers.stepInterval;
    // With a steady interval of 400 and a hold of 1000, ticks come at 400 and 800 and the last 200
    // ms pass without one. An interval of 0 means stopped and has to end the loop, as next would
    // no longer move on.
    while (timers.stepInterval > 0 && next <= ms) {
        clock.Advance(next - now);
        now = next;
        engine().StepTimerTick();
        next = now + timers.stepInterval;
    }
    clock.Advance(ms - now);
}

Trace PlayToTheEnd(EngineHarness& h, int maxMs) {
    Trace trace;
    int last = 0;
    // The track is read before the clock moves and the position before the tick, because the tick
    // may change track or stop. A track played twice in a row is listed once.
    for (int t = 0; t < maxMs && h.Playing(); t += 500) {
        const int track = h.PlayingTrack();
        if (track != last)
            trace.order.push_back(track);
        last = track;
        h.clock.Advance(500);
        const int32_t p = h.Position();
        trace.furthest[track] = std::max(trace.furthest[track], p);
        trace.highest = std::max(trace.highest, p);
        h.engine().Tick();
    }
    return trace;
}

} // namespace dmtest
