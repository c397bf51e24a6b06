// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// discmind-tool: discs looked up on MusicBrainz.
#include "app/tool/tool_commands.h"

#include <vector>

namespace dmtool {

#ifdef DISCMIND_TOOL_QT_MODULES
std::vector<Command> MusicBrainzCommands();
#else
// Builds without the Qt-based modules have none of these commands.
inline std::vector<Command> MusicBrainzCommands() { return {}; }
#endif

} // namespace dmtool
