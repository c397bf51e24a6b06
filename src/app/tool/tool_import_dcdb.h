// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// import --dcdb --folder DIR [--quiet] SOURCE...: CD database dumps (folder
// trees category/xxxxxxxx or tar archives, compressed or not) made into a
// DCDB store; progress on stderr, the totals on stdout.
#include "app/tool/tool_args.h"

namespace dmtool {

int ImportDcdb(Args& args);

} // namespace dmtool
