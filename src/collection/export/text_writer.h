// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The list and result text formats: a heading, an empty line, then one
// numbered line of fixed-width fields per table row. Shift-JIS, CR LF.
#include "collection/export/export_table.h"

#include <string>
#include <string_view>

namespace dm {

// "［" + title panel + "一覧］", then the rows.
std::string ListText(std::string_view titlePanel, const ExportTable& table);

// "［蔵書録検索結果：" + search text + "］", four blanks, the scope, four
// blanks, the search mode; then the rows.
std::string ResultText(const ResultPanels& panels, const ExportTable& table);

// The headings with the empty line after them.
std::string ListTextHeading(std::string_view titlePanel);
std::string ResultTextHeading(const ResultPanels& panels);

} // namespace dm
