// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A disc read for archiving rather than for listening: every sector is
// checked (a drive's reads are verified and repaired, an image is read as
// it is) and whatever could not be mended is counted, never hidden. The
// archive reads through it on its worker thread only.
#include "device/disc_layout.h"

#include <cstdint>
#include <string>

namespace dm {

struct SecureRead {
    // False: nothing more can be read at all (the disc went, the image
    // broke); the sectors asked for hold zeros.
    bool ok = true;
    // Sectors of the request that the checks could not mend (skipped after
    // the retries ran out, or unreadable); they hold what the source gave.
    int damagedSectors = 0;
};

class SecureReader {
public:
    virtual ~SecureReader() = default;
    SecureReader() = default;
    SecureReader(const SecureReader&) = delete;
    SecureReader& operator=(const SecureReader&) = delete;

    virtual const DiscLayout& Layout() const = 0;
    // What is read, for the log: "drive /dev/sr0" or "image /x/disc.cue".
    virtual std::string SourceText() const = 0;
    // How it is read, for the log: the checking mode and its retries.
    virtual std::string ModeText() const = 0;
    // The ISRC of track `n` (1-based) as the disc gives it; "" when none.
    virtual std::string Isrc(int /*n*/) const { return {}; }
    // Reads `count` audio sectors from `lsn` into `out` (2352 bytes each:
    // 588 stereo frames, 16-bit little-endian).
    virtual SecureRead Read(int32_t lsn, int count, uint8_t* out) = 0;
};

} // namespace dm
