// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/engine/program_file.h"

#include "core/file_io.h"

namespace dm {

// Loads the program block of an album and filters it into the tracks to play, keeping order and
// repeats.
ProgramBlock ReadProgramFile(const std::string& path) {
    ProgramBlock block;
    // Forces Count() to 0 when the read fails or finds nothing.
    if (fileio::ReadPrefix(path, block.bytes.data(), block.bytes.size()) <= 0)
        block.bytes[0] = 0;
    return block;
}

std::vector<int> ProgramTracks(const ProgramBlock& block, int trackCount) {
    std::vector<int> tracks;
    for (int k = 1; k <= block.Count(); ++k) {
        const int t = block.Entry(k);
        if (t >= 1 && t <= trackCount)
            tracks.push_back(t);
    }
    return tracks;
}

} // namespace dm
