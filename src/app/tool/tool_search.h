// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// discmind-tool: The search engine.
#include "app/tool/tool_commands.h"

#include <vector>

namespace dmtool {

std::vector<Command> SearchCommands();

} // namespace dmtool
