// SPDX-License-Identifier: GPL-3.0-or-later
// Builds without the Qt-based modules have no device commands.
#include "app/tool/tool_commands.h"

namespace dmtool {

std::vector<Command> DeviceCommands() { return {}; }

} // namespace dmtool
