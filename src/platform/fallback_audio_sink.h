// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays through the preferred output and, when that cannot be opened (no
// sound server, no device), through the second one, so the program plays
// silently instead of failing.
#include "media/audio_sink.h"

#include <memory>

namespace dm {

class FallbackAudioSink final : public AudioSink {
public:
    FallbackAudioSink(std::unique_ptr<AudioSink> preferred, std::unique_ptr<AudioSink> fallback);

    bool Start(const AudioFormat& format, PcmSource* source) override;
    void Stop() override;
    bool IsRunning() const override;
    int64_t PlayedFrames() override;

    bool UsingFallback() const { return m_useFallback; }

private:
    AudioSink& Current() const { return m_useFallback ? *m_fallback : *m_preferred; }

    std::unique_ptr<AudioSink> m_preferred;
    std::unique_ptr<AudioSink> m_fallback;
    bool m_useFallback = false;
};

} // namespace dm
