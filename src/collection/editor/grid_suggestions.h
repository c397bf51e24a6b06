// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's suggestion lists built from the rows the collection list
// window shows, for an editor opened from that window. Same rules as
// BuildSuggestionLists over the files.
#include "collection/editor/album_editor.h"
#include "collection/list/list_table.h"

#include <string>
#include <vector>

namespace dm {

// `grid` holds the list's cells, Shift-JIS: row 0 the header texts, rows
// 1.. the albums. Columns are found by header: "アーティスト",
// "Artist読み", "カテゴリー", "ありか", "Foreign". A missing column reads as
// empty (a missing "Foreign" as 0). 0 on success, -2 when memory runs out.
int BuildSuggestionListsFromGrid(const std::vector<std::vector<std::string>>& grid, int foreign,
                                 EditorSuggestions& out);
// The same over the rows a list window shows.
int BuildSuggestionListsFromGrid(const ListTable& table, int foreign, EditorSuggestions& out);

} // namespace dm
