// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The list sort shared by the collection list and the search results:
// rows ordered by a primary key column, rows with equal primary keys by a
// secondary key column, both in one direction.
#include "collection/list/list_table.h"

#include <string>
#include <string_view>

namespace dm {

// Sort key of a cell: FoldForSort, blanks (bytes 0..32) trimmed from both
// ends, ASCII letters lowered. Keys compare as unsigned bytes; a key that
// is a prefix of another sorts first.
std::string SortKey(std::string_view cell);

// Sorts the table's rows. Each key is computed once per row. The sort is
// stable: rows equal in both keys keep their order (folder order after a
// load), which makes the result the same on every run. A column of -1
// reads as empty keys.
void SortRows(ListTable& table, int primaryColumn, int secondaryColumn, bool descending);

} // namespace dm
