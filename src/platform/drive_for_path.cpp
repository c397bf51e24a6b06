// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/drive_for_path.h"

#include "platform/image_drive.h"
#include "platform/physical_drive.h"

#include <algorithm>
#include <cctype>

namespace dm {

// Picks the kind of drive from the word alone, without looking at the file system. A word whose
// last four characters are .cue in any letter case gives an image drive; everything else, an empty
// or shorter word included, gives a physical one.
bool IsCueImagePath(const std::string& path) {
    if (path.size() < 4)
        return false;
    std::string ext = path.substr(path.size() - 4);
    // Taking unsigned char keeps non-ASCII path bytes from reaching tolower as negative values,
    // which is undefined.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return ext == ".cue";
}

std::unique_ptr<CdDevice> MakeDriveForPath(const std::string& deviceOrImage, std::unique_ptr<AudioSink> sink,
                                           const Clock& clock) {
    if (IsCueImagePath(deviceOrImage))
        return std::make_unique<ImageDrive>(deviceOrImage, std::move(sink), clock);
    return std::make_unique<PhysicalDrive>(deviceOrImage, std::move(sink), clock);
}

} // namespace dm
