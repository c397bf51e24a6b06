// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/export/clipboard_text.h"

#include "collection/export/export_columns.h"

namespace dm {

namespace {

// Copies one row as labelled lines; the two public functions differ only in the label set they
// pass on. A row index past the end, as in an empty table, gives empty text.
std::string RowText(const ExportTable& table, std::size_t row, const std::vector<ColumnSpec>& labels) {
    std::string out;
    if (row >= table.rows.size())
        return out;
    // Each pick points at a label inside `labels`, so that vector has to outlive the loop.
    for (const auto& p : PickColumns(table, labels))
        out.append(*p.label).append(table.Cell(row, p.column)).append("\r\n");
    return out;
}

} // namespace

std::string ListClipboardText(const ExportTable& table, std::size_t row) {
    return RowText(table, row, ListCopyLabels());
}

std::string ResultClipboardText(const ExportTable& table, std::size_t row) {
    return RowText(table, row, ResultCopyLabels());
}

} // namespace dm
