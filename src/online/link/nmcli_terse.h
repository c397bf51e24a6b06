// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading nmcli's terse output (-t): one record a line, fields separated
// by ":", with ":" inside a value written "\:" and "\" written "\\".
#include <string>
#include <string_view>
#include <vector>

namespace dm {

std::vector<std::string> SplitTerseLine(std::string_view line);
// Every non-empty line of the output, split.
std::vector<std::vector<std::string>> ParseTerseOutput(std::string_view output);

} // namespace dm
