// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The common row of the three track lists: title, "Tr", "長さ", sub-artist.
#include "core/records.h"

#include <cstdint>
#include <string>

namespace dm {

struct TrackRow {
    std::string title; // Shift-JIS
    std::string number; // "%.2d"
    std::string length; // "%.2d：%.2d", Shift-JIS (full-width colon)
    std::string subArtist; // Shift-JIS
};

// Whole seconds of a length, rounded to nearest with an exact half second
// to even (42 500 ms shows 00：42, 59 500 ms 01：00); 0 for negative values.
int64_t RoundedSeconds(int64_t ms);

// "%.2d：%.2d" of minutes and seconds from whole seconds, Shift-JIS bytes.
std::string FormatMinSec(int seconds);

TrackRow MakeTrackRow(const TrackRecord& t);

} // namespace dm
