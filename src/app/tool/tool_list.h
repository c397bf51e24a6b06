// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// discmind-tool: The collection list.
#include "app/tool/tool_commands.h"

#include <vector>

namespace dmtool {

std::vector<Command> ListCommands();

} // namespace dmtool
