// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Today's date in the system's short date format, as the label's "DATE:"
// item prints it (Shift-JIS).
#include <string>

namespace dm {

std::string TodayLabelDate();

} // namespace dm
