// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a digitally played disc's sectors come from: a disc image, or a
// physical drive through the error-correcting reader. Called on the reader
// thread only.
#include <cstdint>

namespace dm {

enum class ReadResult {
    Ok, // all sectors read
    Failed, // unreadable here; playback goes on past them (as silence)
    Gone, // the disc is no longer readable at all; playback ends here
};

class SectorReader {
public:
    virtual ~SectorReader() = default;
    // Reads `count` audio sectors (2352 bytes each: 588 stereo frames,
    // 16-bit little-endian) starting at `lsn` into `out`.
    virtual ReadResult Read(int32_t lsn, int count, uint8_t* out) = 0;
};

} // namespace dm
