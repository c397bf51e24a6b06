// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/search/category_filter.h"

#include "core/text_rules.h"

#include <algorithm>

namespace dm {

// Keeps only those checked names that the scope knows, in the scope's order, and Passes compares
// an album's lowered category with them.
CategoryFilter::CategoryFilter(SearchScope scope, const std::vector<std::string>& checked) {
    const std::vector<std::string> list = ScopeCategories(scope);
    for (const std::string& name : list)
        if (std::find(checked.begin(), checked.end(), name) != checked.end())
            m_names.push_back(name);
    // Read before the fallback below fills the list; afterwards the list no longer tells whether a
    // restriction was in force.
    m_all = m_names.empty();
    m_any = m_all && scope == SearchScope::DcdbLocal;
    if (m_names.empty())
        m_names = list;
}

bool CategoryFilter::Passes(std::string_view category) const {
    if (m_any)
        return true;
    const std::string lowered = AsciiLower(category);
    return std::find(m_names.begin(), m_names.end(), lowered) != m_names.end();
}

} // namespace dm
