// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs "PROGRAM COMMAND [options]" against a table of commands: the usage
// on --help, the command's exit code, one line on stderr for a failure.
#include "app/tool/tool_commands.h"

#include <vector>

namespace dmtool {

int RunCommandLine(int argc, char** argv, const std::vector<Command>& commands);

} // namespace dmtool
