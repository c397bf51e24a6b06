// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The state file of a disc left playing after the program closed ("Stop"
// off): the helper process that plays the rest of the range writes where
// it is; the next start of the program reads it, ends the helper and plays
// on from there itself.
#include <cstdint>
#include <optional>
#include <string>

namespace dm {

struct PlaybackHandoff {
    int64_t pid = 0; // the helper process
    std::string drive; // the device or image it plays ("" = default drive)
    int32_t position = 0; // absolute ms it has reached
    int32_t end = 0; // absolute ms where its range ends
};

// Written whole (a temporary file renamed over the old one), so a reader
// never sees half of it.
bool WriteHandoff(const std::string& path, const PlaybackHandoff& state);
// nullopt when the file is missing or is not one of ours.
std::optional<PlaybackHandoff> ReadHandoff(const std::string& path);

} // namespace dm
