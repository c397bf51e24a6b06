// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The audio output as the players see it. A sink pulls PCM from a source at
// the pace of real time and tells how many frames it has played; positions
// are derived from that count, so they follow what was heard.
#include <cstddef>
#include <cstdint>

namespace dm {

// Always 16-bit signed, interleaved.
struct AudioFormat {
    int sampleRate = 44100;
    int channels = 2;
};

class PcmSource {
public:
    virtual ~PcmSource() = default;
    // Fills exactly `frames` frames, silence where it has nothing to give.
    // Waits up to `waitMs` for data that is still being read; a sink that
    // must not block (a real-time device thread) passes 0.
    virtual void Pull(int16_t* out, std::size_t frames, int waitMs) = 0;
};

class AudioSink {
public:
    virtual ~AudioSink() = default;
    // Starts pulling from `source`. False when the output cannot be opened.
    virtual bool Start(const AudioFormat& format, PcmSource* source) = 0;
    // Stops at once; what was buffered is dropped. The source is no longer used.
    virtual void Stop() = 0;
    virtual bool IsRunning() const = 0;
    // Frames played since Start. Not called by the source itself.
    virtual int64_t PlayedFrames() = 0;
};

} // namespace dm
