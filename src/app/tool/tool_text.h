// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Outside text (a stored record, a server's reply) as part of one output
// line of the tool.
#include <string>
#include <string_view>

namespace dmtool {

// The Shift-JIS text in UTF-8 with control bytes and the backslash written
// as escapes ("\r", "\n", "\t", "\\", "\xHH"), so a CR LF in a field
// cannot forge an output line.
std::string Shown(std::string_view sjis);

} // namespace dmtool
