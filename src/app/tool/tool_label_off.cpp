// SPDX-License-Identifier: GPL-3.0-or-later
// Builds without the printing module have no label command.
#include "app/tool/tool_commands.h"

namespace dmtool {

std::vector<Command> LabelCommands() { return {}; }

} // namespace dmtool
