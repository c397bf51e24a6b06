// SPDX-License-Identifier: GPL-3.0-or-later
// Builds without the Qt-based modules have no connection set-up commands.
#include "app/tool/tool_commands.h"

namespace dmtool {

std::vector<Command> LookupCommands() { return {}; }

} // namespace dmtool
