// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the program playlist file (base name + ".DPG") into the player's
// program block.
#include "player/engine/player_state.h"

#include <string>
#include <vector>

namespace dm {

// At most the first 100 bytes of the file; a missing file gives an empty block.
ProgramBlock ReadProgramFile(const std::string& path);

// The entries that name a track of the disc (1..trackCount), in order.
// Entries outside that range have nothing to show or play and are left out.
std::vector<int> ProgramTracks(const ProgramBlock& block, int trackCount);

} // namespace dm
