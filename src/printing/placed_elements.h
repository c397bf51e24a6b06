// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Collects a label's elements, moving each by the label's place on the
// sheet as it is added.
#include "printing/label_element.h"
#include "printing/label_layout.h"

#include <string>
#include <vector>

namespace dm {

class PlacedElements {
public:
    explicit PlacedElements(LabelOrigin origin) : m_origin(origin) {}

    void Rect(double l, double t, double w, double h, int pen) {
        m_out.push_back(LabelElement::Rect(l + m_origin.left, t + m_origin.top, w, h, pen));
    }
    void Line(double l, double t, double w) {
        m_out.push_back(LabelElement::Line(l + m_origin.left, t + m_origin.top, w));
    }
    void Text(double l, double t, double w, double h, LabelAlign a, const LabelFont& f, std::string s) {
        m_out.push_back(LabelElement::Text(l + m_origin.left, t + m_origin.top, w, h, a, f, std::move(s)));
    }

    std::vector<LabelElement> Take() { return std::move(m_out); }

private:
    LabelOrigin m_origin;
    std::vector<LabelElement> m_out;
};

} // namespace dm
