// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// discmind-tool: The catalogue commands: disc identifiers, albums, records.
#include "app/tool/tool_commands.h"

#include <vector>

namespace dmtool {

std::vector<Command> CoreCommands();

} // namespace dmtool
