// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The CD drive as the player uses it: a table of contents in absolute
// milliseconds, a pending play range consumed by the next Play, a range
// that stops by itself at its end (the position then stands still),
// device modes, readiness and the door.
//
// Every command on a device that is not open throws DeviceError with
// kNoDeviceText. Other failures of a command leave the device as it was;
// the player sees them in the mode and position on its next tick.
#include "device/cd_text.h"
#include "device/device_error.h"
#include "device/pcm_tap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dm {

// What a backend hands up for CD-Text, undecoded: the packs a drive read
// from the lead-in (or an image's CDTEXTFILE), else an image's CUE sheet.
struct CdTextSource {
    std::vector<uint8_t> packs;
    std::string cueSheet;
};

// As the media-player component reports it.
enum class DeviceMode : int {
    NotReady = 0,
    Stopped = 1,
    Playing = 2,
    Recording = 3,
    Seeking = 4,
    Paused = 5,
    Open = 6,
};

// Words of the "status ... mode" reply for each mode.
const char* ModeReplyText(DeviceMode mode);

// The status replies are read into 24-character buffers.
inline constexpr std::size_t kStatusReplyChars = 23;

class CdDevice {
public:
    virtual ~CdDevice() = default;
    CdDevice(const CdDevice&) = delete;
    CdDevice& operator=(const CdDevice&) = delete;

    // Throws DeviceError carrying the reason when the device cannot be opened.
    void Open();
    void Close();
    bool IsOpen() const { return m_open; }

    void SetMillisecondFormat();
    int TrackCountOf(); // 0..99
    int32_t DiscLength(); // ms, whole playing length
    int32_t TrackStart(int n); // ms, absolute, 1-based n
    int32_t TrackLength(int n); // ms; some drives report to the end of the disc
    bool TrackIsAudio(int n); // false for a data track
    // Absolute ms where the disc's audio ends: the end of the audio session
    // of an enhanced CD, else the lead-out. 0 when the device cannot say.
    int32_t AudioEnd();
    int32_t Position(); // ms, absolute
    DeviceMode Mode();

    void SetStart(int32_t ms);
    void SetEnd(int32_t ms);
    // Plays from the pending start (else the current position) to the pending
    // end (else the end of the disc) and clears both.
    void Play();
    void Stop();
    // Playing: pause. Paused: resume, or play when resuming fails.
    void PauseToggle();

    // Status replies as the drive words them, at most 23 characters.
    std::string ReadyReply(); // "true" / "false"
    std::string ModeReply(); // "playing", "stopped", "not ready", ...
    std::string CurrentTrackReply(); // "3"
    // What callers conclude from them.
    bool IsReady(); // reply begins with "true"
    bool QueryModeIsPlaying(); // reply begins with "play"
    int QueryCurrentTrack(); // decimal number of the reply, 0 if none

    void CloseDoor();
    void OpenDoor();

    // The CD-Text of the disc in the drive, decoded; empty when it has none
    // or the device cannot read it.
    CdText ReadCdText();

    // Receives every PCM block the device hands to the audio output;
    // nullptr detaches. Devices without audio never call it.
    void SetPcmTap(PcmTap* tap);

protected:
    CdDevice() = default;

    virtual void DoOpen() = 0;
    virtual void DoClose() = 0;
    virtual int DoTrackCount() = 0;
    virtual int32_t DoDiscLength() = 0;
    virtual int32_t DoTrackStart(int n) = 0;
    virtual int32_t DoTrackLength(int n) = 0;
    virtual bool DoTrackIsAudio(int) { return true; }
    virtual int32_t DoAudioEnd() { return 0; }
    virtual int32_t DoPosition() = 0;
    virtual DeviceMode DoMode() = 0;
    // start / end are absent when not set since the last play.
    virtual void DoPlay(std::optional<int32_t> start, std::optional<int32_t> end) = 0;
    virtual void DoStop() = 0;
    virtual void DoPause() = 0;
    // Returns false when the device cannot resume.
    virtual bool DoResume() = 0;
    virtual bool DoIsReady() = 0;
    // The reply text; a drive may word it differently.
    virtual std::string DoReadyReply() { return DoIsReady() ? "true" : "false"; }
    virtual int DoCurrentTrack() = 0;
    virtual void DoCloseDoor() = 0;
    virtual void DoOpenDoor() = 0;
    virtual void DoSetPcmTap(PcmTap* tap) = 0;
    virtual CdTextSource DoCdTextSource() { return {}; }

private:
    void RequireOpen() const;

    bool m_open = false;
    std::optional<int32_t> m_start;
    std::optional<int32_t> m_end;
};

} // namespace dm
