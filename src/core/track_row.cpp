#include "core/track_row.h"

#include "core/sjis.h"

#include <cstdio>

namespace dm {

int RoundedSeconds(int32_t ms) {
    if (ms <= 0)
        return 0;
    // Half a second rounds up: 59 500 ms is a minute.
    return int((int64_t(ms) + 500) / 1000);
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
    return TrackRow{t.Title.str(), no, FormatMinSec(RoundedSeconds(t.Length)), t.SubArtist.str()};
}

} // namespace dm
