// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/sim_drive.h"

#include "device/cd_time.h"
#include "device/test_tone.h"

#include <algorithm>

namespace dm {

// Simulates a drive without a thread: the play position is computed from the clock whenever a
// command asks for it. While playing, m_position holds the range's start and m_startedAt its clock
// time; otherwise m_position is the place itself. Update settles the time elapsed so far, sending
// due audio to the tap and ending a finished range, so commands run it before they change the
// state. BeginPlay starts each range, for a play command, a resume or another program alike. Audio
// reaches the tap inside these calls, so it comes only as often as the drive is asked something.
SimDrive::SimDrive(const Clock& clock) : m_clock(clock) {}

void SimDrive::InsertDisc(SimDisc disc) {
    // Must come before the disc is replaced: audio still due is made from the old disc's track
    // table.
    Update();
    m_transport = Transport::Stopped;
    m_disc = std::move(disc);
    m_doorOpen = false;
    m_position = m_disc->starts.empty() ? 0 : m_disc->starts.front();
}

void SimDrive::RemoveDisc() {
    Update();
    m_transport = Transport::Stopped;
    m_disc.reset();
    m_doorOpen = true;
    m_position = 0;
}

void SimDrive::StartPlaying(int32_t fromMs) {
    Update();
    if (!Ready())
        return;
    BeginPlay(fromMs, m_disc->leadOut);
}

void SimDrive::FailOpen(std::string text) { m_failOpen = std::move(text); }

void SimDrive::SetReadyReply(std::optional<std::string> reply) { m_readyReply = std::move(reply); }

void SimDrive::DoOpen() {
    if (m_failOpen) {
        // Copied out before the reset, so the failure strikes one open and the next succeeds.
        const std::string text = *m_failOpen;
        m_failOpen.reset();
        throw DeviceError(text);
    }
}

void SimDrive::DoClose() {}

int SimDrive::DoTrackCount() { return Ready() ? m_disc->TrackCount() : 0; }

int32_t SimDrive::DoDiscLength() {
    if (!Ready() || m_disc->starts.empty())
        return 0;
    return m_disc->leadOut - m_disc->starts.front();
}

int32_t SimDrive::DoTrackStart(int n) {
    if (!Ready() || n < 1 || n > m_disc->TrackCount())
        return 0;
    return m_disc->starts[n - 1];
}

int32_t SimDrive::DoTrackLength(int n) {
    if (!Ready() || n < 1 || n > m_disc->TrackCount())
        return 0;
    const int32_t start = m_disc->starts[n - 1];
    return (m_disc->lengthsToEnd ? m_disc->leadOut : m_disc->TrackEnd(n)) - start;
}

bool SimDrive::DoTrackIsAudio(int n) { return !Ready() || !m_disc->IsData(n); }

// Passes on only what the session information says; 0 tells the caller there is none, even when a
// data track ends the audio earlier than the lead-out.
int32_t SimDrive::DoAudioEnd() { return Ready() ? m_disc->sessionAudioEnd : 0; }

int32_t SimDrive::DoPosition() {
    Update();
    if (!Ready())
        return 0;
    // During a read stall m_startedAt lies in the future, and the floor of 0 holds the position
    // still. From 2000 with a 500 ms stall, it is 2000 after 300 ms and 2200 after 700 ms.
    if (m_transport == Transport::Playing)
        return int32_t(m_position + std::max<int64_t>(0, m_clock.NowMs() - m_startedAt));
    return m_position;
}

DeviceMode SimDrive::DoMode() {
    Update();
    if (m_doorOpen)
        return DeviceMode::Open;
    if (!m_disc)
        return DeviceMode::NotReady;
    switch (m_transport) {
    case Transport::Playing: return DeviceMode::Playing;
    case Transport::Paused: return DeviceMode::Paused;
    case Transport::Stopped: break;
    }
    return DeviceMode::Stopped;
}

void SimDrive::DoPlay(std::optional<int32_t> start, std::optional<int32_t> end) {
    // Asking for the position also settles the old range, so its audio is sent before BeginPlay
    // overwrites m_position and m_emitted.
    const int32_t current = DoPosition();
    if (!Ready())
        return;
    BeginPlay(start.value_or(current), end.value_or(m_disc->leadOut));
}

void SimDrive::BeginPlay(int32_t from, int32_t end) {
    const int32_t first = m_disc->starts.empty() ? 0 : m_disc->starts.front();
    from = std::clamp(from, first, m_disc->leadOut);
    end = std::clamp(end, first, m_disc->leadOut);
    // Audio only: a range stops at the end of audio and a data track plays nothing.
    const int32_t audioEnd = m_disc->PlayableEnd();
    end = std::min(end, audioEnd);
    m_position = from;
    // Audio restarts at the new place; samples skipped by a seek never reach the tap.
    m_emitted = MsToSample(from);
    int track = 0;
    for (int i = 0; i < m_disc->TrackCount(); ++i)
        if (m_disc->starts[std::size_t(i)] <= from)
            track = i + 1;
    // An empty range, such as one starting at or past the end of audio, leaves the drive stopped
    // at the requested place instead of failing.
    if (from >= end || m_disc->IsData(track)) {
        m_transport = Transport::Stopped;
        return;
    }
    m_end = end;
    m_startedAt = m_clock.NowMs() + m_stallMs;
    m_transport = Transport::Playing;
}

void SimDrive::DoStop() {
    Update();
    // Still playing after Update, so m_position is the range's start and must be replaced by the
    // place reached before the transport changes. A range that just ended has already left its end
    // there.
    if (m_transport != Transport::Stopped)
        m_position = DoPosition();
    m_transport = Transport::Stopped;
}

void SimDrive::DoPause() {
    Update();
    if (m_transport != Transport::Playing)
        return;
    m_position = DoPosition();
    m_transport = Transport::Paused;
}

bool SimDrive::DoResume() {
    if (m_transport != Transport::Paused || !Ready())
        return false;
    // m_end survives the pause, so the rest of the original range plays. A set read stall applies
    // again.
    BeginPlay(m_position, m_end);
    return true;
}

bool SimDrive::DoIsReady() {
    Update();
    return Ready();
}

std::string SimDrive::DoReadyReply() {
    // Changes the reply text only; DoIsReady still reports the real state.
    if (m_readyReply)
        return *m_readyReply;
    return DoIsReady() ? "true" : "false";
}

int SimDrive::DoCurrentTrack() {
    const int32_t pos = DoPosition();
    if (!Ready() || m_disc->starts.empty())
        return 0;
    // A position before the first start counts as track 1.
    int track = 1;
    for (int i = 0; i < m_disc->TrackCount(); ++i)
        if (m_disc->starts[i] <= pos)
            track = i + 1;
    return track;
}

void SimDrive::DoCloseDoor() {
    Update();
    m_doorOpen = false;
    if (m_disc)
        m_position = m_disc->starts.empty() ? 0 : m_disc->starts.front();
}

void SimDrive::DoOpenDoor() {
    Update();
    m_transport = Transport::Stopped;
    m_doorOpen = true;
}

CdTextSource SimDrive::DoCdTextSource() {
    if (!Ready())
        return {};
    return {m_disc->cdTextPacks, m_disc->cueSheet};
}

void SimDrive::DoSetPcmTap(PcmTap* tap) {
    // Audio up to this moment goes to the old tap, and the new one hears only what follows.
    Update();
    m_tap = tap;
}

void SimDrive::Update() {
    if (m_transport != Transport::Playing)
        return;
    const int64_t reached = m_position + std::max<int64_t>(0, m_clock.NowMs() - m_startedAt);
    // However late the call comes, audio and position stop at the range's end: a range ending at
    // 5000 first checked at 9000 leaves both at 5000.
    if (reached >= m_end) {
        EmitAudio(MsToSample(m_end));
        m_position = m_end;
        m_transport = Transport::Stopped;
    } else {
        EmitAudio(MsToSample(reached));
    }
}

void SimDrive::EmitAudio(int64_t toSample) {
    if (!m_tap || !m_disc || !m_disc->audio) {
        // The mark moves on even with nobody listening, so a tap set later gets no backlog.
        m_emitted = std::max(m_emitted, toSample);
        return;
    }
    constexpr int64_t kBlock = 4096;
    while (m_emitted < toSample) {
        // The track holding the next sample, and how far it reaches.
        int track = 1;
        for (int i = 0; i < m_disc->TrackCount(); ++i)
            if (MsToSample(m_disc->starts[i]) <= m_emitted)
                track = i + 1;
        const int64_t trackStart = MsToSample(m_disc->starts[track - 1]);
        const int64_t trackEnd = MsToSample(m_disc->TrackEnd(track));
        // A block never crosses into the next track, since each has its own tone. With 10000
        // frames due and 1000 left in the track, the blocks are 1000, 4096, 4096 and 808. The
        // floor of 1 keeps the loop advancing if the mark is at or past the track's end.
        const int64_t count = std::min({kBlock, toSample - m_emitted, std::max<int64_t>(trackEnd - m_emitted, 1)});
        // The buffer is reused for the next block, so a tap must copy what it wants to keep.
        m_pcm.resize(size_t(count) * 2);
        FillTestTone(track, m_emitted - trackStart, trackEnd - trackStart, m_pcm.data(), count);
        m_tap->OnPcm(m_pcm.data(), size_t(count));
        m_emitted += count;
    }
}

} // namespace dm
