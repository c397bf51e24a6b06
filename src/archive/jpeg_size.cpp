// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/jpeg_size.h"

namespace dm {

// Steps through a JPEG's marker segments by their lengths until a frame header gives the picture's
// size. Nothing is decoded, and each read is preceded by a check against the end of the bytes.
std::optional<JpegSize> ReadJpegSize(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    if (n < 4 || p[0] != 0xFF || p[1] != 0xD8)
        return std::nullopt;
    std::size_t at = 2;
    while (at + 4 <= n) {
        if (p[at] != 0xFF)
            return std::nullopt;
        const unsigned char marker = p[at + 1];
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        // These markers stand alone, with no length field after them.
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        // The length is big-endian and counts its own two bytes but not the marker: 00 10 means
        // 16, and the next marker is 18 bytes on.
        const std::size_t length = std::size_t(p[at + 2]) << 8 | p[at + 3];
        if (length < 2)
            return std::nullopt;
        // SOF0..SOF15, less DHT (C4), JPG (C8) and DAC (CC).
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            if (at + 10 > n || length < 8)
                return std::nullopt;
            // Past marker and length, 08 04 38 07 80 03 reads as height 1080, width 1920 and depth
            // 8 × 3 = 24.
            const unsigned char* f = p + at + 4;
            JpegSize s;
            s.height = uint32_t(f[1]) << 8 | f[2];
            s.width = uint32_t(f[3]) << 8 | f[4];
            s.depth = uint32_t(f[0]) * f[5];
            return s;
        }
        if (marker == 0xD9 || marker == 0xDA) // end, or scan data before any frame header
            return std::nullopt;
        at += 2 + length;
    }
    return std::nullopt;
}

} // namespace dm
