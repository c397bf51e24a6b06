// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The log of a rip, beside its files: what was read and how, and per
// track the file, the copy CRC, the AccurateRip checksums and verdict,
// then the summary line. Plain UTF-8 text, one "Key: value" per line.
#include "archive/rip_album.h"
#include "archive/rip_job.h"

#include <string>

namespace dm {

struct RipLogInput {
    std::string source; // "drive /dev/sr0", "image /x/disc.cue"
    std::string mode; // the reader's checking mode
    int readOffset = 0;
    int flacLevel = 5;
};

std::string MakeRipLog(const RipLogInput& in, const RipAlbum& album, const RipOutcome& outcome);

// "1A2B3C4D"
std::string Hex8(uint32_t v);

} // namespace dm
