// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/list/collection_sort_order.h"

#include "collection/list/list_kind.h"

namespace dm {

// Keeps the six sort orders in one table, built on the first call and handed out by reference, and
// turns an order and a list kind into two key columns and a direction. The column choice does not
// consult the table but goes by the number alone, so a changed order must be changed in both
// places.
const std::array<CollectionSortOrder, 6>& CollectionSortOrders() {
    static const std::array<CollectionSortOrder, 6> orders = {{
        {1, "MnuSortTii", "ﾀｲﾄﾙ昇順 ： ﾀｲﾄﾙ --> ｱｰﾃｨｽﾄ(&I)", "ﾀｲﾄﾙ昇順"},
        {2, "MnuSortTie", "ﾀｲﾄﾙ降順 ： ﾀｲﾄﾙ --> ｱｰﾃｨｽﾄ(&E)", "ﾀｲﾄﾙ降順"},
        {3, "MnuSortAa", "ｱｰﾃｨｽﾄ昇順 ： ｱｰﾃｨｽﾄ --> ﾀｲﾄﾙ(&A)", "ｱｰﾃｨｽﾄ昇順"},
        {4, "MnuSortAs", "ｱｰﾃｨｽﾄ降順 ： ｱｰﾃｨｽﾄ --> ﾀｲﾄﾙ(&S)", "ｱｰﾃｨｽﾄ降順"},
        {5, "MnuSortCa", "ｶﾃｺﾞﾘｰ昇順 ： ｶﾃｺﾞﾘ --> ｱｰﾃｨｽﾄ(&C)", "ｶﾃｺﾞﾘｰ昇順"},
        {6, "MnuSortCe", "ｶﾃｺﾞﾘｰ降順 ： ｶﾃｺﾞﾘ --> ｱｰﾃｨｽﾄ(&T)", "ｶﾃｺﾞﾘｰ降順"},
    }};
    return orders;
}

const CollectionSortOrder* FindCollectionSortOrder(int order) {
    if (order < 1 || order > 6)
        return nullptr;
    // Order n is found at index n - 1, so the entries must stay in numeric order.
    return &CollectionSortOrders()[std::size_t(order - 1)];
}

SortColumns CollectionSortColumns(int order, int kind) {
    const bool readings = kind == kJapaneseList || kind == kDcdbList;
    const std::string_view title = readings ? "Title読み" : "タイトル";
    const std::string_view artist = readings ? "Artist読み" : "アーティスト";
    const std::string_view category = "カテゴリー";
    // Even orders run downwards: 3 gives artist then title ascending, 4 the same columns
    // descending.
    const bool descending = order % 2 == 0;
    switch (order) {
    case 1:
    case 2: return {title, artist, descending};
    case 3:
    case 4: return {artist, title, descending};
    default: return {category, artist, descending};
    }
}

} // namespace dm
