// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An output that plays for a while, then dies as a sound server would.
#include "platform/null_audio_sink.h"

namespace dmtest {

class DyingSink : public dm::AudioSink {
public:
    explicit DyingSink(const dm::Clock& clock) : m_inner(clock) {}
    bool Start(const dm::AudioFormat& f, dm::PcmSource* s) override { return !dead && m_inner.Start(f, s); }
    void Stop() override { m_inner.Stop(); }
    bool IsRunning() const override { return !dead && m_inner.IsRunning(); }
    int64_t PlayedFrames() override { return m_inner.PlayedFrames(); }
    bool dead = false;

private:
    dm::NullAudioSink m_inner;
};

} // namespace dmtest
