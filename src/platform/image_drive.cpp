#include "platform/image_drive.h"

#include "platform/cdio_layout.h"
#include "platform/cue_sessions.h"


namespace dm {

ImageDrive::ImageDrive(std::string cuePath, std::unique_ptr<AudioSink> sink, const Clock& clock)
    : DigitalDrive(std::move(sink), clock), m_path(std::move(cuePath)) {}

ImageDrive::~ImageDrive() { Unload(); }

void ImageDrive::OpenBackend() {
    CdIo_t* cdio = OpenCueImage(m_path);
    const bool ok = cdio && ReadCdioLayout(cdio);
    if (cdio) cdio_destroy(cdio);
    if (!ok) throw DeviceError("ディスクイメージを開けません: " + m_path);
}

CdIo_t* ImageDrive::OpenMedia() { return OpenCueImage(m_path); }

void ImageDrive::ApplySessions(CdIo_t*, DiscLayout& layout) { layout.ApplyTrackSessions(CueTrackSessions(m_path)); }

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
