// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/search/search_request.h"

#include "core/categories.h"

namespace dm {

std::vector<std::string> ScopeCategories(SearchScope scope) {
    if (scope == SearchScope::Western)
        return WesternCategories();
    std::vector<std::string> names;
    for (const JapaneseCategory& c : JapaneseCategories())
        names.push_back(c.name);
    // A local CD database holds both kinds, mostly Western when it was built
    // from a public dump.
    if (scope == SearchScope::DcdbLocal)
        for (const std::string& w : WesternCategories())
            names.push_back(w);
    return names;
}

// A negative result tells the scan to skip the Foreign test, so the local store yields albums with
// either value.
int WantedForeign(SearchScope scope) {
    switch (scope) {
    case SearchScope::Japanese: return 0;
    case SearchScope::Western: return 1;
    case SearchScope::DcdbLocal: break;
    }
    return -1;
}

int WantedDcdbEntry(SearchScope scope) { return scope == SearchScope::DcdbLocal ? 1 : 0; }

} // namespace dm
