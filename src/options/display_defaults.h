// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "全てデフォルトに戻す" of the font page, and the rules by which the
// dialog's lists show a stored value.
#include "config/settings.h"

#include <string>
#include <vector>

namespace dm {

// Background pattern 1; title and list fonts red, the collection-list font
// the system window-text colour on the system window colour; every face
// "ＭＳ Ｐゴシック", sizes 9, 11 and 11, bold and italic off. Nothing else.
void ResetDisplaySettings(OptionSettings& o);

// The sizes the three size lists offer.
inline constexpr int kFontSizeMin = 7;
inline constexpr int kFontSizeMax = 16;
// A stored size the list lacks shows as `fallback` (9 title, 11 others).
int ShownFontSize(int32_t stored, int fallback);

// The pattern button a stored BackPattern selects: 0..3 as they are,
// anything else 4.
int ShownBackPattern(int32_t stored);

// The faces the font lists offer: every family whose name does not begin
// with "@" (vertical-writing faces), sorted by name, without repeats.
std::vector<std::string> SelectableFontFaces(std::vector<std::string> families);

} // namespace dm
