// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/musicbrainz/id/sha1.h"

#include <string>

namespace dm {

namespace {

// Computes SHA-1 in one call over a padded copy of the input. Sha1 pads to whole 64-byte blocks
// and passes them in order to Block, which folds each into the five running words; these are
// finally written out high byte first. The rotation needs a count from 1 to 31, since 0 would
// shift by 32 bits.
constexpr uint32_t Rotl(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

void Block(std::array<uint32_t, 5>& h, const unsigned char* p) {
    uint32_t w[80];
    for (int i = 0; i < 16; ++i)
        w[i] = uint32_t(p[4 * i]) << 24 | uint32_t(p[4 * i + 1]) << 16 | uint32_t(p[4 * i + 2]) << 8 |
            uint32_t(p[4 * i + 3]);
    // Each further word depends on earlier ones, so the first sixteen must be in place.
    for (int i = 16; i < 80; ++i)
        w[i] = Rotl(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
    uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4];
    for (int i = 0; i < 80; ++i) {
        uint32_t f, k;
        if (i < 20) {
            f = (b & c) | (~b & d);
            k = 0x5A827999;
        } else if (i < 40) {
            f = b ^ c ^ d;
            k = 0x6ED9EBA1;
        } else if (i < 60) {
            f = (b & c) | (b & d) | (c & d);
            k = 0x8F1BBCDC;
        } else {
            f = b ^ c ^ d;
            k = 0xCA62C1D6;
        }
        const uint32_t t = Rotl(a, 5) + f + e + k + w[i];
        e = d;
        d = c;
        c = Rotl(b, 30);
        b = a;
        a = t;
    }
    // Added to the old state, not stored over it: this chains the blocks.
    h[0] += a;
    h[1] += b;
    h[2] += c;
    h[3] += d;
    h[4] += e;
}

} // namespace

std::array<uint8_t, 20> Sha1(std::string_view bytes) {
    std::array<uint32_t, 5> h = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    std::string padded(bytes);
    padded.push_back(char(0x80));
    // The last 8 bytes of the final block hold the length. An 804-byte text is 805 with the
    // marker, gets 19 zeros to reach 824, and ends at 832, or 13 blocks.
    while (padded.size() % 64 != 56)
        padded.push_back('\0');
    const uint64_t bits = uint64_t(bytes.size()) * 8;
    for (int i = 7; i >= 0; --i)
        padded.push_back(char((bits >> (8 * i)) & 0xFF));
    for (std::size_t off = 0; off < padded.size(); off += 64)
        Block(h, reinterpret_cast<const unsigned char*>(padded.data() + off));
    std::array<uint8_t, 20> out{};
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 4; ++j)
            out[std::size_t(4 * i + j)] = uint8_t(h[std::size_t(i)] >> (24 - 8 * j));
    return out;
}

} // namespace dm
