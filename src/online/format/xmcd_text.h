// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text conventions shared by the record writer and the album editor.
#include <cstddef>
#include <string>
#include <string_view>

namespace dm {

inline constexpr std::size_t kXmcdLineLimit = 62;

// Shortens a record line (without its LF) from the end, a whole character
// at a time, until its wire form is at most `limit` bytes. Half-width
// katakana count two bytes, as they do on the wire, and so do a line
// break, a tab and a backslash, which go out escaped.
std::string FitLine(std::string_view line, std::size_t limit = kXmcdLineLimit);

// FoldToAscii, then spaces dropped at the start, at the very end, and after
// a two-byte character when a space or a two-byte character follows.
std::string NormalizeArtist(std::string_view sjis);

} // namespace dm
