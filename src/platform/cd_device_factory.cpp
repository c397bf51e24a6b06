// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/cd_device_factory.h"

#include "platform/audio_output.h"

namespace dm {

// Joins the platform's audio output to the drive chosen for the path, both on one clock.
std::unique_ptr<CdDevice> MakeCdDevice(const std::string& deviceOrImage, const Clock& clock) {
    return MakeDriveForPath(deviceOrImage, MakeAudioSink(clock), clock);
}

} // namespace dm
