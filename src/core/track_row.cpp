// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/track_row.h"

#include "core/sjis.h"

#include <cstdio>

namespace dm {

int64_t RoundedSeconds(int64_t ms) {
    if (ms <= 0)
        return 0;
    // An exact half goes to the even second, in the list and the time
    // panel alike: 42 500 ms is 42 s, 43 500 ms is 44 s.
    const int64_t whole = ms / 1000, rest = ms % 1000;
    return rest > 500 || (rest == 500 && whole % 2 == 1) ? whole + 1 : whole;
}

std::string FormatMinSec(int seconds) {
    static const std::string colon = Sjis("：");
    if (seconds < 0)
        seconds = 0;
    char mm[16];
    char ss[8];
    std::snprintf(mm, sizeof mm, "%.2d", seconds / 60);
    std::snprintf(ss, sizeof ss, "%.2d", seconds % 60);
    return std::string(mm) + colon + ss;
}

TrackRow MakeTrackRow(const TrackRecord& t) {
    char no[8];
    std::snprintf(no, sizeof no, "%.2d", int(t.TrackNo));
    return TrackRow{t.Title.Str(), no, FormatMinSec(int(RoundedSeconds(t.Length))), t.SubArtist.Str()};
}

} // namespace dm
