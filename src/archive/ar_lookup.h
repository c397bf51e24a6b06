// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a rip asks the AccurateRip database for a disc's answer: the "dBAR"
// file at the database's root + ArDiscIds::Path(). A database that cannot
// be reached is not an error: the tracks are then "not checked".
#include <string>

namespace dm {

struct ArAnswer {
    enum class Kind {
        Found, // bytes hold the file
        Missing, // the database has no file for the disc
        Unreachable, // no answer (no network, a timeout, a refused address)
    };
    Kind kind = Kind::Unreachable;
    std::string bytes;
    std::string reason; // for the log when not Found
};

class ArLookup {
public:
    virtual ~ArLookup() = default;
    // Blocks the calling (worker) thread until the answer or a timeout.
    virtual ArAnswer Fetch(const std::string& path) = 0;
};

} // namespace dm
