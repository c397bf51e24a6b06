// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fitting a label text into its box: nothing wraps, the end is cut.
#include "printing/label_settings.h"
#include "printing/text_metrics.h"

#include <string>

namespace dm {

// Cuts `sjis` at its end until it is no wider than `width`. Whole
// characters go, so no half of a double-byte character is left behind.
std::string FitText(const std::string& sjis, double width, const LabelFont& font, const TextMetrics& metrics);

} // namespace dm
