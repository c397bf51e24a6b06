// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device's millisecond scale. Positions count from the start of the
// disc including the two-second lead-in, so a sector at LSN x sits at
// absolute frame x + 150. A frame (1/75 s) holds 588 stereo samples.
//
// Milliseconds of a frame are truncated (frame 1 is at 13 ms), and a
// position between two frame starts maps linearly into the frame, so that
// every track start converts to exactly its first sample and back.
#include <cstdint>

namespace dm {

inline constexpr int kFramesPerSecond = 75;
inline constexpr int kSamplesPerFrame = 588;
inline constexpr int kBytesPerFrame = kSamplesPerFrame * 4; // one CD sector
inline constexpr int kLeadInFrames = 150;

// floor(frame * 1000 / 75)
constexpr int64_t FrameToMs(int64_t frame) { return frame * 40 / 3; }

// The last frame that starts at or before `ms`.
constexpr int64_t MsToFrame(int64_t ms) {
    if (ms <= 0)
        return 0;
    int64_t f = ms * 3 / 40;
    while (FrameToMs(f + 1) <= ms)
        ++f;
    while (f > 0 && FrameToMs(f) > ms)
        --f;
    return f;
}

// First sample (absolute, from frame 0) heard at `ms`.
constexpr int64_t MsToSample(int64_t ms) {
    if (ms <= 0)
        return 0;
    const int64_t f = MsToFrame(ms);
    const int64_t d = ms - FrameToMs(f); // 0..13
    return f * kSamplesPerFrame + (d * 441 + 9) / 10;
}

// Millisecond position of an absolute sample; inverse of MsToSample on
// every value MsToSample produces, and never decreasing.
constexpr int64_t SampleToMs(int64_t sample) {
    if (sample <= 0)
        return 0;
    const int64_t f = sample / kSamplesPerFrame;
    const int64_t within = sample % kSamplesPerFrame;
    int64_t ms = FrameToMs(f) + within * 10 / 441;
    const int64_t next = FrameToMs(f + 1);
    return ms < next ? ms : next - 1;
}

constexpr int64_t LsnToMs(int64_t lsn) { return FrameToMs(lsn + kLeadInFrames); }

} // namespace dm
