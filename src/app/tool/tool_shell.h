// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// discmind-tool: The settings file and the old-collection conversion.
#include "app/tool/tool_commands.h"

#include <vector>

namespace dmtool {

std::vector<Command> ShellCommands();

} // namespace dmtool
