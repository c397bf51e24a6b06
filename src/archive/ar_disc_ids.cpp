// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/ar_disc_ids.h"

#include "core/disc_id.h"
#include "device/cd_time.h"

#include <cstdio>
#include <vector>

namespace dm {

// ComputeArDiscIds derives the identifiers from a disc's layout in one pass over its tracks. Text
// formats them, FileName wraps that text, and Path puts the folders taken from id1 in front.
std::string ArDiscIds::Text() const {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%03d-%08x-%08x-%08x", audioTracks, id1, id2, cddb);
    return buf;
}

std::string ArDiscIds::FileName() const { return "dBAR-" + Text() + ".bin"; }

std::string ArDiscIds::Path() const {
    // Three hex digits, three slashes and the terminator take 7 bytes.
    char buf[8];
    std::snprintf(buf, sizeof buf, "%x/%x/%x/", id1 & 15, (id1 >> 4) & 15, (id1 >> 8) & 15);
    return buf + FileName();
}

std::optional<ArDiscIds> ComputeArDiscIds(const DiscLayout& layout) {
    ArDiscIds ids;
    const int64_t audioEnd = layout.AudioEnd();
    // Layout positions include the lead-in; the sums use sector numbers without it.
    const auto leadOut = uint32_t(layout.leadOut - kLeadInFrames);
    std::vector<int32_t> allStarts;
    for (const DiscLayout::Track& t : layout.tracks) {
        // Collected before the filter, because the cddb id covers data tracks as well.
        allStarts.push_back(int32_t(t.frame));
        if (!t.audio || t.frame >= audioEnd)
            continue;
        const auto lsn = uint32_t(t.frame - kLeadInFrames);
        ++ids.audioTracks;
        ids.id1 += lsn;
        // The weight counts audio tracks only. Sector numbers 0 and 1000 with the lead-out at 5000
        // give id1 = 6000 and id2 = 1*1 + 1000*2 + 5000*3 = 17001.
        ids.id2 += (lsn == 0 ? 1u : lsn) * uint32_t(ids.audioTracks);
    }
    if (ids.audioTracks == 0)
        return std::nullopt;
    ids.id1 += leadOut;
    ids.id2 += leadOut * uint32_t(ids.audioTracks + 1);
    ids.cddb = StandardDiscID(allStarts, int32_t(layout.leadOut)).value_or(0);
    return ids;
}

} // namespace dm
