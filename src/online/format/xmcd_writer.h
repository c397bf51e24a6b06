// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The xmcd record this program submits for an album.
#include "core/records.h"

#include <string>
#include <vector>

namespace dm {

// The lines of the record body in order, Shift-JIS, without line ends; the
// last one is the "." that ends the submission. The record is keyed by the
// standard identifier of the album's table of contents and gives the disc
// length the servers compute. A line break or tab inside a field value
// stays in the line (XmcdWireLine escapes it); other control bytes become
// blanks, so a value can never start a line of its own.
std::vector<std::string> XmcdRecordLines(const AlbumRecord& album, const TrackList& tracks);

// One line as it goes on the wire, without its LF: EUC-JP at protocol
// level 1, UTF-8 at level 6, and in the value of a keyword line a line
// break, a tab and a backslash written as "\n", "\t" and "\\". Escaping
// the wire bytes rather than the Shift-JIS ones keeps the second byte of
// "ソ" or "表" (0x5C) from being taken for a backslash.
std::string XmcdWireLine(const std::string& line, int protoLevel = 1);

// The lines as they go on the wire, each through XmcdWireLine, then LF.
std::string XmcdWireText(const std::vector<std::string>& lines, int protoLevel = 1);

// Rounds n / d to the nearest whole number, halves to even (d > 0).
long long RoundHalfEvenDiv(long long n, long long d);

} // namespace dm
