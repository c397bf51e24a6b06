// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The export commands as the grid and property windows call them: each
// takes the window (parent of the dialogs, repainted before writing), the
// message box and what the window shows. The file exports ask for a name
// with the file-name dialog first; the "...To" forms take the name.
#include "collection/export/export_file.h"
#include "collection/export/export_table.h"
#include "collection/export/list_print_layout.h"
#include "core/track_row.h"
#include "desktop/message_box.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QPrinter;
class QWidget;

namespace dm {

// Tags 1 and 3: the list window's text and CSV exports.
void RunListTextExport(QWidget* window, MessageBox& box, const std::string& titlePanel, const ExportTable& table);
void RunListCsvExport(QWidget* window, MessageBox& box, const ExportTable& table);
// Tags 2 and 4: the result window's.
void RunResultTextExport(QWidget* window, MessageBox& box, const ResultPanels& panels, const ExportTable& table);
void RunResultCsvExport(QWidget* window, MessageBox& box, const ExportTable& table);
// Tags 1000 + n and 2000 + n: property window n.
void RunAlbumTextExport(QWidget* window, MessageBox& box, const std::string& title, const std::string& artist,
                        const std::vector<TrackRow>& rows);
void RunAlbumCsvExport(QWidget* window, MessageBox& box, const std::string& title, const std::string& artist,
                       const std::vector<TrackRow>& rows);

// The file-name dialog, then ExportTo with what `produce` makes.
void RunFileExport(QWidget* window, MessageBox& box, bool csv, const std::function<std::string()>& produce);

// After the dialog: the CSV name rule when `csv`, the overwrite question,
// the write under the wait cursor, the access-denied message.
ExportOutcome ExportTo(QWidget* window, MessageBox& box, const std::string& name, bool csv,
                       const std::function<std::string()>& produce);

// The list print: the confirmation with the row count, then the printer
// (the system's print dialog picks it, a PDF file included) unless one is
// given. Returns the pages printed (0 after the error message when the
// printer would not start), nothing when cancelled.
std::optional<int> RunListPrint(QWidget* window, MessageBox& box, const std::string& titlePanel,
                                const ExportTable& table, QPrinter* printer = nullptr);
std::optional<int> RunResultPrint(QWidget* window, MessageBox& box, const ResultPanels& panels,
                                  const ExportTable& table, QPrinter* printer = nullptr);
std::optional<int> RunPrintJob(QWidget* window, MessageBox& box, const ListPrintJob& job, QPrinter* printer);

// The clipboard copy of the selected row, replacing what was there.
void CopyListRowToClipboard(const ExportTable& table, std::size_t row);
void CopyResultRowToClipboard(const ExportTable& table, std::size_t row);

} // namespace dm
