// SPDX-License-Identifier: GPL-3.0-or-later
// Builds without the Qt-based modules have no protocol commands.
#include "app/tool/tool_commands.h"

namespace dmtool {

std::vector<Command> OnlineCommands() { return {}; }
std::vector<Command> ImportCommands() { return {}; }
std::vector<Command> MusicBrainzCommands() { return {}; }

} // namespace dmtool
