// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/image_drive.h"

#include "platform/cd_text_reader.h"
#include "platform/cdio_layout.h"


namespace dm {

// Presents a cue image as a drive whose tray is just a path and an open flag. Opening the backend
// only proves that the image can be used, and loading the medium opens it again for a handle to
// keep. Swapping images unloads first and changes the path afterwards.
ImageDrive::ImageDrive(std::string cuePath, std::unique_ptr<AudioSink> sink, const Clock& clock)
    : DigitalDrive(std::move(sink), clock), m_path(std::move(cuePath)) {}

ImageDrive::~ImageDrive() { Unload(); }

void ImageDrive::OpenBackend() {
    std::string fault;
    auto image = OpenCheckedCueImage(m_path, fault);
    if (!image)
        throw DeviceError(fault);
    // This handle served the check alone; OpenMedia opens its own, so keeping this one would leak
    // it.
    cdio_destroy(image->cdio);
}

CdIo_t* ImageDrive::OpenMedia(DiscLayout& layout) {
    // An unsound image is a disc that cannot be read: nothing is loaded.
    std::string fault;
    auto image = OpenCheckedCueImage(m_path, fault);
    if (!image)
        return nullptr;
    layout = std::move(image->layout);
    return image->cdio;
}

CdTextSource ImageDrive::ReadCdTextSource(CdIo_t*) { return ReadCueCdText(m_path); }

void ImageDrive::InsertImage(std::string cuePath) {
    Unload();
    m_path = std::move(cuePath);
    m_trayOpen = false;
    // On a drive not yet opened the new path is only stored.
    if (IsOpen())
        Refresh();
}

void ImageDrive::RemoveImage() {
    Unload();
    m_path.clear();
    m_trayOpen = true;
}

} // namespace dm
