// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The six sort orders of the collection list: menu and panel texts, and
// the key columns by header text for each list kind.
#include <array>
#include <string_view>

namespace dm {

inline constexpr int kDefaultSortOrder = 3; // artist ascending

struct CollectionSortOrder {
    int order; // 1..6, the setting `Zosho` of section `Sort`
    const char* objectName;
    const char* menuText; // UTF-8
    const char* panelText; // UTF-8
};

const std::array<CollectionSortOrder, 6>& CollectionSortOrders();
// nullptr unless 1 <= order <= 6.
const CollectionSortOrder* FindCollectionSortOrder(int order);

// Header texts (UTF-8) of the key columns. Title and artist are the
// reading columns in lists of kind 1 and 4, the names in kinds 2 and 3.
struct SortColumns {
    std::string_view primary;
    std::string_view secondary;
    bool descending;
};
SortColumns CollectionSortColumns(int order, int kind);

} // namespace dm
