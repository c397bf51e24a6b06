// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A real drive (/dev/sr*). Readiness and tray state come from the kernel's
// CDROM_DRIVE_STATUS; a disc is read when it becomes ready; the tray moves
// through libcdio (CDROMEJECT / CDROMCLOSETRAY).
#include "platform/digital_drive.h"

#include <string>

namespace dm {

class PhysicalDrive final : public DigitalDrive {
public:
    // An empty path means the system's default drive.
    PhysicalDrive(std::string devicePath, std::unique_ptr<AudioSink> sink, const Clock& clock);
    ~PhysicalDrive() override;

    const std::string& DevicePath() const { return m_path; }

protected:
    void OpenBackend() override;
    void CloseBackend() override;
    bool MediaPresent() override;
    bool TrayOpen() override;
    CdIo_t* OpenMedia(DiscLayout& layout) override;
    std::shared_ptr<SectorReader> MakeReader(CdIo_t* cdio) override;
    void EjectTray() override;
    void CloseTray() override;
    bool MediaChanged() override;

private:
    int Status();

    std::string m_path;
    int m_fd = -1;
};

// The system's default CD drive, empty when there is none.
std::string DefaultCdDrive();

} // namespace dm
