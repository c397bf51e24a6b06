// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The CRC-32 of zlib and of every rip log (polynomial 0xEDB88320): the
// "copy CRC" of a track's samples.
#include <cstddef>
#include <cstdint>

namespace dm {

// Continues `crc` (0 to start) over `n` bytes.
uint32_t Crc32Update(uint32_t crc, const uint8_t* data, std::size_t n);

} // namespace dm
