// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The smooth tone of a made-up disc: track k plays a sine of its own pitch
// (left) and a fifth above (right), faded in and out over 5 ms so that track
// boundaries do not click. Used by disc images we make, by the simulated
// drive's audio and by the tests that check what was read or recorded.
#include <cstdint>

namespace dm {

// Frequency in Hz of the left channel of track k (1-based).
double TestToneHz(int track);

// Stereo sample pair at `offset` samples into a track of `lengthSamples`.
void TestToneSample(int track, int64_t offset, int64_t lengthSamples, int16_t& left, int16_t& right);

// Fills `frames` stereo frames starting at `offset` into the track.
void FillTestTone(int track, int64_t offset, int64_t lengthSamples, int16_t* out, int64_t frames);

} // namespace dm
