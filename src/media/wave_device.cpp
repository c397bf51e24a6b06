// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/wave_device.h"

#include <cstdio>

namespace dm {

namespace {

// Runs a wave device that is closed, recording or playing, and builds the paths of its thumbnail
// files. m_mode decides what a call may do: a recording starts only from the closed state, and a
// playback may replace another playback but not a recording. Length and position are answered from
// the player or the recorder, whichever is active.
std::string WithSlash(const std::string& folder) {
    return !folder.empty() && folder.back() != '/' ? folder + "/" : folder;
}

// The track text names a file inside the album's folder: two digits, never
// a path of its own.
bool IsTrackText(const std::string& text) {
    if (text.empty() || text.size() > 3)
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

} // namespace

std::string ThumbnailFolder(const std::string& recordFolder, const std::string& fileName) {
    return WithSlash(recordFolder) + fileName;
}

std::string ThumbnailPath(const std::string& recordFolder, const std::string& fileName, int track) {
    char name[16];
    // Pads to at least two digits: track 7 gives "/07.WAV".
    std::snprintf(name, sizeof name, "/%.2d.WAV", track);
    return ThumbnailFolder(recordFolder, fileName) + name;
}

// m_player is built from *m_sink, so the sink must not be null and m_sink must be declared before
// m_player.
WaveDevice::WaveDevice(std::unique_ptr<AudioSink> sink) : m_sink(std::move(sink)), m_player(*m_sink) {}

bool WaveDevice::StartRecording() {
    if (m_mode != Mode::Closed)
        return false;
    m_recorder.Begin();
    m_mode = Mode::Recording;
    return true;
}

void WaveDevice::FinishRecording(bool save, const std::string& folder, const std::string& trackText) {
    // Cleared first, so a call that saves nothing does not leave the result of an earlier one.
    m_saved = false;
    if (m_mode != Mode::Recording)
        return;
    m_recorder.End();
    m_mode = Mode::Closed;
    // The recording has already ended here, so a refused track text discards it but still leaves
    // the device closed.
    if (!save || !IsTrackText(trackText))
        return;
    std::string error;
    m_saved = m_recorder.Save(WithSlash(folder) + trackText + ".WAV", error);
}

bool WaveDevice::PlayThumbnail(const std::string& path, int32_t from, int32_t to) {
    if (m_mode == Mode::Recording)
        return false;
    // Stops an earlier playback before the file is loaded, so a failed load leaves the device
    // closed.
    CloseWave();
    auto data = LoadWave(path);
    if (!data)
        return false;
    const int rate = data->info.sampleRate;
    const int64_t frames = data->info.frames;
    // Widened to 64 bits before multiplying: 1500 ms at 44100 Hz is frame 66150, but the product
    // on the way is 66150000 and grows past 32 bits within a minute.
    const int64_t first = from <= 0 ? 0 : int64_t(from) * rate / 1000;
    const int64_t last = to < 0 ? frames : int64_t(to) * rate / 1000;
    if (!m_player.Play(std::move(*data), first, last))
        return false;
    m_mode = Mode::Playing;
    return true;
}

void WaveDevice::CloseWave() {
    if (m_mode == Mode::Playing)
        m_player.Stop();
    // Ends the recording without saving it; only FinishRecording writes a file.
    if (m_mode == Mode::Recording)
        m_recorder.End();
    m_mode = Mode::Closed;
}

int32_t WaveDevice::WaveLength(const std::string& path) {
    switch (m_mode) {
    case Mode::Playing: return m_player.LengthMs();
    case Mode::Recording: return int32_t(m_recorder.Frames() * 1000 / kCdSampleRate);
    case Mode::Closed: break;
    }
    // Only a closed device looks at path; otherwise the length is that of the current playback or
    // recording.
    const auto info = ReadWaveInfo(path);
    return info ? info->LengthMs() : 0;
}

int32_t WaveDevice::WavePosition() {
    switch (m_mode) {
    case Mode::Playing: return m_player.PositionMs();
    case Mode::Recording: return int32_t(m_recorder.Frames() * 1000 / kCdSampleRate);
    case Mode::Closed: break;
    }
    return 0;
}

} // namespace dm
