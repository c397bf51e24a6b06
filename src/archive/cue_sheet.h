// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cue sheet of a ripped disc, one FILE per track file. A track's
// pre-gap (INDEX 00) lies at the end of the previous track's file, where
// the disc has it; track 1's pre-gap, not ripped, is a PREGAP (unless the
// hidden track was kept: then it is that file). Titles are UTF-8; a quote
// in them becomes an apostrophe, the format has no escape.
#include "archive/rip_album.h"
#include "archive/rip_job.h"
#include "device/secure_reader.h"

#include <string>
#include <vector>

namespace dm {

// `folder`: where the sheet goes (ending in "/"); files inside it are
// named relative to it.
std::string MakeCueSheet(const RipAlbum& album, const SecureReader& reader, const std::vector<RipTrackResult>& tracks,
                         const std::string& folder);

// "mm:ss:ff" of a frame count.
std::string CueTime(int64_t frames);

} // namespace dm
