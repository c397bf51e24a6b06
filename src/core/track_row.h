#pragma once
// The common row of the three track lists: title, "Tr", "長さ", sub-artist.
#include "core/records.h"

#include <string>

namespace dm {

struct TrackRow {
    std::string title;     // Shift-JIS
    std::string number;    // "%.2d"
    std::string length;    // "%.2d：%.2d", Shift-JIS (full-width colon)
    std::string subArtist; // Shift-JIS
};

// Whole seconds of a length: rounded to nearest; an exact half second
// (a value ending in 500 ms) rounds up, so 59 500 ms shows 01：00.
int RoundedSeconds(int32_t ms);

// "%.2d：%.2d" of minutes and seconds from whole seconds, Shift-JIS bytes.
std::string FormatMinSec(int seconds);

TrackRow MakeTrackRow(const TrackRecord& t);

} // namespace dm
