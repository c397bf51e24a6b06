// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// RunSearch without the windows: the scan, then the order the request
// asks for. What the dialog and the tool call.
#include "collection/search/search_scan.h"

namespace dm {

// Scans `folder` and sorts the rows by `request.order` (0: scan order).
// The result's SortOrder() is the order applied.
SearchResult RunSearch(const std::string& folder, const SearchRequest& request, const SearchProgress& progress = {});

} // namespace dm
