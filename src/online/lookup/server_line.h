// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A server's reply line shown in a message: the user reads the refusal in
// the server's own words ("501 Entry rejected: ...").
#include <string>
#include <string_view>

namespace dm {

// `line` (Shift-JIS) with control bytes as blanks, trimmed and cut to a
// length a message line holds; empty for an empty line.
std::string ServerLineForMessage(std::string_view line);

} // namespace dm
