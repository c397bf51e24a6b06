// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Track rows carried by a drag between windows, as the bytes of the MIME
// type kTrackRowsMimeType:
//   "DMTR1\n", then per row four fields (title, "Tr", "長さ", sub-artist)
//   each written as its byte count in decimal, ":" and the Shift-JIS bytes.
// Length-prefixed fields carry any byte as it is stored.
#include "core/track_row.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dm {

inline constexpr const char* kTrackRowsMimeType = "application/x-discmind-track-rows";

std::string EncodeTrackRows(const std::vector<TrackRow>& rows);
// Nothing for bytes that are not such a payload (wrong header, a field
// cut short, a count that is not a number or has leading zeros, more
// than kMaxPayloadRows rows or a field longer than kMaxPayloadField
// bytes).
std::optional<std::vector<TrackRow>> DecodeTrackRows(std::string_view bytes);

inline constexpr std::size_t kMaxPayloadRows = 999;
inline constexpr std::size_t kMaxPayloadField = 255;

} // namespace dm
