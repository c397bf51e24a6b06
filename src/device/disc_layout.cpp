#include "device/disc_layout.h"

#include <cstddef>

namespace dm {

namespace {
// Lead-out, lead-in and pre-gap between the audio session and the data
// session of an enhanced CD.
constexpr int64_t kSessionGapFrames = 11400;
} // namespace

int DiscLayout::TrackAt(int64_t frame) const {
    int found = -1;
    for (int i = 0; i < trackCount(); ++i)
        if (tracks[std::size_t(i)].frame <= frame) found = i;
    return found;
}

int64_t DiscLayout::AudioEnd(int index) const {
    if (index < 0 || index >= trackCount() || !tracks[std::size_t(index)].audio) return index >= 0 && index < trackCount() ? tracks[std::size_t(index)].frame : 0;
    int j = index;
    while (j + 1 < trackCount() && tracks[std::size_t(j + 1)].audio) ++j;
    if (j + 1 >= trackCount()) return leadOut;
    const int64_t data = tracks[std::size_t(j + 1)].frame;
    const int64_t lastAudio = tracks[std::size_t(j)].frame;
    return data - kSessionGapFrames > lastAudio ? data - kSessionGapFrames : data;
}

} // namespace dm
