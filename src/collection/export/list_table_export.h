// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows of a list window (any ListTable: the collection list, the
// search results) as the table the export formats read.
#include "collection/export/export_columns.h"
#include "collection/export/export_table.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dm {

class ListTable;

// Every row in the order shown; every column, or only those whose headers
// a writer knows (`known`), in table order after the empty mark column.
// Leaving out the others spares computing cells no writer reads.
ExportTable ToExportTable(const ListTable& rows, const std::vector<ColumnSpec>* known = nullptr);

// The text and CSV formats read straight from the rows, without a copy of
// the table: the same bytes as ListText(title, ToExportTable(rows)) etc.
std::string ListTextOf(std::string_view titlePanel, const ListTable& rows);
std::string ListCsvOf(const ListTable& rows);
std::string ResultTextOf(const ResultPanels& panels, const ListTable& rows);
std::string ResultCsvOf(const ListTable& rows);

// The headers and the one row (the clipboard copy).
ExportTable RowAsExportTable(const ListTable& rows, std::size_t row);

} // namespace dm
