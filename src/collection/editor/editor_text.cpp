// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/editor/editor_text.h"

#include "core/sjis.h"
#include "core/text_rules.h"

namespace dm {

std::string StripHttpScheme(std::string_view url) {
    constexpr std::string_view kScheme = "http://";
    std::string out(url);
    if (url.find(kScheme) == std::string_view::npos)
        return out;
    // An upper-case scheme standing before the lower-case one is the one erased.
    const std::size_t at = AsciiLower(url).find(kScheme);
    if (at != std::string::npos)
        out.erase(at, kScheme.size());
    return out;
}

std::string WesternReading(std::string_view text) { return std::string(CutSjis(text, 8)); }

} // namespace dm
