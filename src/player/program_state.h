// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program state the player and the windows above it share: one object,
// owned by the application (its AppState adds what only start-up reads) and
// handed to the windows that read or change it.
#include "config/settings.h"
#include "player/engine/player_state.h"

#include <array>
#include <cstdint>
#include <string>

namespace dm {

// The secondary windows that exist at most once; each has an open flag.
enum WindowFlag : int {
    wfSearch = 0, // search dialog
    wfEditor = 1, // album editor
    wfResult = 2, // search result window
    wfCollection = 3, // collection list window
    wfLabel = 4, // label print window
    wfUnused5 = 5,
    wfPreview = 6, // print preview
    wfLyrics = 7, // lyrics window
    wfRip = 8, // the rip's progress dialog (a rip runs or shows its result)
    kWindowFlagCount = 9,
};

struct ProgramState {
    // --- Folders and settings -------------------------------------------
    // The program's folder (animations, help), ending in "/"; empty when
    // the command line named none it understood.
    std::string ProgramFolder;
    // Every value of the settings file; the four data folders live here
    // (settings.CollectionFolder etc.).
    Settings settings;

    // --- Start-up values ------------------------------------------------
    int colorDepth = 24; // bits per pixel times colour planes
    int normalClientHeight = 343;
    int normalClientWidth = 0;
    int lyricsHeight = 400;
    int lyricsWidth = 480;

    // --- Windows --------------------------------------------------------
    std::array<bool, kWindowFlagCount> windowOpen{};
    // Open album property windows + 1 (slots 1..count-1 are in use).
    int propertyWindowCount = 1;
    // The album editor holds changes not yet saved.
    bool editorModified = false;
    // The player window is in mini mode.
    bool miniMode = false;

    // --- Devices --------------------------------------------------------
    // -1: no sound-thumbnail device open.
    int WaveDevice = -1;

    // --- Busy flags (TimerBusy is the engine's, in `player`) ------------
    bool NetBusy = false; // network and home-page commands do nothing
    bool SearchBusy = false; // list windows refuse to close or re-enter

    // --- Playback engine ------------------------------------------------
    // DiscState, TransportState, the play mode, the disc in the drive.
    PlayerState player;
};

} // namespace dm
