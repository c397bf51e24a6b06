// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tray icons and the program picture.
#include <QIcon>

#include <vector>

namespace dm::art {

// Tray icons: the still icon, the playing frames (100 ms each) and the
// paused frames (400 ms each).
QIcon TrayStillIcon();
std::vector<QIcon> TrayPlayingFrames();
std::vector<QIcon> TrayPausedFrames();

// The program picture (window icon, version window).
QIcon ProgramIcon();

} // namespace dm::art
