// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Input limits counted in Shift-JIS bytes, for the editor's text controls:
// a double-byte character counts two and is never split.
#include <cstddef>
#include <string>
#include <string_view>

namespace dm {

// The longest prefix of `utf8` whose Shift-JIS form fits in `maxBytes`;
// characters that have no Shift-JIS form are left out (they could not be
// stored).
std::string FitSjisInput(std::string_view utf8, std::size_t maxBytes);

} // namespace dm
