// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The process's peak memory, for the folder benchmarks (their folder is
// BenchFolder of bare_headers.h).
#include <sys/resource.h>

namespace dmbench {

// Peak resident memory of this process so far, KiB.
inline long MaxRssKb() {
    rusage ru{};
    ::getrusage(RUSAGE_SELF, &ru);
    return ru.ru_maxrss;
}

} // namespace dmbench
