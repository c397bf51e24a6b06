// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The output of a machine without a sound server: it consumes PCM at the
// pace of the clock and plays nothing. It pulls when asked how far it has
// played, so under a ManualClock it moves only when the test moves time.
#include "device/clock.h"
#include "media/audio_sink.h"

#include <mutex>
#include <vector>

namespace dm {

class NullAudioSink final : public AudioSink {
public:
    explicit NullAudioSink(const Clock& clock);

    bool Start(const AudioFormat& format, PcmSource* source) override;
    void Stop() override;
    bool IsRunning() const override;
    int64_t PlayedFrames() override;

private:
    const Clock& m_clock;
    mutable std::mutex m_mutex;
    PcmSource* m_source = nullptr;
    AudioFormat m_format;
    int64_t m_startMs = 0;
    int64_t m_pulled = 0;
    std::vector<int16_t> m_scratch;
};

} // namespace dm
