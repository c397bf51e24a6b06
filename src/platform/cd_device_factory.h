// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one place that turns the user's "--drive" word into a device with
// the desktop's audio output: a path ending in ".cue" is a disc image in a
// virtual tray, any other path a physical drive, and an empty word the
// system's default drive. The device is returned closed; Open() reports
// what is wrong with it.
#include "platform/drive_for_path.h"

namespace dm {

std::unique_ptr<CdDevice> MakeCdDevice(const std::string& deviceOrImage, const Clock& clock);

} // namespace dm
