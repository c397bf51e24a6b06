// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// discmind-tool: xmcd records into a collection.
#include "app/tool/tool_commands.h"

#include <vector>

namespace dmtool {

#ifdef DISCMIND_TOOL_QT_MODULES
std::vector<Command> ImportCommands();
#else
// Builds without the Qt-based modules have none of these commands.
inline std::vector<Command> ImportCommands() { return {}; }
#endif

} // namespace dmtool
