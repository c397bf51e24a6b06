// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/digital_drive.h"

#include "device/cd_time.h"
#include "platform/cd_text_reader.h"
#include "platform/cdio_layout.h"

#include <algorithm>

namespace dm {

// Answers a CD device's queries and commands in milliseconds for a disc whose sectors are read
// digitally. Queries such as DoMode and DoPosition first call Refresh, which compares the
// backend's report with m_loaded and loads or unloads the disc, so disc changes are noticed by
// polling. Loading fills the layout, the CD-Text and the reader given to m_playback; Unload clears
// them together. Times count from frame 0, lead-in included: a first track at frame 150 starts at
// 2000 ms.
DigitalDrive::DigitalDrive(std::unique_ptr<AudioSink> sink, const Clock& clock) : m_playback(std::move(sink), clock) {}

void DigitalDrive::DoOpen() { OpenBackend(); }

void DigitalDrive::DoClose() {
    Unload();
    CloseBackend();
}

void DigitalDrive::Unload() {
    m_playback.SetReader(nullptr);
    m_layout = {};
    m_cdText = {};
    m_loaded = false;
}

bool DigitalDrive::LoadMedia(DiscLayout& layout, std::shared_ptr<SectorReader>& reader) {
    DiscLayout opened;
    CdIo_t* cdio = OpenMedia(opened);
    if (!cdio)
        return false;
    layout = std::move(opened);
    m_cdText = ReadCdTextSource(cdio);
    reader = MakeReader(cdio);
    return true;
}

CdTextSource DigitalDrive::ReadCdTextSource(CdIo_t* cdio) { return ReadDriveCdText(cdio); }

CdTextSource DigitalDrive::DoCdTextSource() {
    Refresh();
    // m_cdText may already be filled by a load that Refresh then turned down for having no tracks,
    // so m_loaded decides.
    return m_loaded ? m_cdText : CdTextSource{};
}

std::shared_ptr<SectorReader> DigitalDrive::MakeReader(CdIo_t* cdio) {
    return std::make_shared<CdioSectorReader>(cdio);
}

void DigitalDrive::Refresh() {
    const bool present = MediaPresent();
    // After a swap the old disc is dropped here and the next branch loads the new one in the same
    // call.
    if (present && m_loaded && MediaChanged())
        Unload();
    if (present && !m_loaded) {
        DiscLayout layout;
        std::shared_ptr<SectorReader> reader;
        // m_loaded stays false, so the next query tries to load the disc again.
        if (!LoadMedia(layout, reader) || layout.tracks.empty())
            return;
        MediaChanged(); // this disc is the one now loaded
        m_layout = std::move(layout);
        m_playback.SetReader(std::move(reader));
        // A fresh disc reports the start of its first track as its position, not 0.
        m_playback.Park(m_layout.tracks.front().frame * kSamplesPerFrame);
        m_loaded = true;
    } else if (!present && m_loaded) {
        Unload();
    }
}

int32_t DigitalDrive::StartMs(int index) const { return int32_t(FrameToMs(m_layout.tracks[size_t(index)].frame)); }

int32_t DigitalDrive::LeadOutMs() const { return int32_t(FrameToMs(m_layout.leadOut)); }

int DigitalDrive::DoTrackCount() {
    Refresh();
    return m_loaded ? std::min(m_layout.TrackCount(), 99) : 0;
}

int32_t DigitalDrive::DoDiscLength() {
    Refresh();
    return m_loaded ? LeadOutMs() - StartMs(0) : 0;
}

int32_t DigitalDrive::DoTrackStart(int n) {
    Refresh();
    if (!m_loaded || n < 1 || n > m_layout.TrackCount())
        return 0;
    return StartMs(n - 1);
}

int32_t DigitalDrive::DoTrackLength(int n) {
    Refresh();
    if (!m_loaded || n < 1 || n > m_layout.TrackCount())
        return 0;
    // A track lasts until the next one starts, so a pause ahead of the next track counts too:
    // starts at frames 150 and 15150 give 200000 ms.
    const int32_t end = n < m_layout.TrackCount() ? StartMs(n) : LeadOutMs();
    return end - StartMs(n - 1);
}

bool DigitalDrive::DoTrackIsAudio(int n) {
    Refresh();
    // Only a track known to be data gives false; without a disc, or for a number out of range, the
    // answer is true.
    return !m_loaded || n < 1 || n > m_layout.TrackCount() || m_layout.tracks[size_t(n - 1)].audio;
}

int32_t DigitalDrive::DoAudioEnd() {
    Refresh();
    return m_loaded ? int32_t(FrameToMs(m_layout.AudioEnd())) : 0;
}

int32_t DigitalDrive::DoPosition() {
    Refresh();
    return m_loaded ? int32_t(SampleToMs(m_playback.Position())) : 0;
}

DeviceMode DigitalDrive::DoMode() {
    Refresh();
    // Asked before m_loaded, since an open tray has no loaded disc either and would otherwise show
    // as NotReady.
    if (TrayOpen())
        return DeviceMode::Open;
    if (!m_loaded)
        return DeviceMode::NotReady;
    switch (m_playback.GetState()) {
    case DigitalPlayback::State::Playing: return DeviceMode::Playing;
    case DigitalPlayback::State::Paused: return DeviceMode::Paused;
    case DigitalPlayback::State::Stopped: break;
    }
    return DeviceMode::Stopped;
}

void DigitalDrive::DoPlay(std::optional<int32_t> start, std::optional<int32_t> end) {
    Refresh();
    if (!m_loaded)
        return;
    const int64_t first = StartMs(0), last = LeadOutMs();
    // Without a start, play goes on from the current position; times off the disc are pulled to
    // its nearest edge.
    const int64_t fromMs = std::clamp<int64_t>(start ? *start : DoPosition(), first, last);
    const int64_t toMs = std::clamp<int64_t>(end ? *end : last, first, last);
    const int64_t from = MsToSample(fromMs);
    int64_t to = MsToSample(toMs);
    // Audio only: a range never runs into a data track.
    const int track = m_layout.TrackAt(from / kSamplesPerFrame);
    if (track < 0 || !m_layout.tracks[size_t(track)].audio) {
        // A start on a data track ends playback but still moves the position there.
        m_playback.Park(from);
        return;
    }
    to = std::min(to, m_layout.RunEnd(track) * kSamplesPerFrame);
    m_playback.Play(from, to);
}

void DigitalDrive::DoStop() { m_playback.Stop(); }

void DigitalDrive::DoPause() { m_playback.Pause(); }

bool DigitalDrive::DoResume() { return m_loaded && m_playback.Resume(); }

bool DigitalDrive::DoIsReady() {
    Refresh();
    return m_loaded;
}

int DigitalDrive::DoCurrentTrack() {
    const int32_t pos = DoPosition();
    // Looked at after DoPosition, whose Refresh may just have loaded or dropped the disc.
    if (!m_loaded)
        return 0;
    // TrackAt counts from 0 and is negative outside the tracks; a position ahead of the first
    // track is reported as track 1.
    return std::max(1, m_layout.TrackAt(MsToFrame(pos)) + 1);
}

void DigitalDrive::DoCloseDoor() {
    CloseTray();
    Refresh();
}

void DigitalDrive::DoOpenDoor() {
    // Playback has to let go of its reader before the tray moves.
    Unload();
    EjectTray();
}

void DigitalDrive::DoSetPcmTap(PcmTap* tap) { m_playback.SetTap(tap); }

} // namespace dm
