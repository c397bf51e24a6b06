// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ArChecksum: the AccurateRip v1 and v2 checksums of one track, fed in
// order with its stereo frames. Each frame is read as the little-endian
// 32-bit word (right << 16 | left) and multiplied by its 1-based position
// in the track; v1 sums the low halves of the products, v2 adds the high
// halves as well. The database leaves out the disc's edges, which drives
// read differently: the first 5 sectors less one frame of the first track
// and the last 5 sectors of the last track.
#include <cstddef>
#include <cstdint>

namespace dm {

inline constexpr int64_t kArEdgeFrames = 5 * 588;

class ArChecksum {
public:
    // `frames`: the track's length; `first`/`last`: its place among the
    // disc's audio tracks (a one-track disc is both).
    ArChecksum(int64_t frames, bool first, bool last);

    // Continues with `count` frames of 16-bit little-endian stereo.
    void Add(const uint8_t* le, std::size_t count);

    uint32_t V1() const { return m_low; }
    uint32_t V2() const { return m_low + m_high; }
    int64_t FramesSeen() const { return m_position; }

private:
    int64_t m_position = 0; // frames seen so far
    int64_t m_from; // the first 1-based multiplier counted
    int64_t m_to; // the last one counted
    uint32_t m_low = 0;
    uint32_t m_high = 0;
};

} // namespace dm
