// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/label_page.h"

#include "core/sjis.h"

#include <cstdio>

namespace dm {
namespace {

// Turns placed label elements into tab-separated text, one line per element. FormatLayout walks
// the vector in order and hands each element to FormatLayoutLine, which adds the page margins to
// the label's own coordinates and formats lengths through Mm.
std::string Mm(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v + 0.0); // + 0.0: no "-0.00"
    return buf;
}

const char* AlignName(LabelAlign a) {
    switch (a) {
    case LabelAlign::Right: return "right";
    case LabelAlign::Center: return "center";
    default: return "left";
    }
}


} // namespace

std::string FormatLayoutLine(const LabelElement& e) {
    // An element at left 5 and top 2.5 is written as "15.00" and "10.50", since the margins are 10
    // and 8 mm.
    const std::string left = Mm(e.left + kLabelMarginLeftMm), top = Mm(e.top + kLabelMarginTopMm);
    switch (e.kind) {
    case LabelElement::Kind::Rect:
        return "rect\t" + left + "\t" + top + "\t" + Mm(e.width) + "\t" + Mm(e.height) + "\t" + std::to_string(e.pen);
    case LabelElement::Kind::Line: return "line\t" + left + "\t" + top + "\t" + Mm(e.width);
    case LabelElement::Kind::Text: break;
    }
    // Only Text gets here: Rect and Line have returned inside the switch.
    return "text\t" + left + "\t" + top + "\t" + Mm(e.width) + "\t" + Mm(e.height) + "\t" + AlignName(e.align) + "\t" +
        SjisToEscapedUtf8(e.font.name) + "\t" + std::to_string(e.font.size) + "\t" + (e.font.bold ? "1" : "0") + "\t" +
        (e.font.italic ? "1" : "0") + "\t" + SjisToEscapedUtf8(e.text);
}

// The last line ends in a newline too; an empty vector gives an empty string.
std::string FormatLayout(const std::vector<LabelElement>& elements) {
    std::string out;
    for (const auto& e : elements)
        out += FormatLayoutLine(e) + "\n";
    return out;
}

} // namespace dm
