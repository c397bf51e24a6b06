// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/digital_playback.h"

#include "device/cd_time.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace dm {

namespace {
// Plays ranges of disc samples through a sink that pulls its audio. A reader thread turns sectors
// into samples in a ring, Pull hands them to the sink or fills in silence, and a timeline of
// segments maps the sink's count of played frames back to a disc position. m_mutex guards what the
// caller, the reader thread and Pull share; calls into the sink are made without it, because the
// sink may call Pull, which takes it. A new range or reader raises m_generation, so that a read
// begun earlier is thrown away.
constexpr int64_t kRingSeconds = 2;
constexpr int kSectorsPerRead = 27; // a little over a third of a second
constexpr int64_t kPrefillFrames = 8 * kSamplesPerFrame;
constexpr int kPrefillWaitMs = 300;
constexpr int64_t kIdleSinkMs = 5000; // silence kept flowing between ranges
} // namespace

DigitalPlayback::DigitalPlayback(std::unique_ptr<AudioSink> sink, const Clock& clock)
    : m_clock(clock), m_sink(std::move(sink)), m_ringFrames(kRingSeconds * kCdSampleRate) {
    // Each sample frame takes two values, left and right: 2 s at 44100 Hz are 88200 frames and
    // 176400 values.
    m_ring.resize(size_t(m_ringFrames * 2));
    // Started last, as ReaderLoop uses the ring at once.
    m_thread = std::thread([this] { ReaderLoop(); });
}

DigitalPlayback::~DigitalPlayback() {
    // The sink stops while the ring and the reader thread still exist, since it may be inside Pull
    // until then.
    m_sink->Stop();
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_cv.notify_all();
    m_thread.join();
}

void DigitalPlayback::SetReader(std::shared_ptr<SectorReader> reader) {
    HaltSink(State::Stopped);
    std::lock_guard lock(m_mutex);
    m_reader = std::move(reader);
    // ReaderLoop may be reading from the old reader right now; the new generation makes it drop
    // that chunk.
    ++m_generation;
    m_ringCount = 0;
    m_hold = 0;
}

void DigitalPlayback::SetTap(PcmTap* tap) {
    // Pull calls the tap under this lock, so once SetTap returns the previous tap is no longer in
    // use.
    std::lock_guard lock(m_mutex);
    m_tap = tap;
}

// Needs m_mutex held. m_readNext is the next sample to read from disc, m_pullNext the next to hand
// to the sink; while a range plays, they lie m_ringCount samples apart.
void DigitalPlayback::ResetRangeLocked(int64_t from, int64_t to) {
    ++m_generation;
    m_ringCount = 0;
    m_ringHead = 0;
    m_readNext = from;
    m_pullNext = from;
    m_end = to;
    m_hold = from;
    m_lastPosition = from;
    m_rangeHadAudio = false;
}

void DigitalPlayback::Play(int64_t from, int64_t to) {
    bool sinkRunning = m_sink->IsRunning();
    {
        std::unique_lock lock(m_mutex);
        if (!m_reader || from >= to) {
            m_hold = from;
            m_state = State::Stopped;
            ResetRangeLocked(from, from);
            return;
        }
        ResetRangeLocked(from, to);
        m_state = State::Playing;
        // A newly started sink counts its played frames from zero, so the timeline must too. A
        // running sink keeps its count, and the new range is appended to the timeline.
        if (!sinkRunning) {
            m_timeline.clear();
            m_sinkPulled = 0;
        }
        // Should the range yield no audio at all, it ends once everything pulled before it has
        // been played.
        m_lastAudioEnd = m_sinkPulled;
        m_cv.notify_all();
        // A moment for the first sectors, so the output does not begin with
        // a gap of silence.
        const int64_t want = std::min(kPrefillFrames, to - from);
        // Waiting releases the lock, which ReaderLoop needs to fill the ring. It ends early for a
        // range cut short by the disc, and after 300 ms in any case.
        m_cv.wait_for(lock, std::chrono::milliseconds(kPrefillWaitMs),
                      [&] { return m_ringCount >= want || m_readNext >= m_end || m_quit; });
    }
    // If no output starts, the position stays at `from`, which ResetRangeLocked put into m_hold.
    if (!sinkRunning && !m_sink->Start(AudioFormat{kCdSampleRate, kCdChannels}, this)) {
        std::lock_guard lock(m_mutex);
        ++m_generation;
        m_state = State::Stopped;
        m_ringCount = 0;
    }
}

