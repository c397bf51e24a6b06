#pragma once
// The rows of a list window (any ListTable: the collection list, the
// search results) as the table the export formats read.
#include "collection/export/export_table.h"

namespace dm {

class ListTable;

// Every column with its header, every row in the order shown.
ExportTable ToExportTable(const ListTable& rows);

} // namespace dm
