// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The list and result CSV formats and the CSV file-name rule. Every value
// stands between double quotes; a quote inside a value is kept as it is
// (not doubled), as the files this format has always produced.
#include "collection/export/export_table.h"

#include <string>
#include <string_view>
#include <vector>

namespace dm {

std::string ListCsv(const ExportTable& table);
std::string ResultCsv(const ExportTable& table);

// A name whose last four characters are not ".csv" (letter case ignored)
// is cut before the first "." of its file-name part (after the last "/"),
// then ".csv" is appended: list → list.csv, my.list.txt → my.csv,
// LIST.CSV unchanged, /a.b/list → /a.b/list.csv.
std::string CsvFileName(const std::string& name);

// One CSV line of quoted values, CR LF included.
void AppendCsvLine(std::string& out, const std::vector<std::string_view>& values);

} // namespace dm