void DigitalPlayback::HaltSink(State next) {
    int64_t pos;
    // The position has to be taken before the sink stops and its count is lost. With a sink that
    // already died, Position() would start playback again, so the last known value is used
    // instead.
    if (m_sink->IsRunning()) {
        pos = Position();
    } else {
        std::lock_guard lock(m_mutex);
        pos = m_state == State::Playing ? m_lastPosition : m_hold;
    }
    m_sink->Stop();
    std::lock_guard lock(m_mutex);
    ++m_generation;
    m_ringCount = 0;
    m_timeline.clear();
    m_sinkPulled = 0;
    m_hold = pos;
    m_state = next;
}

void DigitalPlayback::Stop() { HaltSink(State::Stopped); }

void DigitalPlayback::Pause() {
    if (GetState() != State::Playing)
        return;
    HaltSink(State::Paused);
}

bool DigitalPlayback::Resume() {
    int64_t from, to;
    {
        std::lock_guard lock(m_mutex);
        if (m_state != State::Paused)
            return false;
        // HaltSink leaves m_end alone, so a paused range resumes up to its original end.
        from = m_hold;
        to = m_end;
    }
    Play(from, to);
    return true;
}

void DigitalPlayback::Park(int64_t sample) {
    HaltSink(State::Stopped);
    std::lock_guard lock(m_mutex);
    m_hold = sample;
    // With its end at the same sample, no range is left over; m_hold is what Position reports
    // until the next Play.
    m_end = sample;
}

int64_t DigitalPlayback::Position() {
    // Asking the sink may make it pull (the null output), which takes our
    // lock: ask first.
    const bool running = m_sink->IsRunning();
    if (!running) {
        // An output that died while playing: go on from what was heard,
        // through whatever output will start now.
        int64_t from = 0, to = 0;
        {
            std::lock_guard lock(m_mutex);
            if (m_state != State::Playing)
                return m_hold;
            from = m_lastPosition;
            to = m_end;
        }
        Play(from, to);
        std::lock_guard lock(m_mutex);
        // Play may have failed to start an output; the state is then Stopped and m_hold has the
        // position.
        return m_state == State::Playing ? m_lastPosition : m_hold;
    }
    const int64_t played = running ? m_sink->PlayedFrames() : 0;
    bool idle = false;
    int64_t pos;
    {
        std::lock_guard lock(m_mutex);
        pos = RefreshLocked(played);
        // After a range ends by itself the sink runs on with silence, so a Play within 5 s needs
        // no restart.
        if (m_state != State::Playing && running && m_clock.NowMs() - m_stoppedAtMs > kIdleSinkMs)
            idle = true;
    }
    if (idle) {
        m_sink->Stop();
        std::lock_guard lock(m_mutex);
        // The lock was free during Stop, so a Play may have begun meanwhile; its timeline must not
        // be wiped.
        if (m_state != State::Playing) {
            m_timeline.clear();
            m_sinkPulled = 0;
        }
    }
    return pos;
}

DigitalPlayback::State DigitalPlayback::GetState() {
    // Position() is where the end of a range and a dead output are noticed; without it the state
    // could be out of date.
    Position();
    std::lock_guard lock(m_mutex);
    return m_state;
}

int64_t DigitalPlayback::RefreshLocked(int64_t played) {
    if (m_state != State::Playing)
        return m_hold;
    // Three things must hold: all is read, the ring is empty, and the sink has played the last
    // audio it took. With 44100 frames pulled but 40000 played, the range is still playing.
    const bool finished = m_readNext >= m_end && m_ringCount == 0 && played >= m_lastAudioEnd;
    if (finished) {
        m_state = State::Stopped;
        m_hold = m_pullNext;
        m_stoppedAtMs = m_clock.NowMs();
        return m_hold;
    }
    // Forget what has been heard, keeping the segment being played.
    while (m_timeline.size() > 1 && m_timeline[1].sinkStart <= played)
        m_timeline.pop_front();
    m_lastPosition = MapLocked(played);
    return m_lastPosition;
}

