// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/export/list_table_export.h"

#include "collection/export/table_rows.h"
#include "collection/export/text_writer.h"
#include "collection/list/list_table.h"

namespace dm {

namespace {

// Feeds the export formats from a ListTable in two ways. The text and CSV functions wrap it in a
// RowsView, so the shared row loops fetch one cell at a time. ToExportTable and RowAsExportTable
// choose the column numbers once and build headers and cells from that same list, which keeps cell
// i of a row under header i. On both paths column 0 keeps its place with an empty header, since
// exported columns are counted from 1.
std::vector<int> Columns(const ListTable& rows, const std::vector<ColumnSpec>* known) {
    std::vector<int> columns;
    for (int c = 0; c < rows.ColumnCount(); ++c) {
        if (known && c != 0) {
            const std::string h = rows.Header(c);
            bool wanted = false;
            for (const auto& spec : *known)
                wanted = wanted || spec.header == h;
            if (!wanted)
                continue;
        }
        columns.push_back(c);
    }
    return columns;
}

// Expects `out` to be empty and columns[0] to be the mark column: the blank cell stands in for it,
// and the loop goes on from the second entry.
void CopyRow(const ListTable& rows, std::size_t r, const std::vector<int>& columns, std::vector<std::string>& out) {
    out.reserve(columns.size());
    out.emplace_back(); // the mark column is never exported
    for (std::size_t i = 1; i < columns.size(); ++i)
        out.push_back(rows.Cell(r, columns[i]));
}

ExportTable Headers(const ListTable& rows, const std::vector<int>& columns) {
    ExportTable t;
    t.headers.reserve(columns.size());
    for (const int c : columns)
        t.headers.push_back(c == 0 ? std::string() : rows.Header(c));
    return t;
}

// The rows in place, as the row loops read a table.
struct RowsView {
    // Only a reference, so the list must outlive the view; here each view is a temporary that
    // lasts for one call.
    const ListTable& rows;
    std::vector<std::string> headers;

    explicit RowsView(const ListTable& r) : rows(r) {
        // No column is left out, so a column number picked from these headers is also the list's
        // own and Cell can pass it straight on.
        for (int c = 0; c < r.ColumnCount(); ++c)
            headers.push_back(c == 0 ? std::string() : r.Header(c));
    }
    std::size_t RowCount() const { return rows.RowCount(); }
    // Returns a new string; the row loops append it within the same expression, before the
    // temporary is destroyed.
    std::string Cell(std::size_t r, std::size_t c) const { return rows.Cell(r, int(c)); }
};

} // namespace

std::string ListTextOf(std::string_view titlePanel, const ListTable& rows) {
    std::string out = ListTextHeading(titlePanel);
    AppendTextRows(out, RowsView(rows), ListTextColumns());
    return out;
}

std::string ListCsvOf(const ListTable& rows) {
    std::string out;
    AppendCsvRows(out, RowsView(rows), ListCsvColumns());
    return out;
}

std::string ResultTextOf(const ResultPanels& panels, const ListTable& rows) {
    std::string out = ResultTextHeading(panels);
    AppendTextRows(out, RowsView(rows), ResultTextColumns());
    return out;
}

std::string ResultCsvOf(const ListTable& rows) {
    std::string out;
    AppendCsvRows(out, RowsView(rows), ResultCsvColumns());
    return out;
}

// Columns are renumbered when `known` leaves some out: if only list columns 2 and 5 match, they
// become table columns 1 and 2, so later lookups must go through the new headers.
ExportTable ToExportTable(const ListTable& rows, const std::vector<ColumnSpec>* known) {
    const std::vector<int> columns = Columns(rows, known);
    ExportTable t = Headers(rows, columns);
    t.rows.resize(rows.RowCount());
    for (std::size_t r = 0; r < t.rows.size(); ++r)
        CopyRow(rows, r, columns, t.rows[r]);
    return t;
}

// The chosen row becomes row 0 of the result, whatever `row` was; an index past the end gives the
// headers with no rows.
ExportTable RowAsExportTable(const ListTable& rows, std::size_t row) {
    const std::vector<int> columns = Columns(rows, nullptr);
    ExportTable t = Headers(rows, columns);
    if (row < rows.RowCount()) {
        t.rows.emplace_back();
        CopyRow(rows, row, columns, t.rows.back());
    }
    return t;
}

} // namespace dm
