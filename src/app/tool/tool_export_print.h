// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The list print of discmind-tool: the same painting as the window's
// print, onto a PDF file instead of a printer.
#include "app/tool/tool_commands.h"
#include "collection/export/list_print_layout.h"

#include <string>
#include <vector>

namespace dmtool {

// Prints the job to `path` as PDF, whole or not at all: into a temporary
// file beside it, renamed over `path` once the document has ended.
// Returns the page count; throws std::runtime_error when the file cannot
// be written.
int PrintJobToPdf(const dm::ListPrintJob& job, const std::string& path);

// discmind-tool-gui's export: --format print only (discmind-tool does the rest).
std::vector<Command> ExportPrintCommands();

} // namespace dmtool
