// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/label_element.h"

namespace dm {

// Builds the three kinds of label element, setting only the fields passed in and leaving the
// others at the struct's defaults.
LabelElement LabelElement::Rect(double left, double top, double width, double height, int pen) {
    LabelElement e;
    e.kind = Kind::Rect;
    e.left = left;
    e.top = top;
    e.width = width;
    e.height = height;
    e.pen = pen;
    return e;
}

// Height stays 0 and pen stays 1, so a line has no pen choice here.
LabelElement LabelElement::Line(double left, double top, double width) {
    LabelElement e;
    e.kind = Kind::Line;
    e.left = left;
    e.top = top;
    e.width = width;
    return e;
}

LabelElement LabelElement::Text(double left, double top, double width, double height, LabelAlign align,
                                const LabelFont& font, std::string text) {
    LabelElement e;
    e.kind = Kind::Text;
    e.left = left;
    e.top = top;
    e.width = width;
    e.height = height;
    e.align = align;
    e.font = font;
    // The string was taken by value, so moving it saves a second copy.
    e.text = std::move(text);
    return e;
}

} // namespace dm
