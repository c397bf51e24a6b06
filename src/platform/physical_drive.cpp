// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/physical_drive.h"

#include "platform/cdio_layout.h"
#include "platform/paranoia_reader.h"

#include <cdio/device.h>
#include <cdio/memory.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/cdrom.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace dm {

// Drives a real CD device through two separate routes: a kernel file descriptor for status, media
// change and tray state, and a libcdio handle opened per disc for layout and audio. The descriptor
// lives from OpenBackend to CloseBackend, except that ejecting closes and reopens it. A descriptor
// of -1 means closed, and the status queries accept that.
std::string DefaultCdDrive() {
    QuietCdioLog();
    char* name = cdio_get_default_device_linux();
    if (!name)
        return {};
    std::string path = name;
    cdio_free(name);
    return path;
}

PhysicalDrive::PhysicalDrive(std::string devicePath, std::unique_ptr<AudioSink> sink, const Clock& clock)
    : DigitalDrive(std::move(sink), clock), m_path(std::move(devicePath)) {}

// Cleans up here because, once this body has ended, virtual calls from the base destructor no
// longer reach this class.
PhysicalDrive::~PhysicalDrive() {
    Unload();
    CloseBackend();
}

void PhysicalDrive::OpenBackend() {
    if (m_path.empty())
        m_path = DefaultCdDrive();
    if (m_path.empty())
        throw DeviceError("CD ドライブが見つかりません");
    // Non-blocking: the node opens without a disc and without waiting for one.
    m_fd = ::open(m_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0)
        throw DeviceError(m_path + ": " + std::strerror(errno));
    // A non-blocking open succeeds on other kinds of file too; this query rejects a path that is
    // not a CD drive.
    if (::ioctl(m_fd, CDROM_DRIVE_STATUS, CDSL_CURRENT) < 0) {
        // Copied before close, which may overwrite errno.
        const std::string reason = std::strerror(errno);
        ::close(m_fd);
        m_fd = -1;
        throw DeviceError(m_path + ": " + reason);
    }
}

void PhysicalDrive::CloseBackend() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

// A closed descriptor and a failed query both give CDS_NO_INFO, so the drive then counts as
// neither ready nor open.
int PhysicalDrive::Status() {
    if (m_fd < 0)
        return CDS_NO_INFO;
    const int status = ::ioctl(m_fd, CDROM_DRIVE_STATUS, CDSL_CURRENT);
    return status < 0 ? CDS_NO_INFO : status;
}

bool PhysicalDrive::MediaPresent() { return Status() == CDS_DISC_OK; }

// The ioctl returns -1 on error, so comparing with 1 keeps a failure from passing as a disc
// change.
bool PhysicalDrive::MediaChanged() { return m_fd >= 0 && ::ioctl(m_fd, CDROM_MEDIA_CHANGED, CDSL_CURRENT) == 1; }

bool PhysicalDrive::TrayOpen() { return Status() == CDS_TRAY_OPEN; }

CdIo_t* PhysicalDrive::OpenMedia(DiscLayout& layout) {
    QuietCdioLog();
    CdIo_t* cdio = cdio_open(m_path.c_str(), DRIVER_LINUX);
    if (!cdio)
        return nullptr;
    auto read = ReadCdioLayout(cdio);
    if (!read) {
        // The caller gets no handle on this path, so it must be released here.
        cdio_destroy(cdio);
        return nullptr;
    }
    layout = std::move(*read);
    lsn_t lastSession = 0;
    if (cdio_get_last_session(cdio, &lastSession) == DRIVER_OP_SUCCESS && lastSession > 0)
        layout.ApplyLastSession(int64_t(lastSession) + CDIO_PREGAP_SECTORS);
    return cdio;
}

// When paranoia declines, it leaves the handle open, and the base class's reader takes over the
// same handle.
std::shared_ptr<SectorReader> PhysicalDrive::MakeReader(CdIo_t* cdio) {
    if (auto paranoia = ParanoiaReader::Create(cdio))
        return paranoia;
    return DigitalDrive::MakeReader(cdio);
}

void PhysicalDrive::EjectTray() {
    // The kernel refuses to eject while other handles are open: ours go first.
    CloseBackend();
    cdio_eject_media_drive(m_path.c_str());
    // Status polling needs a descriptor again after the eject. If this open fails, m_fd is
    // negative and Status reports no information.
    m_fd = ::open(m_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

void PhysicalDrive::CloseTray() {
    driver_id_t driver = DRIVER_LINUX;
    cdio_close_tray(m_path.c_str(), &driver);
}

} // namespace dm
