// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The choices of the print options dialog and the values it falls back
// to when a saved value is not among them.
#include "printing/label_settings.h"

#include <string>
#include <vector>

namespace dm {

// Font faces for the lists: every face except those whose name begins
// with "@" (the vertical-writing faces), sorted by name when asked.
std::vector<std::string> LabelFontChoices(const std::vector<std::string>& installed, bool sorted);

enum class LabelFontRole { Title, Artist, Music };

struct SizeRange {
    int first;
    int last;
    int fallback;
};
// Cassette: title 10 to 20 (14), tracks 5 to 9 (9). MD: title and
// artist 6 to 10 (9), tracks 5 to 8 (8).
SizeRange LabelSizeRange(LabelKind kind, LabelFontRole role);

// "DOLBY B", "DOLBY C", "DOLBY HX", "dbx", "NO" and "NORMAL", "HIGH",
// "METAL"; the fallbacks are "NO" and "NORMAL".
const std::vector<std::string>& NoiseReductionChoices();
const std::vector<std::string>& TapeTypeChoices();

// Index of `value` in `choices`, else of `fallback`, else 0 (the first).
int ChoiceIndex(const std::vector<std::string>& choices, const std::string& value, const std::string& fallback = {});
// Index of `size` in the range's list, else of its fallback.
int SizeIndex(const SizeRange& range, int size);

// The adjustment box: a whole number with an optional sign, blanks around
// it allowed; anything else counts as 0.
int32_t ParseOffset(const std::string& text);

} // namespace dm
