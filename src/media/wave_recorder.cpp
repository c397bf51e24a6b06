// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/wave_recorder.h"

#include "media/halfband_decimator.h"
#include "media/wave_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace dm {

// Collects stereo PCM between Begin and End, and turns it into a mono thumbnail at half the rate
// on Save. The mutex guards the flag and the samples; Save holds it only while mixing down, so
// filtering and writing do not hold up OnPcm.
void WaveRecorder::Begin() {
    std::lock_guard lock(m_mutex);
    m_pcm.clear();
    // Room for the longest snippet and its tail, so taking PCM never copies.
    m_pcm.reserve(size_t(kCdSampleRate) * 2 * 22);
    m_recording = true;
}

void WaveRecorder::End() {
    std::lock_guard lock(m_mutex);
    m_recording = false;
}

bool WaveRecorder::IsRecording() const {
    std::lock_guard lock(m_mutex);
    return m_recording;
}

int64_t WaveRecorder::Frames() const {
    std::lock_guard lock(m_mutex);
    return int64_t(m_pcm.size() / 2);
}

void WaveRecorder::OnPcm(const int16_t* interleaved, std::size_t frames) {
    std::lock_guard lock(m_mutex);
    if (!m_recording)
        return;
    // A block that crosses the limit is taken in part: with 7937900 of 7938000 frames stored, 100
    // of the next 512 are kept.
    const auto room = std::size_t(std::max<int64_t>(0, kMaxFrames - int64_t(m_pcm.size() / 2)));
    const std::size_t n = std::min(frames, room);
    m_pcm.insert(m_pcm.end(), interleaved, interleaved + n * 2);
}

// Halves and rounds up: 5 CD frames give (110250 + 22050) / 44100 = 3.
int64_t ThumbnailFramesFor(int64_t cdFrames) { return (cdFrames * kThumbnailRate + kCdSampleRate / 2) / kCdSampleRate; }

bool WaveRecorder::Save(const std::string& path, std::string& error) const {
    std::vector<float> mono;
    {
        std::lock_guard lock(m_mutex);
        mono.resize(m_pcm.size() / 2);
        for (std::size_t i = 0; i < mono.size(); ++i)
            mono[i] = (float(m_pcm[2 * i]) + float(m_pcm[2 * i + 1])) / (2.0f * 32768.0f);
    }
    const int64_t want = ThumbnailFramesFor(int64_t(mono.size()));
    std::vector<float> out = DecimateByTwo(mono);
    // Fits the filter's output to the promised length, padding with silence or cutting.
    out.resize(std::size_t(want), 0.0f);
    std::vector<int16_t> pcm(out.size());
    // The upper bound stays one step below 1.0, which would become 32768 and not fit 16 bits.
    for (std::size_t i = 0; i < out.size(); ++i)
        pcm[i] = int16_t(std::floor(std::clamp(out[i], -1.0f, 32767.0f / 32768.0f) * 32768.0f + 0.5f));

    return WriteWaveFile(path, pcm, kThumbnailRate, kThumbnailChannels, error);
}

} // namespace dm
