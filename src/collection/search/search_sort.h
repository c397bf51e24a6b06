// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Key columns (by heading) of the result window's eight sort orders.
#include "collection/list/collection_sort_order.h"
#include "collection/search/search_request.h"

namespace dm {

// Orders 1..8: title, artist, song title, category, each ascending then
// descending. Title and artist are the reading columns in the Japanese
// scope and the visible names otherwise.
SortColumns SearchSortColumns(int order, SearchScope scope);

} // namespace dm
