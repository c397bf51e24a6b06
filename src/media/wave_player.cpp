// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/wave_player.h"

#include <algorithm>
#include <cstring>

namespace dm {

// Hands a range of a loaded WAV to the sink, which fetches it through Pull, and works out the
// position from the frames the sink reports as played. Play stops the sink before it swaps the
// data. The mutex guards the data and the frame counters, and is released before calls into the
// sink, so a Pull made during them can take it.
bool WavePlayer::Play(WaveData data, int64_t from, int64_t to) {
    Stop();
    {
        std::lock_guard lock(m_mutex);
        m_data = std::move(data);
        m_from = std::clamp<int64_t>(from, 0, m_data.info.frames);
        m_to = std::clamp<int64_t>(to, m_from, m_data.info.frames);
        m_next = m_from;
        m_heard = 0;
        m_playing = true;
    }
    if (StartSink())
        return true;
    std::lock_guard lock(m_mutex);
    m_playing = false;
    return false;
}

bool WavePlayer::StartSink() {
    AudioFormat format;
    {
        std::lock_guard lock(m_mutex);
        format = AudioFormat{m_data.info.sampleRate, m_data.info.channels};
    }
    return m_sink.Start(format, this);
}

void WavePlayer::Stop() {
    m_sink.Stop();
    std::lock_guard lock(m_mutex);
    m_playing = false;
}

int32_t WavePlayer::LengthMs() const {
    std::lock_guard lock(m_mutex);
    return m_data.info.LengthMs();
}

int32_t WavePlayer::PositionMs() {
    if (m_sink.IsRunning()) {
        const int64_t played = m_sink.PlayedFrames();
        std::lock_guard lock(m_mutex);
        // Remembered for a restart, which goes on from the last count seen here: started at frame
        // 1000 with 400 heard, it resumes at 1400. Frames played after the last call are heard
        // again.
        m_heard = played;
        return PositionOfLocked(m_from + played);
    }
    bool restart = false;
    {
        std::lock_guard lock(m_mutex);
        if (m_playing && m_from + m_heard < m_to) {
            // The output died: go on from what was heard.
            m_from += m_heard;
            m_next = m_from;
            m_heard = 0;
            restart = true;
        }
    }
    if (restart && !StartSink()) {
        std::lock_guard lock(m_mutex);
        // Together with `m_playing` false this marks a dead output, which the check below reports
        // as the full length.
        m_from = m_to;
        m_playing = false;
    }
    std::lock_guard lock(m_mutex);
    if (!m_playing && m_from >= m_to)
        return m_data.info.LengthMs(); // no output: ended
    return PositionOfLocked(m_from + m_heard);
}

int32_t WavePlayer::PositionOfLocked(int64_t frame) const {
    if (m_data.info.sampleRate <= 0)
        return 0;
    frame = std::min(frame, m_to);
    // The end reads as the full length, so "position reached length" holds.
    if (frame >= m_data.info.frames)
        return m_data.info.LengthMs();
    return int32_t(frame * 1000 / m_data.info.sampleRate);
}

void WavePlayer::Pull(int16_t* out, std::size_t frames, int) {
    std::lock_guard lock(m_mutex);
    const int channels = std::max(1, m_data.info.channels);
    std::size_t done = 0;
    if (m_playing && m_next < m_to) {
        // With 512 frames wanted and 100 left before `m_to`, 100 are copied and the other 412
        // become silence, so the sink gets a full buffer even after the end.
        done = std::size_t(std::min<int64_t>(int64_t(frames), m_to - m_next));
        std::memcpy(out, m_data.samples.data() + m_next * channels, done * std::size_t(channels) * 2);
        m_next += int64_t(done);
    }
    std::memset(out + done * std::size_t(channels), 0, (frames - done) * std::size_t(channels) * 2);
}

} // namespace dm
