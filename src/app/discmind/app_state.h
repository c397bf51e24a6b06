// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The process-wide state of the program: one object, owned by Program and
// handed to the windows that read or change it. Start-up fills it; the
// engine, the windows and shutdown work on it. What the windows read is
// ProgramState; what only start-up needs lives here.
#include "player/program_state.h"

#include <string>

namespace dm {

struct AppState : ProgramState {
    // Where "DiscMind.INI" is read from and written to.
    std::string settingsPath;

    // --- Command line ---------------------------------------------------
    // The drive or disc image named by --drive; empty: the default drive.
    std::string drive;
    // Started with arguments (the AutoPlay form "/play /folder").
    bool autoPlayStart = false;

    // --- Start-up values ------------------------------------------------
    bool FirstRun = false;
};

} // namespace dm
