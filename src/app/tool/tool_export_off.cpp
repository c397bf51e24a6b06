// SPDX-License-Identifier: GPL-3.0-or-later
// Builds without the Qt-based modules have no export command.
#include "app/tool/tool_commands.h"

namespace dmtool {

std::vector<Command> ExportCommands() { return {}; }

} // namespace dmtool
