// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/export/ui/list_rows_commands.h"

#include "collection/export/csv_writer.h"
#include "collection/export/list_print_layout.h"
#include "collection/export/list_table_export.h"
#include "collection/export/text_writer.h"
#include "collection/export/ui/export_commands.h"

namespace dm {

// Connects the list and result windows' rows to the shared export commands by converting a
// ListTable into what those commands take. Prints convert the rows before the confirmation, since
// the job is built from the table; file exports convert inside the callback, after a name is
// given. Copies convert a single row.
void PrintListRows(QWidget* window, MessageBox& box, const ListTable& rows, const std::string& title) {
    // PrintList reads the rows through the job's table pointer, so this local has to outlive the
    // RunPrintJob call.
    const ExportTable table = ToExportTable(rows, &ListPrintColumns());
    RunPrintJob(window, box, MakeListPrintJob(title, table), nullptr);
}

void ExportListRowsText(QWidget* window, MessageBox& box, const ListTable& rows, const std::string& title) {
    RunFileExport(window, box, false, [&] { return ListTextOf(title, rows); });
}

// The title is not used: the CSV text is made from the rows alone.
void ExportListRowsCsv(QWidget* window, MessageBox& box, const ListTable& rows, const std::string&) {
    RunFileExport(window, box, true, [&] { return ListCsvOf(rows); });
}

// The converted table holds just the wanted row, so its index there is 0 whatever `row` was.
void CopyListRow(const ListTable& rows, std::size_t row) { CopyListRowToClipboard(RowAsExportTable(rows, row), 0); }

void PrintResultRows(QWidget* window, MessageBox& box, const ListTable& rows, const ResultPanels& panels) {
    // Unlike the list print, no column selection is passed here.
    const ExportTable table = ToExportTable(rows);
    RunPrintJob(window, box, MakeResultPrintJob(panels, table), nullptr);
}

void ExportResultRowsText(QWidget* window, MessageBox& box, const ListTable& rows, const ResultPanels& panels) {
    RunFileExport(window, box, false, [&] { return ResultTextOf(panels, rows); });
}

void ExportResultRowsCsv(QWidget* window, MessageBox& box, const ListTable& rows) {
    RunFileExport(window, box, true, [&] { return ResultCsvOf(rows); });
}

void CopyResultRow(const ListTable& rows, std::size_t row) { CopyResultRowToClipboard(RowAsExportTable(rows, row), 0); }

} // namespace dm
