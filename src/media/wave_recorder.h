// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Records the PCM the CD player hands to the audio output (it listens on
// the device's PCM tap) and saves it as a sound thumbnail.
//
// Thumbnail format: RIFF WAVE, PCM 16-bit signed, mono, 22,050 Hz. The
// CD's 44.1 kHz stereo is mixed down to mono and halved in rate by a
// band-limiting half-band FIR (media/halfband_decimator.h), so nothing
// above the new Nyquist folds back: 20 seconds take 882 KB, not 3.5 MB.
#include "device/pcm_tap.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace dm {

inline constexpr int kThumbnailRate = 22050;
inline constexpr int kThumbnailChannels = 1;
static_assert(kThumbnailRate * 2 == kCdSampleRate, "the recorder halves the CD rate");

class WaveRecorder final : public PcmTap {
public:
    // Starts a new, empty recording.
    void Begin();
    // Stops taking PCM; what was taken is kept until the next Begin.
    void End();
    bool IsRecording() const;
    // CD frames taken so far.
    int64_t Frames() const;

    void OnPcm(const int16_t* interleaved, std::size_t frames) override;

    // Writes the recording in the thumbnail format; false with `error` set
    // when the file cannot be written (nothing is left behind then).
    bool Save(const std::string& path, std::string& error) const;

    // Longest recording kept, in CD frames; PCM beyond it is dropped.
    static constexpr int64_t kMaxFrames = int64_t(kCdSampleRate) * 180;

private:
    mutable std::mutex m_mutex;
    bool m_recording = false;
    std::vector<int16_t> m_pcm; // CD frames, interleaved stereo
};

// The thumbnail's frames for `cdFrames` frames of CD audio.
int64_t ThumbnailFramesFor(int64_t cdFrames);

} // namespace dm
