// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// discmind-tool: Server lookups and submissions.
#include "app/tool/tool_commands.h"

#include <vector>

namespace dmtool {

#ifdef DISCMIND_TOOL_QT_MODULES
std::vector<Command> OnlineCommands();
#else
// Builds without the Qt-based modules have none of these commands.
inline std::vector<Command> OnlineCommands() { return {}; }
#endif

} // namespace dmtool
