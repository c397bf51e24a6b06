// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/sim_disc.h"

#include <algorithm>

namespace dm {

// Lays tracks end to end from their lengths and works out, by 1-based track number, where the disc
// stops playing.
SimDisc SimDisc::FromLengths(const std::vector<int32_t>& lengthsMs, int32_t firstStart) {
    SimDisc disc;
    int32_t at = firstStart;
    for (int32_t len : lengthsMs) {
        disc.starts.push_back(at);
        at += len;
    }
    disc.leadOut = at;
    return disc;
}

bool SimDisc::IsData(int n) const { return std::find(dataTracks.begin(), dataTracks.end(), n) != dataTracks.end(); }

int32_t SimDisc::PlayableEnd() const {
    if (sessionAudioEnd > 0)
        return sessionAudioEnd;
    // A data track before any audio ends nothing: with track 1 data and tracks 2 and 3 audio, the
    // result is the lead-out.
    bool audioSeen = false;
    for (int n = 1; n <= TrackCount(); ++n) {
        if (!IsData(n))
            audioSeen = true;
        else if (audioSeen)
            return starts[std::size_t(n - 1)];
    }
    return leadOut;
}

} // namespace dm
