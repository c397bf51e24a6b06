// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/text_fit.h"

#include "core/sjis.h"

#include <cstddef>

namespace dm {
namespace {

// Where the last character of `s` begins, reading from the front so a
// trail byte that looks like a lead byte is never taken for one.
std::size_t LastCharStart(const std::string& s) {
    std::size_t i = 0, last = 0;
    while (i < s.size()) {
        last = i;
        i += IsSjisLead(static_cast<unsigned char>(s[i])) && i + 1 < s.size() ? 2 : 1;
    }
    return last;
}

} // namespace

std::string FitText(const std::string& sjis, double width, const LabelFont& font, const TextMetrics& metrics) {
    std::string s = sjis;
    while (!s.empty() && metrics.WidthMm(s, font) > width)
        s.erase(LastCharStart(s));
    return s;
}

} // namespace dm
