// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// discmind-tool-gui: Cassette and MD labels.
#include "app/tool/tool_commands.h"

#include <vector>

namespace dmtool {

std::vector<Command> LabelCommands();

} // namespace dmtool
