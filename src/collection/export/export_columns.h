// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The columns each writer knows, found by header text: fixed widths of the
// text and print writers, the CSV column sets and the clipboard labels.
// Header texts are Shift-JIS, converted once from the source literals.
#include "collection/export/export_table.h"

#include <cstddef>
#include <string>
#include <vector>

namespace dm {

// A header a writer knows, with its field width in bytes (0 for CSV) or
// its clipboard label.
struct ColumnSpec {
    std::string header;
    std::size_t width = 0;
    std::string label;
};

// A table column a writer exports, in table order.
struct ColumnPick {
    std::size_t column;
    std::size_t width;
    const std::string* label;
};

// The table's columns (from 1, column 0 is the mark column) whose headers
// are in `known`, in table order; unknown headers are skipped.
std::vector<ColumnPick> PickColumns(const std::vector<std::string>& headers, const std::vector<ColumnSpec>& known);
inline std::vector<ColumnPick> PickColumns(const ExportTable& table, const std::vector<ColumnSpec>& known) {
    return PickColumns(table.headers, known);
}

const std::vector<ColumnSpec>& ListTextColumns();
const std::vector<ColumnSpec>& ResultTextColumns();
const std::vector<ColumnSpec>& ListPrintColumns();
// Location, release and label print only without a song-title column;
// track number and track time only with one.
const std::vector<ColumnSpec>& ResultPrintColumns(bool hasSongTitle);
const std::vector<ColumnSpec>& ListCsvColumns();
const std::vector<ColumnSpec>& ResultCsvColumns();
const std::vector<ColumnSpec>& ListCopyLabels();
const std::vector<ColumnSpec>& ResultCopyLabels();

// The song-title header "曲名", which switches the result print's columns.
const std::string& SongTitleHeader();

} // namespace dm
