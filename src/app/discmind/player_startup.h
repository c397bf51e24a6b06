// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Creation of the player window, step by step: flags, window size, the
// settings, the CD device, column widths, mini mode, the first-run
// shortcut, the old-collection offer, the colour-depth warning, the
// first-run association and the timer. The window, the dialogs, the
// device and the desktop are passed in, so tests run it on fakes.
#include "app/discmind/app_state.h"
#include "player/player_view.h"

#include <functional>
#include <string>

namespace dm {

class CdDevice;
class DesktopIntegration;
class FirstRunMarker;
class StartupDialogs;

struct StartupParts {
    PlayerView* view = nullptr;
    StartupDialogs* dialogs = nullptr;
    // Null when no CD device could be made: start-up goes on without one.
    CdDevice* device = nullptr;
    DesktopIntegration* desktop = nullptr;
    FirstRunMarker* firstRun = nullptr;
    // The root of the default data folders, ending in "/".
    std::string dataFolder;
    // Loads the server list and picks this run's servers (the online layer).
    std::function<void()> loadServerList;
    // Right after the device opened: takes over a disc a former run left
    // playing (it then plays here, and the first tick joins it).
    std::function<void(CdDevice&)> takeOverPlayback;
};

enum class StartupResult {
    Running, // the timer is started; the message loop takes over
    Aborted, // the user refused the old-collection conversion
};

class PlayerStartup {
public:
    PlayerStartup(AppState& state, StartupParts parts) : m_state(state), m_parts(std::move(parts)) {}

    // state.ProgramFolder, settingsPath, drive and FirstRun are set before.
    StartupResult Run();

private:
    void ClearFlags();
    void ReadSettings();
    void OpenDevice();
    void OfferedConversionRefused();

    AppState& m_state;
    StartupParts m_parts;
};

} // namespace dm
