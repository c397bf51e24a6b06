// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/search/search_run.h"

namespace dm {

// Sorts only once the scan is complete; when SortBy refuses the order, the rows simply stay in
// scan order.
SearchResult RunSearch(const std::string& folder, const SearchRequest& request, const SearchProgress& progress) {
    SearchResult result = ScanForSearch(folder, request, progress);
    result.SortBy(request.order);
    return result;
}

} // namespace dm
