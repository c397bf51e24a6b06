// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixed-width field of the text and print formats: the cell followed
// by 48 blanks, cut to the first `width` bytes. Bytes, not characters: the
// cut may fall between the two bytes of a double-byte character, and a
// width above 48 leaves a short cell shorter than the width. Line breaks
// and tabs in the cell become blanks, so that a row stays one line.
#include <cstddef>
#include <string>
#include <string_view>

namespace dm {

inline constexpr std::size_t kFieldBlanks = 48;

void AppendFixedField(std::string& out, std::string_view cell, std::size_t width);

inline std::string FixedField(std::string_view cell, std::size_t width) {
    std::string out;
    AppendFixedField(out, cell, width);
    return out;
}

} // namespace dm
