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

// Each module declares its table in tool_<module>.h; main.cpp lists them.

} // namespace dmtool
