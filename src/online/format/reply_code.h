// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three-digit code that opens every server reply line.
#include <string_view>

namespace dm {

// A reply's code: its first three characters as a decimal number, or 0.
int ReplyCode(std::string_view reply);

} // namespace dm
