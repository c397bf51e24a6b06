// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/test_tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dm {

namespace {
// Computes every sample from its offset in the track alone and keeps no state between calls, so a
// track filled in pieces matches one filled at once.
constexpr double kAmplitude = 0.3 * 32767.0;
constexpr int64_t kFadeSamples = 220; // 5 ms
} // namespace

double TestToneHz(int track) {
    // A semitone ladder from A3; distinct for 99 tracks, all well below 11 kHz.
    return 220.0 * std::pow(2.0, ((track - 1) % 48) / 12.0);
}

void TestToneSample(int track, int64_t offset, int64_t lengthSamples, int16_t& left, int16_t& right) {
    const double f = TestToneHz(track);
    const double t = double(offset) / 44100.0;
    double gain = 1.0;
    const int64_t fromEnd = lengthSamples - 1 - offset;
    // Distance to the nearer end of the track. In a track of 1000 samples, offset 110 gives a gain
    // of 0.5, and offsets 0 and 999 give silence; an offset outside the track is silent too.
    const int64_t edge = std::min(offset, fromEnd);
    if (edge < kFadeSamples)
        gain = std::max<int64_t>(edge, 0) / double(kFadeSamples);
    const double twoPi = 2.0 * std::numbers::pi;
    left = int16_t(std::lround(kAmplitude * gain * std::sin(twoPi * f * t)));
    right = int16_t(std::lround(kAmplitude * gain * std::sin(twoPi * f * 1.5 * t)));
}

void FillTestTone(int track, int64_t offset, int64_t lengthSamples, int16_t* out, int64_t frames) {
    for (int64_t i = 0; i < frames; ++i)
        TestToneSample(track, offset + i, lengthSamples, out[2 * i], out[2 * i + 1]);
}

} // namespace dm
