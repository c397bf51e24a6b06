// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/cd_device.h"

#include "device/cd_text_packs.h"
#include "device/cue_cd_text.h"

#include <cctype>

namespace dm {

namespace {

// Wraps a CD drive behind checked commands: almost every public method first demands an open
// device and then calls the matching Do method, which does the real work. SetStart and SetEnd only
// store a range, which the next Play takes and clears. Status is also offered as short text
// replies clipped to a fixed length, and IsReady, QueryModeIsPlaying and QueryCurrentTrack read
// their answers back out of those texts.
std::string Clip(std::string reply) {
    if (reply.size() > kStatusReplyChars)
        reply.resize(kStatusReplyChars);
    return reply;
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

} // namespace

// QueryModeIsPlaying relies on "playing" being the only text here that starts with "play". The
// return after the switch covers values outside the enum.
const char* ModeReplyText(DeviceMode mode) {
    switch (mode) {
    case DeviceMode::NotReady: return "not ready";
    case DeviceMode::Stopped: return "stopped";
    case DeviceMode::Playing: return "playing";
    case DeviceMode::Recording: return "recording";
    case DeviceMode::Seeking: return "seeking";
    case DeviceMode::Paused: return "paused";
    case DeviceMode::Open: return "open";
    }
    return "not ready";
}

void CdDevice::RequireOpen() const {
    if (!m_open)
        throw DeviceError(kNoDeviceText);
}

// Opening an open device does nothing. If DoOpen throws, the device still counts as closed; on
// success, a range left from an earlier session is forgotten.
void CdDevice::Open() {
    if (m_open)
        return;
    DoOpen();
    m_open = true;
    m_start.reset();
    m_end.reset();
}

// Unlike Open, this throws when repeated. The flag falls only after DoClose returns, so a close
// that throws leaves the device counted as open.
void CdDevice::Close() {
    RequireOpen();
    DoClose();
    m_open = false;
}

// Sends no command and changes no state; it merely throws when the device is closed.
void CdDevice::SetMillisecondFormat() { RequireOpen(); }

int CdDevice::TrackCountOf() {
    RequireOpen();
    return DoTrackCount();
}

int32_t CdDevice::DiscLength() {
    RequireOpen();
    return DoDiscLength();
}

int32_t CdDevice::TrackStart(int n) {
    RequireOpen();
    return DoTrackStart(n);
}

int32_t CdDevice::TrackLength(int n) {
    RequireOpen();
    return DoTrackLength(n);
}

bool CdDevice::TrackIsAudio(int n) {
    RequireOpen();
    return DoTrackIsAudio(n);
}

int32_t CdDevice::AudioEnd() {
    RequireOpen();
    return DoAudioEnd();
}

int32_t CdDevice::Position() {
    RequireOpen();
    return DoPosition();
}

DeviceMode CdDevice::Mode() {
    RequireOpen();
    return DoMode();
}

void CdDevice::SetStart(int32_t ms) {
    RequireOpen();
    m_start = ms;
}

void CdDevice::SetEnd(int32_t ms) {
    RequireOpen();
    m_end = ms;
}

void CdDevice::Play() {
    RequireOpen();
    // The range is copied and cleared before DoPlay, so it serves one Play only, even if DoPlay
    // throws.
    const auto start = m_start;
    const auto end = m_end;
    m_start.reset();
    m_end.reset();
    DoPlay(start, end);
}

void CdDevice::Stop() {
    RequireOpen();
    DoStop();
}

// Acts only on a playing or paused device and ignores the other modes. If resuming is refused, it
// plays with no start or end, and a range stored for the next Play stays untouched.
void CdDevice::PauseToggle() {
    RequireOpen();
    const DeviceMode mode = DoMode();
    if (mode == DeviceMode::Playing) {
        DoPause();
    } else if (mode == DeviceMode::Paused) {
        if (!DoResume())
            DoPlay(std::nullopt, std::nullopt);
    }
}

std::string CdDevice::ReadyReply() {
    RequireOpen();
    return Clip(DoReadyReply());
}

std::string CdDevice::ModeReply() {
    RequireOpen();
    return Clip(ModeReplyText(DoMode()));
}

std::string CdDevice::CurrentTrackReply() {
    RequireOpen();
    return Clip(std::to_string(DoCurrentTrack()));
}

// The prefix tests here and below need kStatusReplyChars to be at least 4, the length of "true"
// and "play".
bool CdDevice::IsReady() { return StartsWith(ReadyReply(), "true"); }

bool CdDevice::QueryModeIsPlaying() { return StartsWith(ModeReply(), "play"); }

// Reads the leading digits and stops at the first other character, so a reply without any gives 0.
// "12" goes 1, 12; "100" goes 1, 10, 100 and returns 0, and stopping there also keeps n from
// overflowing.
int CdDevice::QueryCurrentTrack() {
    const std::string reply = CurrentTrackReply();
    int n = 0;
    for (char c : reply) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            break;
        n = n * 10 + (c - '0');
        if (n > 99)
            return 0;
    }
    return n;
}

void CdDevice::CloseDoor() {
    RequireOpen();
    DoCloseDoor();
}

void CdDevice::OpenDoor() {
    RequireOpen();
    DoOpenDoor();
}

void CdDevice::SetPcmTap(PcmTap* tap) {
    // Attaching a listener is not a device command: allowed while closed.
    DoSetPcmTap(tap);
}

CdText CdDevice::ReadCdText() {
    RequireOpen();
    const CdTextSource source = DoCdTextSource();
    // Packs come first; the cue sheet is used when there are none or when they decode to nothing,
    // and with neither the result is an empty CdText.
    if (!source.packs.empty()) {
        CdText text = DecodeCdTextPacks(source.packs);
        if (!text.Empty())
            return text;
    }
    if (!source.cueSheet.empty())
        return CueSheetCdText(source.cueSheet);
    return {};
}

} // namespace dm
