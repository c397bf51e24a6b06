// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The multiple-match chooser: several albums answer a query and the user
// picks one. The lookup window implements it; the client only calls it.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace dm {

// One row of the chooser list; texts are Shift-JIS.
struct QueryMatch {
    std::string title;
    std::string artist;
    std::string category; // display name (CodeToCategory)
    std::string discId; // as the server wrote it
    // What tells pressings apart, where the source knows it (ASCII).
    std::string country;
    std::string date;
    std::string format;
};

class MatchChooser {
public:
    virtual ~MatchChooser() = default;
    // Shown modally. The index of the confirmed row, or nullopt when the
    // user cancelled.
    virtual std::optional<std::size_t> Choose(const std::vector<QueryMatch>& rows) = 0;
};

} // namespace dm
