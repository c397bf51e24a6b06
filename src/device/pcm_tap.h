// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Receives the PCM a device sends to the audio output, at the moment the
// output takes it. The thumbnail recorder listens here.
#include <cstddef>
#include <cstdint>

namespace dm {

// CD audio: 44,100 Hz, 16-bit signed, two channels interleaved (L, R).
inline constexpr int kCdSampleRate = 44100;
inline constexpr int kCdChannels = 2;

class PcmTap {
public:
    virtual ~PcmTap() = default;
    // May be called on the audio thread; implementations lock what they share.
    virtual void OnPcm(const int16_t* interleaved, std::size_t frames) = 0;
};

} // namespace dm
