// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The playback engine with the parts the program gives it: the CD device
// (its PCM tapped by the thumbnail recorder), the wave device on the
// desktop's audio output, the window's display and timers, the message box
// and the server lookup. Made with the player window, before start-up
// opens the device and starts the timer, so the first tick finds it.
#include "app/discmind/app_state.h"
#include "app/discmind/player_shutdown.h"
#include "device/sim_drive.h"
#include "media/wave_device.h"
#include "player/engine/player_engine.h"

#include <memory>

namespace dm {

class CdDevice;
class Clock;
class MessageBox;
class PlayerDisplay;
class PlayerTimers;
class ServerLookup;

class PlayerEngineHost {
public:
    // `device` may be null (no drive could be made): the engine then works
    // on an empty drive that start-up never opened, so the player shows the
    // device as unavailable and nothing plays.
    PlayerEngineHost(AppState& state, CdDevice* device, const Clock& clock, PlayerDisplay& display,
                     PlayerTimers& timers, MessageBox& messages, ServerLookup& lookup);
    ~PlayerEngineHost();
    PlayerEngineHost(const PlayerEngineHost&) = delete;
    PlayerEngineHost& operator=(const PlayerEngineHost&) = delete;

    PlayerEngine& Engine() { return *m_engine; }
    WaveDevice& Wave() { return m_wave; }

    // The engine's and the wave device's steps of shutdown.
    ShutdownHooks MakeShutdownHooks();

private:
    AppState& m_state;
    std::unique_ptr<SimDrive> m_noDrive;
    CdDevice* m_device;
    WaveDevice m_wave;
    std::unique_ptr<PlayerEngine> m_engine;
};

} // namespace dm
