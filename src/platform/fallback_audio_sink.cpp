// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fallback_audio_sink.h"

namespace dm {

FallbackAudioSink::FallbackAudioSink(std::unique_ptr<AudioSink> preferred, std::unique_ptr<AudioSink> fallback)
    : m_preferred(std::move(preferred)), m_fallback(std::move(fallback)) {
    m_useFallback = !m_preferred;
}

bool FallbackAudioSink::Start(const AudioFormat& format, PcmSource* source) {
    if (!m_useFallback) {
        if (m_preferred->Start(format, source))
            return true;
        // Once the preferred output failed it stays out: retrying on every
        // play would stall each one on a server that is not there.
        m_useFallback = true;
    }
    return m_fallback->Start(format, source);
}

void FallbackAudioSink::Stop() { Current().Stop(); }

bool FallbackAudioSink::IsRunning() const { return Current().IsRunning(); }

int64_t FallbackAudioSink::PlayedFrames() { return Current().PlayedFrames(); }

} // namespace dm
