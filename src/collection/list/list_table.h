// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A table of Shift-JIS cells under one row of header texts, as the list
// windows show their albums. Commands find a column by its header text,
// never by its position, so a writer or a sort works on any such table.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dm {

class ListTable {
public:
    virtual ~ListTable() = default;

    virtual int ColumnCount() const = 0;
    // Header text of a column, Shift-JIS; empty for column 0 and out of range.
    virtual std::string Header(int column) const = 0;
    virtual std::size_t RowCount() const = 0;
    // Cell text, Shift-JIS; empty when row or column is out of range.
    virtual std::string Cell(std::size_t row, int column) const = 0;
    // The cell's text where it lies in the table's own memory (it stays
    // valid while the table is unchanged), for readers that only look at
    // it; nullopt where the text is made when asked for.
    virtual std::optional<std::string_view> CellView(std::size_t, int) const { return std::nullopt; }
    // Moves whole rows: afterwards row i is the row that stood at order[i].
    // `order` is a permutation of 0 .. RowCount()-1.
    virtual void Reorder(const std::vector<std::size_t>& order) = 0;

    // The column headed `utf8Header` (a UTF-8 source literal, compared as
    // Shift-JIS), or -1. Column 0 has no header and is never found.
    int FindColumn(std::string_view utf8Header) const;
    // The same for a header already in Shift-JIS.
    int FindColumnSjis(std::string_view sjisHeader) const;
};

} // namespace dm
