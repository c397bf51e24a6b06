// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saving the program block as the album's playlist file (CollectionFolder
// + FileName + ".DPG"), and the checks made before the editor opens.
#include "player/engine/player_state.h"

#include <optional>
#include <string>
#include <string_view>

namespace dm {

// The playlist file of the album `fileName`; empty for a name that is not
// a base name of the store.
std::string ProgramFilePath(const std::string& collectionFolder, std::string_view fileName);

// With entries, the 100 bytes replace the file (a new one is created when
// there is none); without, the file goes. False when that failed; the
// block in memory is the caller's either way.
bool SaveProgramFile(const std::string& path, const ProgramBlock& block);

// Why the editor cannot open now, as the warning's two lines (Shift-JIS,
// the second may be empty): no disc, an album not in the collection, or
// Program mode playing the list. Nothing when it may open.
struct ProgramRefusal {
    std::string line1;
    std::string line2;
};
std::optional<ProgramRefusal> ProgramEditorRefusal(const PlayerState& player);

} // namespace dm
