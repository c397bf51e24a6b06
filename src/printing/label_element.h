// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One thing printed on a label: an outline rectangle, a horizontal line or
// a single-line text box. Lengths in millimetres from the printable origin
// (the page's left and top margins).
#include "printing/label_settings.h"

#include <string>

namespace dm {

enum class LabelAlign { Left, Right, Center };

struct LabelElement {
    enum class Kind { Rect, Line, Text } kind = Kind::Text;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0; // rectangles and text boxes
    int pen = 1; // rectangles and lines, in pen units (label_renderer.h)
    LabelAlign align = LabelAlign::Left;
    LabelFont font; // text boxes
    std::string text; // text boxes, Shift-JIS

    static LabelElement Rect(double left, double top, double width, double height, int pen);
    static LabelElement Line(double left, double top, double width);
    static LabelElement Text(double left, double top, double width, double height, LabelAlign align,
                             const LabelFont& font, std::string text);
};

} // namespace dm
