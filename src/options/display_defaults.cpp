// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/display_defaults.h"

#include <algorithm>

namespace dm {

// Restores the display part of the options and turns stored values and raw font families into what
// the dialog's lists can show. The functions are independent and keep no state; only the reset
// writes to its argument.
void ResetDisplaySettings(OptionSettings& o) {
    const OptionSettings d;
    o.BackPattern = d.BackPattern;
    o.TitleFontColor = d.TitleFontColor;
    o.ListFontColor = d.ListFontColor;
    o.ZoshoFontColor = d.ZoshoFontColor;
    o.ZoshoBackColor = d.ZoshoBackColor;
    o.TitleFontName = o.ListFontName = o.ZoshoFontName = DefaultFontName();
    o.TitleFontSize = d.TitleFontSize;
    o.ListFontSize = d.ListFontSize;
    o.ZoshoFontSize = d.ZoshoFontSize;
    o.TitleBold = o.TitleItalic = o.ListBold = o.ListItalic = o.ZoshoBold = o.ZoshoItalic = false;
}

int ShownFontSize(int32_t stored, int fallback) {
    // Both limits belong to the range: 7 and 16 are shown as stored, while 6 or 17 gives the
    // fallback.
    return stored >= kFontSizeMin && stored <= kFontSizeMax ? int(stored) : fallback;
}

int ShownBackPattern(int32_t stored) { return stored >= 0 && stored <= 3 ? int(stored) : 4; }

std::vector<std::string> SelectableFontFaces(std::vector<std::string> families) {
    // The empty test comes first because front() needs at least one character.
    std::erase_if(families, [](const std::string& f) { return f.empty() || f.front() == '@'; });
    // unique() drops only neighbouring repeats, so the sort has to come before it.
    std::sort(families.begin(), families.end());
    families.erase(std::unique(families.begin(), families.end()), families.end());
    return families;
}

} // namespace dm
