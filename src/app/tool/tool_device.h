// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// discmind-tool: CD devices, disc images and thumbnail extraction.
#include "app/tool/tool_commands.h"

#include <vector>

namespace dmtool {

#ifdef DISCMIND_TOOL_QT_MODULES
std::vector<Command> DeviceCommands();
#else
// Builds without the Qt-based modules have none of these commands.
inline std::vector<Command> DeviceCommands() { return {}; }
#endif

} // namespace dmtool