// Finds the last segment that starts at or before `played`. With audio from disc sample 5000 for
// 1000 frames, then silence held at 6000, 300 played frames map to 5300 and 1200 map to 6000.
int64_t DigitalPlayback::MapLocked(int64_t played) const {
    if (m_timeline.empty())
        return m_hold;
    const Segment* seg = nullptr;
    for (const Segment& s : m_timeline) {
        if (s.sinkStart > played)
            break;
        seg = &s;
    }
    if (!seg)
        seg = &m_timeline.front();
    if (seg->silent)
        return seg->disc;
    // The clamp keeps a sink count ahead of the segment's end, or before its start, from leaving
    // the segment.
    const int64_t into = std::clamp<int64_t>(played - seg->sinkStart, 0, seg->length);
    return seg->disc + into;
}

void DigitalPlayback::AppendSegmentLocked(int64_t disc, int64_t length, bool silent) {
    if (length <= 0)
        return;
    if (!m_timeline.empty()) {
        Segment& last = m_timeline.back();
        // Audio joins when it continues on the disc, silence when it holds the same position. This
        // keeps the timeline short, however many small pulls the sink makes.
        const bool joins = last.silent == silent && (silent ? last.disc == disc : last.disc + last.length == disc);
        if (joins) {
            last.length += length;
            m_sinkPulled += length;
            return;
        }
    }
    m_timeline.push_back(Segment{m_sinkPulled, length, disc, silent});
    m_sinkPulled += length;
}

void DigitalPlayback::Pull(int16_t* out, std::size_t frames, int waitMs) {
    std::unique_lock lock(m_mutex);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    std::size_t done = 0;
    while (done < frames) {
        if (m_state == State::Playing && m_ringCount > 0) {
            // Bounded by the request, by what the ring holds and by the ring's end; a chunk that
            // wraps takes a second turn of the loop.
            const int64_t n = std::min<int64_t>({int64_t(frames - done), m_ringCount, m_ringFrames - m_ringHead});
            std::memcpy(out + done * 2, m_ring.data() + m_ringHead * 2, size_t(n) * 4);
            // The tap gets what was read for the disc, not the silence added below.
            if (m_tap)
                m_tap->OnPcm(out + done * 2, size_t(n));
            AppendSegmentLocked(m_pullNext, n, false);
            m_pullNext += n;
            m_ringHead = (m_ringHead + n) % m_ringFrames;
            m_ringCount -= n;
            m_rangeHadAudio = true;
            m_lastAudioEnd = m_sinkPulled;
            done += size_t(n);
            // Wakes ReaderLoop, which may be waiting for room in the ring.
            m_cv.notify_all();
            continue;
        }
        const bool more = m_state == State::Playing && m_readNext < m_end && m_reader;
        // With waitMs at 0 a late reader gives silence at once; otherwise the deadline is shared
        // by all waits of this call.
        if (more && waitMs > 0 &&
            m_cv.wait_until(lock, deadline, [&] { return m_ringCount > 0 || m_readNext >= m_end || m_quit; }))
            continue;
        // Nothing to give: silence that holds the position.
        const int64_t rest = int64_t(frames - done);
        std::memset(out + done * 2, 0, size_t(rest) * 4);
        // m_pullNext does not move, so a gap delays the music and skips none of it.
        AppendSegmentLocked(m_state == State::Playing ? m_pullNext : m_hold, rest, true);
        done = frames;
    }
}

