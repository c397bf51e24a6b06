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

} // namespace dm
