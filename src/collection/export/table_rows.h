// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The row loops of the text and CSV formats, for any table that has
// `headers`, `RowCount()` and `Cell(row, column)`: the ExportTable, and the
// rows of a list window read in place (list_table_export.h), so a large
// list is written without a copy of its cells.
#include "collection/export/export_columns.h"
#include "collection/export/fixed_field.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace dm {

// One line per row: the number as "%.4d" (five digits past 9,999), a
// blank, then each known column's fixed-width field and a blank; CR LF.
template <class Table>
void AppendTextRows(std::string& out, const Table& table, const std::vector<ColumnSpec>& known) {
    const auto picks = PickColumns(table.headers, known);
    std::size_t lineBytes = 7; // number, blank, CR LF
    for (const auto& p : picks)
        lineBytes += p.width + 1;
    const std::size_t rows = table.RowCount();
    out.reserve(out.size() + rows * lineBytes);
    char number[24];
    for (std::size_t r = 0; r < rows; ++r) {
        const int n = std::snprintf(number, sizeof number, "%.4zu ", r + 1);
        out.append(number, std::size_t(n));
        for (const auto& p : picks) {
            AppendFixedField(out, table.Cell(r, p.column), p.width);
            out.push_back(' ');
        }
        out.append("\r\n");
    }
}

// One line per row: each known column's cell between double quotes
// (inner quotes kept as they are), separated by ","; CR LF.
template <class Table>
void AppendCsvRows(std::string& out, const Table& table, const std::vector<ColumnSpec>& known) {
    const auto picks = PickColumns(table.headers, known);
    const std::size_t rows = table.RowCount();
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t i = 0; i < picks.size(); ++i) {
            if (i != 0)
                out.push_back(',');
            out.push_back('"');
            out.append(std::string_view(table.Cell(r, picks[i].column)));
            out.push_back('"');
        }
        out.append("\r\n");
    }
}

} // namespace dm
