// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/search/ui/search_outputs.h"

#include "core/sjis.h"

namespace dm {

// Copies the result window's rows and panel texts into the plain structures the exports take,
// reading the result without changing it.
ExportTable ResultExportTable(const SearchResult& result) {
    ExportTable t;
    const int columns = result.ColumnCount();
    for (int c = 0; c < columns; ++c)
        t.headers.push_back(result.Header(c));
    t.rows.reserve(result.RowCount());
    for (std::size_t r = 0; r < result.RowCount(); ++r) {
        std::vector<std::string> row;
        row.reserve(std::size_t(columns));
        // Cells follow the same column order as the headers, so index c means the same column in
        // both; a result without rows still delivers its headers.
        for (int c = 0; c < columns; ++c)
            row.push_back(result.Cell(r, c));
        t.rows.push_back(std::move(row));
    }
    return t;
}

ResultPanels ResultExportPanels(const std::string& contents, const std::string& scope, const std::string& mode) {
    return {Sjis(contents), Sjis(scope), Sjis(mode)};
}

} // namespace dm
