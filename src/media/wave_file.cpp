// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/wave_file.h"

#include <sndfile.h>

namespace dm {

namespace {

struct SndFile {
    SNDFILE* file = nullptr;
    SF_INFO info{};
    explicit SndFile(const std::string& path) { file = sf_open(path.c_str(), SFM_READ, &info); }
    ~SndFile() {
        if (file)
            sf_close(file);
    }
    SndFile(const SndFile&) = delete;
    SndFile& operator=(const SndFile&) = delete;
    bool Ok() const { return file && info.frames > 0 && info.samplerate > 0 && info.channels > 0; }
};

} // namespace

std::optional<WaveInfo> ReadWaveInfo(const std::string& path) {
    SndFile f(path);
    if (!f.Ok())
        return std::nullopt;
    return WaveInfo{f.info.samplerate, f.info.channels, int64_t(f.info.frames)};
}

std::optional<WaveData> LoadWave(const std::string& path) {
    SndFile f(path);
    if (!f.Ok())
        return std::nullopt;
    const int channels = f.info.channels;
    std::vector<int16_t> all(std::size_t(f.info.frames) * std::size_t(channels));
    const sf_count_t got = sf_readf_short(f.file, all.data(), f.info.frames);
    if (got <= 0)
        return std::nullopt;
    WaveData data;
    data.info = {f.info.samplerate, channels > 2 ? 2 : channels, int64_t(got)};
    if (channels <= 2) {
        all.resize(std::size_t(got) * std::size_t(channels));
        data.samples = std::move(all);
    } else {
        data.samples.resize(std::size_t(got) * 2);
        for (sf_count_t i = 0; i < got; ++i) {
            data.samples[std::size_t(i) * 2] = all[std::size_t(i) * std::size_t(channels)];
            data.samples[std::size_t(i) * 2 + 1] = all[std::size_t(i) * std::size_t(channels) + 1];
        }
    }
    return data;
}

} // namespace dm
