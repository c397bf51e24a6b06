// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/tool/tool_args.h"

#include <string>
#include <vector>

namespace dmtool {

// A command returns the process exit code. It prints UTF-8 on stdout and
// reports failure with one line on stderr (through Fail()).
using CommandFn = int (*)(Args& args);

struct Command {
    const char* name;
    const char* usage;
    CommandFn run;
};

// Command tables of each module; main.cpp lists the tables it links.
std::vector<Command> CoreCommands();
std::vector<Command> DeviceCommands();
std::vector<Command> OnlineCommands();
std::vector<Command> ShellCommands();
std::vector<Command> LookupCommands();
std::vector<Command> ListCommands();
std::vector<Command> ImportCommands();
std::vector<Command> ExportCommands();
std::vector<Command> SearchCommands();
std::vector<Command> LabelCommands();
std::vector<Command> ReadingCommands();

} // namespace dmtool
