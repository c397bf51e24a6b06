// The eight orders of the result window over the shared list sort. Orders
// 5 and 6 (song title) have no counterpart in the collection list, but the
// list sort takes any two key columns, so one path serves all eight.
#include "collection/search/search_result.h"
#include "collection/search/search_sort.h"
#include "collection/search/search_texts.h"

#include "collection/list/list_sort.h"

namespace dm {

SortColumns SearchSortColumns(int order, SearchScope scope) {
    const bool readings = scope == SearchScope::Japanese;
    const std::string_view title = readings ? heading::kTitleReading : heading::kTitle;
    const std::string_view artist = readings ? heading::kArtistReading : heading::kArtist;
    const bool descending = order % 2 == 0;
    switch (order) {
    case 1:
    case 2: return {title, artist, descending};
    case 3:
    case 4: return {artist, title, descending};
    case 5:
    case 6: return {heading::kSong, artist, descending};
    default: return {heading::kCategory, artist, descending};
    }
}

bool SearchResult::sortBy(int order) {
    if (!SearchOrderAvailable(m_mode, order) || order == m_sortOrder)
        return false;
    const SortColumns keys = SearchSortColumns(order, m_scope);
    SortRows(*this, findColumn(keys.primary), findColumn(keys.secondary), keys.descending);
    m_sortOrder = order;
    return true;
}

} // namespace dm
