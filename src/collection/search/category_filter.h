// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The category test of a search: an album passes when its Category, with
// ASCII letters lowered, is exactly one of the filter's names. An album
// whose category is none of the scope's names (an empty one, say) never
// passes, restricted or not, except in the local CD database without a
// restriction: there every record is a candidate, whatever it is filed under.
#include "collection/search/search_request.h"

#include <string>
#include <string_view>
#include <vector>

namespace dm {

class CategoryFilter {
public:
    // `checked` (Shift-JIS) restricts the scope's list; empty: the whole list.
    // Names not in the scope's list are ignored, so a restriction can only
    // narrow the scope.
    CategoryFilter(SearchScope scope, const std::vector<std::string>& checked);

    bool Passes(std::string_view category) const;
    // No restriction: every name of the scope passes.
    bool All() const { return m_all; }
    const std::vector<std::string>& Names() const { return m_names; }

private:
    std::vector<std::string> m_names;
    bool m_all;
    bool m_any = false; // every category passes
};

} // namespace dm
