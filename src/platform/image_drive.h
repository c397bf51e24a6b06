// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A CUE/BIN disc image in a virtual tray: opening the door takes the image
// out of reach (the handle is destroyed, never ejected), closing it puts
// the same image back; another image can be inserted at any time. libcdio's
// BIN/CUE driver reads "<cue name>.bin" beside the sheet, whatever its
// FILE line says.
#include "platform/digital_drive.h"

#include <string>

namespace dm {

class ImageDrive final : public DigitalDrive {
public:
    ImageDrive(std::string cuePath, std::unique_ptr<AudioSink> sink, const Clock& clock);
    ~ImageDrive() override;

    // Puts another image into the tray and closes it.
    void InsertImage(std::string cuePath);
    // Opens the tray and takes the image out.
    void RemoveImage();
    const std::string& ImagePath() const { return m_path; }

protected:
    void OpenBackend() override;
    void CloseBackend() override {}
    bool MediaPresent() override { return !m_trayOpen && !m_path.empty(); }
    bool TrayOpen() override { return m_trayOpen; }
    CdIo_t* OpenMedia(DiscLayout& layout) override;
    CdTextSource ReadCdTextSource(CdIo_t* cdio) override;
    void EjectTray() override { m_trayOpen = true; }
    void CloseTray() override { m_trayOpen = false; }

private:
    std::string m_path;
    bool m_trayOpen = false;
};

} // namespace dm
