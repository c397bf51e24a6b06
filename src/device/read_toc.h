#pragma once
// Reads a device's table of contents the way the player does: millisecond
// format first, then count, whole length, and each track's start and length.
#include "core/disc_id.h"
#include "device/cd_device.h"

namespace dm {

inline Toc ReadToc(CdDevice& device) {
    device.SetMillisecondFormat();
    Toc toc;
    const int n = device.TrackCountOf();
    toc.discLength = device.DiscLength();
    for (int i = 1; i <= n; ++i) {
        toc.starts.push_back(device.TrackStart(i));
        toc.lengths.push_back(device.TrackLength(i));
    }
    return toc;
}

} // namespace dm
