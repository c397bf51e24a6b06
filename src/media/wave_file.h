// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// WAV files read with libsndfile: the header alone (for lengths) or the
// whole file as 16-bit PCM (thumbnails are small).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dm {

struct WaveInfo {
    int sampleRate = 0;
    int channels = 0;
    int64_t frames = 0;
    int32_t LengthMs() const { return sampleRate > 0 ? int32_t(frames * 1000 / sampleRate) : 0; }
};

struct WaveData {
    WaveInfo info; // channels is 1 or 2 (more are cut to two)
    std::vector<int16_t> samples;
};

// nullopt when the file is missing, not a sound file, or has no frames.
std::optional<WaveInfo> ReadWaveInfo(const std::string& path);
std::optional<WaveData> LoadWave(const std::string& path);

} // namespace dm
