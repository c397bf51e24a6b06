// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How wide and how high a text prints in a font, in millimetres. The
// renderer's fonts answer on a real device (label_renderer.h); tests give
// fixed metrics.
#include "printing/label_settings.h"

#include <string>

namespace dm {

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // `sjis` is Shift-JIS bytes.
    virtual double WidthMm(const std::string& sjis, const LabelFont& font) const = 0;
    virtual double HeightMm(const std::string& sjis, const LabelFont& font) const = 0;
};

// Cuts `sjis` at its end until it is no wider than `width`. Whole
// characters go, so no half of a double-byte character is left behind.
std::string FitText(const std::string& sjis, double width, const LabelFont& font, const TextMetrics& metrics);

} // namespace dm
