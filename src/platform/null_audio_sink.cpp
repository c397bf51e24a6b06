// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/null_audio_sink.h"

#include <algorithm>

namespace dm {

NullAudioSink::NullAudioSink(const Clock& clock) : m_clock(clock) {}

bool NullAudioSink::Start(const AudioFormat& format, PcmSource* source) {
    std::lock_guard lock(m_mutex);
    m_source = source;
    m_format = format;
    m_startMs = m_clock.NowMs();
    m_pulled = 0;
    return source != nullptr;
}

void NullAudioSink::Stop() {
    std::lock_guard lock(m_mutex);
    m_source = nullptr;
}

bool NullAudioSink::IsRunning() const {
    std::lock_guard lock(m_mutex);
    return m_source != nullptr;
}

int64_t NullAudioSink::PlayedFrames() {
    std::lock_guard lock(m_mutex);
    if (!m_source)
        return m_pulled;
    const int64_t due = (m_clock.NowMs() - m_startMs) * m_format.sampleRate / 1000;
    constexpr int64_t kChunk = 8192;
    while (m_pulled < due) {
        const int64_t n = std::min(kChunk, due - m_pulled);
        m_scratch.resize(size_t(n * m_format.channels));
        // Nobody listens, so waiting for the reader costs nothing audible and
        // keeps the position exact however far the clock jumped.
        m_source->Pull(m_scratch.data(), size_t(n), 2000);
        m_pulled += n;
    }
    return m_pulled;
}

} // namespace dm
