// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The result window's rows and panels as the exports take them.
#include "collection/export/export_table.h"
#include "collection/search/search_result.h"

#include <string>

namespace dm {

// Every column of the layout (hidden ones too, the exports pick theirs by
// heading), headers and cells in Shift-JIS.
ExportTable ResultExportTable(const SearchResult& result);

// PnlContents, PnlTitle and PnlSearch as shown (UTF-8), in Shift-JIS.
ResultPanels ResultExportPanels(const std::string& contents, const std::string& scope, const std::string& mode);

} // namespace dm
