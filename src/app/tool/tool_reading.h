// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// discmind-tool: proposed readings.
#include "app/tool/tool_commands.h"

#include <vector>

namespace dmtool {

std::vector<Command> ReadingCommands();

} // namespace dmtool
