// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The xmcd record this program submits for an album.
#include "core/records.h"

#include <string>
#include <vector>

namespace dm {

// The lines of the record body in order, Shift-JIS, without line ends; the
// last one is the "." that ends the submission. Line breaks inside field
// values become spaces, so a value can never start a line of its own.
std::vector<std::string> XmcdRecordLines(const AlbumRecord& album, const TrackList& tracks);

// The lines as they go on the wire: each through SjisToEuc, then LF.
std::string XmcdWireText(const std::vector<std::string>& lines);

// Rounds n / d to the nearest whole number, halves to even (d > 0).
long long RoundHalfEvenDiv(long long n, long long d);

} // namespace dm
