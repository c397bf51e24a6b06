#pragma once
// The one place that turns the user's "--drive" word into a device: a path
// ending in ".cue" is a disc image in a virtual tray, any other path a
// physical drive, and an empty word the system's default drive. The device
// is returned closed; Open() reports what is wrong with it.
#include "player/clock.h"
#include "player/device/cd_device.h"

#include <memory>
#include <string>

namespace dm {

bool IsCueImagePath(const std::string& path);

std::unique_ptr<CdDevice> MakeCdDevice(const std::string& deviceOrImage, const Clock& clock);

} // namespace dm
