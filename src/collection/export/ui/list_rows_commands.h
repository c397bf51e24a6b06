// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The output hooks of the collection list window and the search result
// window over their rows as they show them (a ListTable) and their panel
// texts (Shift-JIS):
//   env.printList = [&box](QWidget* w, const ListTable& rows, const std::string& title) {
//       PrintListRows(w, box, rows, title); };
// The rows are read only once the user has given a file name or agreed
// to print.
#include "collection/export/export_table.h"
#include "desktop/message_box.h"

#include <cstddef>
#include <string>

class QWidget;

namespace dm {

class ListTable;

void PrintListRows(QWidget* window, MessageBox& box, const ListTable& rows, const std::string& title);
void ExportListRowsText(QWidget* window, MessageBox& box, const ListTable& rows, const std::string& title);
void ExportListRowsCsv(QWidget* window, MessageBox& box, const ListTable& rows, const std::string& title);
void CopyListRow(const ListTable& rows, std::size_t row);

void PrintResultRows(QWidget* window, MessageBox& box, const ListTable& rows, const ResultPanels& panels);
void ExportResultRowsText(QWidget* window, MessageBox& box, const ListTable& rows, const ResultPanels& panels);
void ExportResultRowsCsv(QWidget* window, MessageBox& box, const ListTable& rows);
void CopyResultRow(const ListTable& rows, std::size_t row);

} // namespace dm
