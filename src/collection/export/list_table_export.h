#pragma once
// The rows of a list window (any ListTable: the collection list, the
// search results) as the table the export formats read.
#include "collection/export/export_columns.h"
#include "collection/export/export_table.h"

#include <cstddef>
#include <vector>

namespace dm {

class ListTable;

// Every row in the order shown; every column, or only those whose headers
// a writer knows (`known`), in table order after the empty mark column.
// Leaving out the others spares computing cells no writer reads.
ExportTable ToExportTable(const ListTable& rows, const std::vector<ColumnSpec>* known = nullptr);

// The headers and the one row (the clipboard copy).
ExportTable RowAsExportTable(const ListTable& rows, std::size_t row);

} // namespace dm
