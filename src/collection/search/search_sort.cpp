// SPDX-License-Identifier: GPL-3.0-or-later
// The eight orders of the result window over the shared list sort and the
// list's key columns. Orders 5 and 6 (song title) have no counterpart in
// the collection list, but the list sort takes any two key columns, so one
// path serves all eight.
#include "collection/search/search_result.h"
#include "collection/search/search_sort.h"
#include "collection/search/search_texts.h"

#include "collection/list/list_kind.h"
#include "collection/list/list_sort.h"

namespace dm {

SortColumns SearchSortColumns(int order, SearchScope scope) {
    // Readings only in the Japanese scope: the store's results sort by the
    // visible names, as a Western list does.
    const int kind = scope == SearchScope::Japanese ? kJapaneseList : kWesternList;
    if (order == 5 || order == 6) {
        const SortColumns artist = CollectionSortColumns(3, kind);
        return {heading::kSong, artist.primary, order == 6};
    }
    // 7 and 8 are the list's 5 and 6 (category, then artist).
    return CollectionSortColumns(order > 6 ? order - 2 : order, kind);
}

bool SearchResult::SortBy(int order) {
    if (!SearchOrderAvailable(m_mode, order) || order == m_sortOrder)
        return false;
    const SortColumns keys = SearchSortColumns(order, m_scope);
    SortRows(*this, FindColumn(keys.primary), FindColumn(keys.secondary), keys.descending);
    m_sortOrder = order;
    return true;
}

} // namespace dm
