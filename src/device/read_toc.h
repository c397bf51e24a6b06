// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads a device's table of contents the way the player does: millisecond
// format first, then count, whole length, each track's start, length and kind, and
// where the audio ends.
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
        if (!device.TrackIsAudio(i))
            toc.dataTracks.push_back(i);
    }
    toc.audioEnd = device.AudioEnd();
    return toc;
}

} // namespace dm
