#include "platform/image_drive.h"

#include "platform/cdio_layout.h"


namespace dm {

ImageDrive::ImageDrive(std::string cuePath, std::unique_ptr<AudioSink> sink, const Clock& clock)
    : DigitalDrive(std::move(sink), clock), m_path(std::move(cuePath)) {}

ImageDrive::~ImageDrive() { Unload(); }

void ImageDrive::OpenBackend() {
    std::string fault;
    auto image = OpenCheckedCueImage(m_path, fault);
    if (!image) throw DeviceError(fault);
    cdio_destroy(image->cdio);
}

bool ImageDrive::LoadMedia(DiscLayout& layout, std::shared_ptr<SectorReader>& reader) {
    // An unsound image is a disc that cannot be read: nothing is loaded.
    std::string fault;
    auto image = OpenCheckedCueImage(m_path, fault);
    if (!image) return false;
    layout = std::move(image->layout);
    reader = std::make_shared<CdioSectorReader>(image->cdio);
    return true;
}

void ImageDrive::InsertImage(std::string cuePath) {
    Unload();
    m_path = std::move(cuePath);
    m_trayOpen = false;
    if (IsOpen()) Refresh();
}

void ImageDrive::RemoveImage() {
    Unload();
    m_path.clear();
    m_trayOpen = true;
}

} // namespace dm