// Reads a chunk; when that fails, sector by sector, so that one bad
// sector costs only its own 1/75 s (as silence) and a disc that went away
// ends the range after the last sector still read. `want` (samples from
// `skip` on) is cut back in the second case.
ReadResult DigitalPlayback::ReadSectors(SectorReader& reader, int32_t lsn, int sectors, uint8_t* out, int64_t skip,
                                        int64_t& want) {
    if (lsn >= 0 && reader.Read(lsn, sectors, out) == ReadResult::Ok)
        return ReadResult::Ok;
    ReadResult worst = ReadResult::Ok;
    for (int i = 0; i < sectors; ++i) {
        uint8_t* sector = out + size_t(i) * kBytesPerFrame;
        // Sectors before LSN 0 are not read but become silence: from LSN -2, the first two are
        // zeros and the third is read.
        const ReadResult r = lsn + i < 0 ? ReadResult::Failed : reader.Read(lsn + i, 1, sector);
        if (r == ReadResult::Gone) {
            // Counts the samples ahead of the missing sector: with a skip of 100 and the third
            // sector gone, 2 * 588 - 100 = 1076 remain.
            want = std::min(want, std::max<int64_t>(0, int64_t(i) * kSamplesPerFrame - skip));
            return ReadResult::Gone;
        }
        if (r == ReadResult::Failed) {
            std::memset(sector, 0, kBytesPerFrame);
            worst = ReadResult::Failed;
        }
    }
    return worst;
}

void DigitalPlayback::ReaderLoop() {
    std::vector<uint8_t> buffer(size_t(kSectorsPerRead) * kBytesPerFrame);
    std::unique_lock lock(m_mutex);
    while (!m_quit) {
        const int64_t free = RingFree();
        // Waits for a whole free sector, so that small pulls don't cause a disc read each. The
        // loop tests everything again after each wake-up.
        if (!m_reader || m_state != State::Playing || m_readNext >= m_end || free < kSamplesPerFrame) {
            m_cv.wait(lock);
            continue;
        }
        // This copy keeps the reader alive during the unlocked read, even if SetReader replaces
        // it.
        const auto reader = m_reader;
        const uint64_t generation = m_generation;
        const int64_t next = m_readNext;
        // A range may start inside a sector: sample 88300 lies in frame 150, LSN 0, with 100
        // samples to skip. A full chunk then yields 27 * 588 - 100 = 15776 samples.
        const int64_t skip = next % kSamplesPerFrame;
        const int64_t wanted = std::min({m_end - next, free, int64_t(kSectorsPerRead) * kSamplesPerFrame - skip});
        const int sectors = int((skip + wanted + kSamplesPerFrame - 1) / kSamplesPerFrame);
        const auto lsn = int32_t(next / kSamplesPerFrame - kLeadInFrames);
        // A disc read can take long; Pull and the callers must get the lock meanwhile.
        lock.unlock();
        int64_t want = wanted;
        const ReadResult result = ReadSectors(*reader, lsn, sectors, buffer.data(), skip, want);
        lock.lock();
        // The range or reader changed during the read, so these samples no longer belong in the
        // ring.
        if (generation != m_generation)
            continue;
        if (want <= 0 && result == ReadResult::Gone) {
            // Ending the range here lets RefreshLocked finish it once the ring has been played
            // out.
            m_end = next;
            m_cv.notify_all();
            continue;
        }
        if (result == ReadResult::Gone)
            m_end = next + want;
        // Copy into the ring, wrapping at its end. Samples are little-endian.
        const auto* src = reinterpret_cast<const uint8_t*>(buffer.data()) + skip * 4;
        int64_t copied = 0;
        while (copied < want) {
            // The first free slot follows the stored samples. Pull can't move the head during the
            // copy, as the lock is held.
            const int64_t tail = (m_ringHead + m_ringCount) % m_ringFrames;
            const int64_t n = std::min(want - copied, m_ringFrames - tail);
            int16_t* dst = m_ring.data() + tail * 2;
            for (int64_t i = 0; i < n * 2; ++i) {
                const uint8_t* b = src + (copied * 2 + i) * 2;
                dst[i] = int16_t(uint16_t(b[0]) | uint16_t(b[1]) << 8);
            }
            m_ringCount += n;
            copied += n;
        }
        m_readNext += want;
        m_cv.notify_all();
    }
}

} // namespace dm
