// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A device for a "--drive" word with a given audio output: a path ending
// in ".cue" is a disc image in a virtual tray, any other path a physical
// drive, and an empty word the system's default drive. Returned closed.
#include "device/cd_device.h"
#include "device/clock.h"
#include "media/audio_sink.h"

#include <memory>
#include <string>

namespace dm {

bool IsCueImagePath(const std::string& path);

std::unique_ptr<CdDevice> MakeDriveForPath(const std::string& deviceOrImage, std::unique_ptr<AudioSink> sink,
                                           const Clock& clock);

} // namespace dm
