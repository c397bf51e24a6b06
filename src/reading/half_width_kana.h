// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Kana to the half-width katakana that readings are written in.
#include <string>
#include <string_view>

namespace dm {

// UTF-8 in, UTF-8 out: hiragana and katakana become half-width katakana
// (voiced marks as their own character), the long-vowel mark "ｰ",
// full-width Latin letters and digits their ASCII forms; ASCII letters,
// digits and half-width katakana stay. Everything else is left out.
std::string HalfWidthReading(std::string_view utf8);

// True when `utf8` holds kana and nothing but kana, the long-vowel mark,
// blanks and name separators (",", "・", "、").
bool IsKanaName(std::string_view utf8);

} // namespace dm
