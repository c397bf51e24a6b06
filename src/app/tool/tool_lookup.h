// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// discmind-tool: The server list and the dial-up layer.
#include "app/tool/tool_commands.h"

#include <vector>

namespace dmtool {

#ifdef DISCMIND_TOOL_QT_MODULES
std::vector<Command> LookupCommands();
#else
// Builds without the Qt-based modules have none of these commands.
inline std::vector<Command> LookupCommands() { return {}; }
#endif

} // namespace dmtool
