// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// discmind-tool: The export formats and the list print to PDF.
#include "app/tool/tool_commands.h"

#include <vector>

namespace dmtool {

#ifdef DISCMIND_TOOL_QT_MODULES
std::vector<Command> ExportCommands();
#else
// Builds without the Qt-based modules have none of these commands.
inline std::vector<Command> ExportCommands() { return {}; }
#endif

} // namespace dmtool
