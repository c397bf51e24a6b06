// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays a range of a disc digitally: a reader thread fetches sectors into a
// ring a couple of seconds ahead, the audio sink pulls from the ring, and a
// timeline maps the sink's played frames back to disc samples, so the
// position is what has been heard. The range ends by itself when its last
// sample has been played; the position then stays on the range's end.
//
// Samples are absolute: sample 0 is the start of frame 0, 150 frames
// before LBA 0 (see device/cd_time.h).
#include "device/clock.h"
#include "device/pcm_tap.h"
#include "media/audio_sink.h"
#include "platform/sector_reader.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace dm {

class DigitalPlayback final : public PcmSource {
public:
    enum class State { Stopped, Playing, Paused };

    DigitalPlayback(std::unique_ptr<AudioSink> sink, const Clock& clock);
    ~DigitalPlayback() override;
    DigitalPlayback(const DigitalPlayback&) = delete;
    DigitalPlayback& operator=(const DigitalPlayback&) = delete;

    // The disc to play from; nullptr when there is none (stops playback).
    void SetReader(std::shared_ptr<SectorReader> reader);
    void SetTap(PcmTap* tap);

    // Plays samples [from, to). An empty range just moves the position.
    void Play(int64_t from, int64_t to);
    void Stop();
    void Pause();
    // Continues a paused range; false when not paused.
    bool Resume();
    // Puts the position somewhere without playing (a new disc's first track).
    void Park(int64_t sample);

    int64_t Position();
    State GetState();

    void Pull(int16_t* out, std::size_t frames, int waitMs) override;

private:
    struct Segment {
        int64_t sinkStart; // sink frame of the segment's first frame
        int64_t length;
        int64_t disc; // disc sample of the first frame, or the held position
        bool silent;
    };

    void ReaderLoop();
    static ReadResult ReadSectors(SectorReader& reader, int32_t lsn, int sectors, uint8_t* out, int64_t skip,
                                  int64_t& want);
    void ResetRangeLocked(int64_t from, int64_t to);
    void AppendSegmentLocked(int64_t disc, int64_t length, bool silent);
    int64_t MapLocked(int64_t played) const;
    // Updates the state from the sink's progress; returns the position.
    int64_t RefreshLocked(int64_t played);
    void HaltSink(State next);
    int64_t RingFree() const { return m_ringFrames - m_ringCount; }

    const Clock& m_clock;
    std::unique_ptr<AudioSink> m_sink;

    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::thread m_thread;
    bool m_quit = false;

    std::shared_ptr<SectorReader> m_reader;
    PcmTap* m_tap = nullptr;
    State m_state = State::Stopped;
    uint64_t m_generation = 0;

    int64_t m_end = 0; // range end (exclusive), disc samples
    int64_t m_readNext = 0; // next disc sample the reader fetches
    int64_t m_pullNext = 0; // disc sample at the ring's front
    int64_t m_hold = 0; // position while not playing
    int64_t m_lastPosition = 0; // position last reported while playing
    int64_t m_ringFrames;
    std::vector<int16_t> m_ring;
    int64_t m_ringHead = 0; // frame index of the front
    int64_t m_ringCount = 0;

    int64_t m_sinkPulled = 0; // frames handed to the sink since its start
    int64_t m_lastAudioEnd = 0; // sink frame after the range's last real frame
    bool m_rangeHadAudio = false;
    std::deque<Segment> m_timeline;
    int64_t m_stoppedAtMs = 0; // when the range ended, to let the sink go idle
};

} // namespace dm
