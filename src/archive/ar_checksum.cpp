// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/ar_checksum.h"

#include <algorithm>

namespace dm {

// Sums frame-times-position products inside a window of multipliers that is fixed here and applied
// by Add, which may be called with pieces of any size. A first track starts at multiplier 2940, so
// 2939 frames are left out; a last track stops 2940 frames early.
ArChecksum::ArChecksum(int64_t frames, bool first, bool last)
    : m_from(first ? kArEdgeFrames : 1), m_to(last ? frames - kArEdgeFrames : frames) {}

void ArChecksum::Add(const uint8_t* le, std::size_t count) {
    const int64_t begin = m_position + 1; // multiplier of the first frame given
    const int64_t end = begin + int64_t(count); // one past the last
    const int64_t from = std::max(begin, m_from);
    // m_to is itself counted while end is not, hence the - 1. A piece wholly outside the window
    // gives from > to and adds nothing.
    const int64_t to = std::min(end - 1, m_to);
    uint32_t low = m_low, high = m_high;
    for (int64_t m = from; m <= to; ++m) {
        const uint8_t* p = le + (m - begin) * 4;
        const uint64_t word = uint64_t(p[0]) | uint64_t(p[1]) << 8 | uint64_t(p[2]) << 16 | uint64_t(p[3]) << 24;
        // The product needs 64 bits to keep its high half: word 0x80000000 at multiplier 2 adds 0
        // to low and 1 to high. Both sums wrap at 32 bits.
        const uint64_t product = word * uint64_t(m);
        low += uint32_t(product);
        high += uint32_t(product >> 32);
    }
    m_low = low;
    m_high = high;
    // Skipped frames count too, or later multipliers would be wrong.
    m_position += int64_t(count);
}

} // namespace dm
