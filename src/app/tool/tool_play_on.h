// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// discmind-tool-gui: the disc played on after the program closes.
#include "app/tool/tool_commands.h"

#include <vector>

namespace dmtool {

std::vector<Command> PlayOnCommands();

} // namespace dmtool
