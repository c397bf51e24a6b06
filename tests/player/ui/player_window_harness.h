// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player window over the real engine, a simulated drive and a virtual
// clock: a disc plays in no time while the window is driven as a user
// would drive it.
#include "device/clock.h"
#include "device/sim_drive.h"
#include "fakes/fake_message_box.h"
#include "online/server_lookup.h"
#include "player/engine/fake_thumb_wave.h"
#include "player/engine/player_engine.h"
#include "player/program_state.h"
#include "player/ui/player_window.h"
#include "player/ui/qt_player_timers.h"
#include "support/temp_dir.h"

#include <memory>
#include <vector>

class QWidget;

namespace dmtest {

class PlayerWindowHarness {
public:
    // `serverLookup` null: no server lookup (finds nothing, asks nobody).
    explicit PlayerWindowHarness(dm::ServerLookup* serverLookup = nullptr);
    ~PlayerWindowHarness();

    void Insert(const std::vector<int32_t>& lengthsMs);
    void Remove();
    // One tick of TmrBar without moving time.
    void Tick();
    // Moves time by `ms` in ticks of 500 ms while the player timer runs.
    void Wait(int ms);

    // A left click on a widget's centre, or at `pos`.
    static void Click(QWidget* w, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers mods = {});
    static void ClickAt(QWidget* w, QPoint pos);
    // Drags the position marker by `dx` pixels.
    void DragMarkerTo(int left);

    int32_t Start(int track) const { return disc.starts[std::size_t(track - 1)]; }
    dm::PlayerState& player() { return app.player; }

    dm::ManualClock clock{1'000'000};
    dm::SimDrive drive{clock};
    TempDir dir;
    dm::ProgramState app;
    FakeMessageBox msg;
    FakeThumbWave wave;
    dm::NoServerLookup lookup;
    dm::PlayerWindowHooks hooks;
    dm::SimDisc disc;
    std::unique_ptr<dm::PlayerWindow> window;
    std::unique_ptr<dm::PlayerEngine> engine;
};

} // namespace dmtest
