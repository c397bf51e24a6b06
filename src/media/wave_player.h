// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays a loaded WAV from one frame to another through an audio sink; the
// position is what the sink has played, and it stays on the end once there.
// An output that dies midway is started again from what was heard (a
// fallback output takes over); when none will start, the playback counts as
// ended, so that whoever waits for its end is never left waiting.
#include "media/audio_sink.h"
#include "media/wave_file.h"

#include <memory>
#include <mutex>

namespace dm {

class WavePlayer final : public PcmSource {
public:
    explicit WavePlayer(AudioSink& sink) : m_sink(sink) {}
    ~WavePlayer() override { Stop(); }
    WavePlayer(const WavePlayer&) = delete;
    WavePlayer& operator=(const WavePlayer&) = delete;

    // Plays frames [from, to) of `data`; false when the output will not start.
    bool Play(WaveData data, int64_t from, int64_t to);
    void Stop();

    int32_t LengthMs() const;
    int32_t PositionMs();

    void Pull(int16_t* out, std::size_t frames, int waitMs) override;

private:
    bool StartSink();
    int32_t PositionOfLocked(int64_t frame) const;

    AudioSink& m_sink;
    mutable std::mutex m_mutex;
    WaveData m_data;
    int64_t m_from = 0;
    int64_t m_to = 0;
    int64_t m_next = 0;
    int64_t m_heard = 0; // frames played by the current start of the sink
    bool m_playing = false;
};

} // namespace dm
