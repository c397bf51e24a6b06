// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/crc32.h"

#include <array>

namespace dm {
namespace {

// Eight tables: eight bytes a step, which keeps the CRC far below the
// encoder's cost.
using Tables = std::array<std::array<uint32_t, 256>, 8>;

// Table 0 holds the raw remainder of each single byte. Table k holds that of the same byte
// followed by k zero bytes, made from table k-1 by one more byte step, so table 0 must be complete
// before the second loop starts.
Tables MakeTables() {
    Tables t{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[0][i] = c;
    }
    for (uint32_t i = 0; i < 256; ++i)
        for (std::size_t k = 1; k < 8; ++k)
            t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFF];
    return t;
}

const Tables& CrcTables() {
    static const Tables tables = MakeTables();
    return tables;
}

} // namespace

uint32_t Crc32Update(uint32_t crc, const uint8_t* data, std::size_t n) {
    const Tables& t = CrcTables();
    // This inversion undoes the one on return, so a long input may be fed in pieces: each call
    // takes the previous result.
    uint32_t c = ~crc;
    while (n >= 8) {
        const uint32_t a =
            c ^ (uint32_t(data[0]) | uint32_t(data[1]) << 8 | uint32_t(data[2]) << 16 | uint32_t(data[3]) << 24);
        // The first byte of the block has seven more behind it and so uses table 7, and the last
        // uses table 0.
        c = t[7][a & 0xFF] ^ t[6][(a >> 8) & 0xFF] ^ t[5][(a >> 16) & 0xFF] ^ t[4][a >> 24] ^ t[3][data[4]] ^
            t[2][data[5]] ^ t[1][data[6]] ^ t[0][data[7]];
        data += 8;
        n -= 8;
    }
    while (n--)
        c = t[0][(c ^ *data++) & 0xFF] ^ (c >> 8);
    return ~c;
}

} // namespace dm
