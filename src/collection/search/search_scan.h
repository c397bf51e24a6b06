// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scan of RunSearch: every "*.DIX" file of the folder, in the order
// the listing gives (sorted by name, so a search without sorting lists the
// same order each time), kept or skipped by scope, category and text.
// The headers come from the folder's header index; in the song modes the
// track titles come from its track-title index, looked at only for albums
// that passed every other test.
#include "collection/search/search_request.h"
#include "collection/search/search_result.h"

#include <functional>
#include <string>

namespace dm {

// Called after every album and every track read, so a window can keep its
// events moving; `done` of `total` album files looked at so far.
using SearchProgress = std::function<void(int done, int total)>;

// At most this many track records are read from one .DCD file (a CD holds
// no more than 99 tracks); the rest of an oversized file is ignored.
inline constexpr int kMaxSearchTracks = 99;

// Scans `folder` (ending in "/") for `request` and returns the rows in scan
// order; `request.order` is not applied here. An empty text yields nothing.
SearchResult ScanForSearch(const std::string& folder, const SearchRequest& request,
                           const SearchProgress& progress = {});

} // namespace dm
