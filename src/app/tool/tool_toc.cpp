// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tool/tool_toc.h"

namespace dmtool {

// Turns track starts into lengths by subtracting neighbours: starts 150 and 1000 with a discLength
// of 2000 put the lead-out at 2150 and give lengths 850 and 1150.
dm::Toc TocFromStarts(int64_t discLength, const std::vector<int64_t>& starts) {
    dm::Toc toc;
    toc.discLength = int32_t(discLength);
    // Without starts there is no front() to read, and the result has no tracks.
    const int64_t leadOut = discLength + (starts.empty() ? 0 : starts.front());
    for (std::size_t i = 0; i < starts.size(); ++i) {
        toc.starts.push_back(int32_t(starts[i]));
        const int64_t end = i + 1 < starts.size() ? starts[i + 1] : leadOut;
        toc.lengths.push_back(int32_t(end - starts[i]));
    }
    return toc;
}

} // namespace dmtool
