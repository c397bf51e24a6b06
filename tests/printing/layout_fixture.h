// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rows, contents and element look-ups for the layout tests.
#include "core/sjis.h"
#include "printing/fixed_metrics.h"
#include "printing/label_layout.h"

#include <string>
#include <vector>

namespace dmtest {

// Makes numbered track rows and filters a layout's flat element list for the tests. The filters
// return copies in layout order, so a test can address the results by index.
inline std::vector<dm::TrackRow> Rows(int n, const std::string& prefix = "T") {
    std::vector<dm::TrackRow> rows;
    // Counts from 1 and pads the number to two digits: row 9 gets "09", row 10 gets "10".
    for (int i = 1; i <= n; ++i)
        rows.push_back({prefix + std::to_string(i), (i < 10 ? "0" : "") + std::to_string(i), dm::Sjis("03：30"), ""});
    return rows;
}

inline std::vector<dm::LabelElement> OfKind(const std::vector<dm::LabelElement>& all, dm::LabelElement::Kind k) {
    std::vector<dm::LabelElement> out;
    for (const auto& e : all)
        if (e.kind == k)
            out.push_back(e);
    return out;
}

// Text boxes whose text starts with `prefix` (Shift-JIS), in order.
inline std::vector<dm::LabelElement> TextsStarting(const std::vector<dm::LabelElement>& all,
                                                   const std::string& prefix) {
    // rfind with start 0 can match at the first byte alone, so a prefix further along in the text
    // does not count.
    std::vector<dm::LabelElement> out;
    for (const auto& e : all)
        if (e.kind == dm::LabelElement::Kind::Text && e.text.rfind(prefix, 0) == 0)
            out.push_back(e);
    return out;
}

// Track-number boxes: texts of the form "%2d.".
inline std::vector<dm::LabelElement> Numbers(const std::vector<dm::LabelElement>& all) {
    std::vector<dm::LabelElement> out;
    for (const auto& e : all) {
        const auto& t = e.text;
        // Accepts " 1." as well as "12.". The form is the only criterion, so a track title of
        // exactly that shape would be counted as a number too.
        if (e.kind == dm::LabelElement::Kind::Text && t.size() == 3 && t[2] == '.' &&
            (t[0] == ' ' || (t[0] >= '0' && t[0] <= '9')) && t[1] >= '0' && t[1] <= '9')
            out.push_back(e);
    }
    return out;
}

} // namespace dmtest
