// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clipboard copy of one grid row: for each column with a label, in
// table order, the twelve-character label, the cell and CR LF. Empty cells
// still give their label line.
#include "collection/export/export_table.h"

#include <cstddef>
#include <string>

namespace dm {

std::string ListClipboardText(const ExportTable& table, std::size_t row);
std::string ResultClipboardText(const ExportTable& table, std::size_t row);

} // namespace dm
