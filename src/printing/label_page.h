// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sheet the labels are printed on: A4 portrait, the label's origin at
// the left margin of 10 mm and the top margin of 8 mm.
#include "printing/label_element.h"

#include <string>
#include <vector>

namespace dm {

inline constexpr double kLabelPageWidthMm = 210.0;
inline constexpr double kLabelPageHeightMm = 297.0;
inline constexpr double kLabelMarginLeftMm = 10.0;
inline constexpr double kLabelMarginTopMm = 8.0;

// One element a line, tab-separated, millimetres from the page's top-left
// corner with two decimals, texts in UTF-8 with control bytes escaped
// (SjisToEscapedUtf8):
//   rect LEFT TOP WIDTH HEIGHT PEN
//   line LEFT TOP WIDTH
//   text LEFT TOP WIDTH HEIGHT left|right|center FACE SIZE BOLD ITALIC TEXT
std::string FormatLayoutLine(const LabelElement& e);
std::string FormatLayout(const std::vector<LabelElement>& elements);

} // namespace dm
