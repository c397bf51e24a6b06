// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// discmind-tool: archiving a disc to FLAC files ("rip").
#include "app/tool/tool_commands.h"

#include <vector>

namespace dmtool {

#ifdef DISCMIND_TOOL_QT_MODULES
std::vector<Command> RipCommands();
#else
// Builds without the Qt-based modules have none of these commands.
inline std::vector<Command> RipCommands() { return {}; }
#endif

} // namespace dmtool
