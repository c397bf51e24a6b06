// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table of contents "--length DL --starts P1,P2,..." names.
#include "core/disc_id.h"

#include <cstdint>
#include <vector>

namespace dmtool {

// Each track's length from consecutive starts, the last running to the
// lead-out (the first start plus the disc length).
dm::Toc TocFromStarts(int64_t discLength, const std::vector<int64_t>& starts);

} // namespace dmtool
