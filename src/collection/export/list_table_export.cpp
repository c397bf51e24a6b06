#include "collection/export/list_table_export.h"

#include "collection/list/list_table.h"

namespace dm {

ExportTable ToExportTable(const ListTable& rows) {
    ExportTable t;
    const int columns = rows.columnCount();
    t.headers.reserve(std::size_t(columns));
    for (int c = 0; c < columns; ++c)
        t.headers.push_back(rows.header(c));
    t.rows.resize(rows.rowCount());
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        auto& row = t.rows[r];
        row.reserve(std::size_t(columns));
        for (int c = 0; c < columns; ++c)
            row.push_back(rows.cell(r, c));
    }
    return t;
}

} // namespace dm
