// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The session of every track of a CUE sheet, from its "REM SESSION nn"
// lines (libcdio's sheet reader skips remarks).
#include <string>
#include <vector>

namespace dm {

// One session number per TRACK line, in order; empty when the sheet cannot
// be read or names no session.
std::vector<int> CueTrackSessions(const std::string& cuePath);

} // namespace dm
