// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three identifiers the AccurateRip database files a disc under, and
// the address of its answer ("dBAR" file) below the database's root. Only
// audio tracks count: a mixed-mode disc's data track is left out of the
// sums and the count, an enhanced CD's lead-out is the disc's real one.
#include "device/disc_layout.h"

#include <cstdint>
#include <optional>
#include <string>

namespace dm {

struct ArDiscIds {
    int audioTracks = 0;
    uint32_t id1 = 0; // sum of the audio tracks' LSNs and the lead-out's
    uint32_t id2 = 0; // the same weighted by track position (LSN 0 counts 1)
    uint32_t cddb = 0; // the freedb id over every track, data included
    bool operator==(const ArDiscIds&) const = default;

    // "dBAR-013-00206791-01486a82-a710de0d.bin"
    std::string FileName() const;
    // "1/9/7/dBAR-..." : the last three hex digits of id1, last first.
    std::string Path() const;
    // "013-00206791-01486a82-a710de0d", for logs.
    std::string Text() const;
};

// nullopt for a disc without audio tracks.
std::optional<ArDiscIds> ComputeArDiscIds(const DiscLayout& layout);

} // namespace dm
