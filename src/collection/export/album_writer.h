// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The album text and CSV formats of a property window: the album's title
// and artist, then its track list rows. Shift-JIS, CR LF.
#include "core/track_row.h"

#include <string>
#include <string_view>
#include <vector>

namespace dm {

// "[" title "/" artist "]", an empty line, then per track: "Tr", the song
// title as a 48-byte field, the length and the sub-artist, blank-separated.
std::string AlbumText(std::string_view title, std::string_view artist, const std::vector<TrackRow>& rows);

// The quoted title and artist on lines of their own, then one line of
// "Tr", title, length and sub-artist per track.
std::string AlbumCsv(std::string_view title, std::string_view artist, const std::vector<TrackRow>& rows);

} // namespace dm
