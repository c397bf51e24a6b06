// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a grid window hands to the exports: its header row and data rows,
// cells as the window shows them (Shift-JIS bytes). Column 0 is the grid's
// mark column and is never exported.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dm {

struct ExportTable {
    std::vector<std::string> headers;
    std::vector<std::vector<std::string>> rows;

    std::size_t RowCount() const { return rows.size(); }
    // A missing cell (a short row) reads as empty text.
    std::string_view Cell(std::size_t row, std::size_t column) const {
        const auto& r = rows[row];
        return column < r.size() ? std::string_view(r[column]) : std::string_view();
    }
    bool HasHeader(std::string_view header) const {
        for (std::size_t c = 1; c < headers.size(); ++c)
            if (headers[c] == header)
                return true;
        return false;
    }
};

// The heading panels of the search result window (Shift-JIS).
struct ResultPanels {
    std::string contents; // PnlContents: the search text
    std::string scope; // PnlTitle
    std::string mode; // PnlSearch
};

} // namespace dm
