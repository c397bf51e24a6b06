// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A CD device whose audio is read digitally and played through an audio
// sink: the common part of physical drives and disc images. The backend
// says whether a disc is in a closed tray, opens the medium for the one
// loading path, and moves the tray; this class keeps the millisecond scale, the
// play ranges, the modes and the position.
#include "device/cd_device.h"
#include "device/clock.h"
#include "device/disc_layout.h"
#include "platform/digital_playback.h"

#include <cdio/cdio.h>

#include <memory>

namespace dm {

class DigitalDrive : public CdDevice {
protected:
    DigitalDrive(std::unique_ptr<AudioSink> sink, const Clock& clock);

    // Backend side.
    virtual void OpenBackend() = 0; // throws DeviceError
    virtual void CloseBackend() = 0;
    virtual bool MediaPresent() = 0; // a disc in a closed tray
    virtual bool TrayOpen() = 0;
    // The one way a disc is loaded, image or drive: the backend opens the
    // medium, this class takes its layout and the backend's reader. False
    // when the disc cannot be read (then it counts as absent).
    bool LoadMedia(DiscLayout& layout, std::shared_ptr<SectorReader>& reader);
    // A handle on the medium in the tray and its layout with the sessions
    // applied (data sessions are not audio), or nullptr.
    virtual CdIo_t* OpenMedia(DiscLayout& layout) = 0;
    // The reader that takes over the handle.
    virtual std::shared_ptr<SectorReader> MakeReader(CdIo_t* cdio);
    // The raw CD-Text of the medium just opened, read before the reader
    // takes the handle over.
    virtual CdTextSource ReadCdTextSource(CdIo_t* cdio);
    virtual void EjectTray() = 0;
    virtual void CloseTray() = 0;
    // True once after the disc was changed behind our back (swapped between
    // two polls); reading it clears it.
    virtual bool MediaChanged() { return false; }

    // Drops the loaded disc (playback ends) before the backend lets it go.
    void Unload();
    // Brings the loaded disc in line with what the backend reports.
    void Refresh();
    bool Loaded() const { return m_loaded; }

    void DoOpen() override;
    void DoClose() override;
    int DoTrackCount() override;
    int32_t DoDiscLength() override;
    int32_t DoTrackStart(int n) override;
    int32_t DoTrackLength(int n) override;
    bool DoTrackIsAudio(int n) override;
    int32_t DoAudioEnd() override;
    int32_t DoPosition() override;
    DeviceMode DoMode() override;
    void DoPlay(std::optional<int32_t> start, std::optional<int32_t> end) override;
    void DoStop() override;
    void DoPause() override;
    bool DoResume() override;
    bool DoIsReady() override;
    int DoCurrentTrack() override;
    void DoCloseDoor() override;
    void DoOpenDoor() override;
    void DoSetPcmTap(PcmTap* tap) override;
    CdTextSource DoCdTextSource() override;

private:
    int32_t StartMs(int index) const;
    int32_t LeadOutMs() const;

    DigitalPlayback m_playback;
    DiscLayout m_layout;
    CdTextSource m_cdText;
    bool m_loaded = false;
};

} // namespace dm
