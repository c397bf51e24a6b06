// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// WAV files read with libsndfile: the header alone (for lengths) or the
// whole file as 16-bit PCM (thumbnails are small).
#include <cstddef>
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

// The largest WAV read: three minutes of CD-quality stereo (the longest
// recording) and room for its header. Thumbnails are far smaller.
inline constexpr std::size_t kMaxWaveBytes = std::size_t(44100) * 4 * 180 + (1 << 20);

// nullopt when the file is missing, no regular file (a FIFO is never
// waited on), larger than kMaxWaveBytes, not a sound file, or has no
// frames.
std::optional<WaveInfo> ReadWaveInfo(const std::string& path);
std::optional<WaveData> LoadWave(const std::string& path);

// Writes 16-bit PCM as a WAV file: made in memory, written to an exclusive
// temporary file beside `path` and renamed over it. False with `error` set
// when it cannot be written (then an old file at `path` is kept).
bool WriteWaveFile(const std::string& path, const std::vector<int16_t>& samples, int sampleRate, int channels,
                   std::string& error);

} // namespace dm
