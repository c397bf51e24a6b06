// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Little-endian integers stored as plain bytes, so record structs have
// alignment 1, no padding of their own, and the same bytes on every host.
#include <cstdint>
#include <cstring>

namespace dm {

struct LeU32 {
    uint8_t b[4];
    constexpr operator uint32_t() const {
        return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    }
    constexpr LeU32& operator=(uint32_t v) {
        b[0] = uint8_t(v);
        b[1] = uint8_t(v >> 8);
        b[2] = uint8_t(v >> 16);
        b[3] = uint8_t(v >> 24);
        return *this;
    }
};

struct LeI32 {
    uint8_t b[4];
    constexpr operator int32_t() const {
        return int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
    }
    constexpr LeI32& operator=(int32_t sv) {
        const uint32_t v = uint32_t(sv);
        b[0] = uint8_t(v);
        b[1] = uint8_t(v >> 8);
        b[2] = uint8_t(v >> 16);
        b[3] = uint8_t(v >> 24);
        return *this;
    }
};

static_assert(sizeof(LeU32) == 4 && alignof(LeU32) == 1);
static_assert(sizeof(LeI32) == 4 && alignof(LeI32) == 1);

} // namespace dm
