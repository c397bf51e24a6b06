// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// QtArLookup: the database asked over HTTP(S) with Qt Network. Made and
// used on one thread (the rip's worker, or the tool's main thread), where
// Fetch waits in a local event loop of that thread, bounded by a timeout;
// the GUI thread never waits on it. Only http and https roots are asked;
// redirects never go to a less safe scheme; an answer larger than any
// dBAR file is refused.
#include "archive/ar_lookup.h"

#include <string>

namespace dm {

class QtArLookup final : public ArLookup {
public:
    // `root`: the database's address ending in "/" (a setting).
    explicit QtArLookup(std::string root, int timeoutMs = 15000);
    ArAnswer Fetch(const std::string& path) override;

    static constexpr long long kMaxAnswerBytes = 1 << 20;

private:
    std::string m_root;
    int m_timeoutMs;
};

} // namespace dm
