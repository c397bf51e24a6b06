// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/tool/tool_commands.h"

namespace dmtool {

// cdtext DEVICE_OR_IMAGE [--language ja|en|...]: 0 printed, 1 no CD-Text,
// 3 the disc cannot be read.
int CmdCdText(Args& args);

} // namespace dmtool
