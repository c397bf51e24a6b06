// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The wave device of the sound thumbnails: one recording or one playback at
// a time. Recording takes the PCM the CD player is playing (attach
// RecordingInput() to the CD device's PCM tap); playback reads a WAV with
// libsndfile and plays it through an audio sink. Lengths and positions are
// milliseconds.
#include "media/audio_sink.h"
#include "media/thumb_wave.h"
#include "media/wave_player.h"
#include "media/wave_recorder.h"

#include <memory>
#include <string>

namespace dm {

// RecordFolder + FileName + "/" + "%.2d" + ".WAV"
std::string ThumbnailPath(const std::string& recordFolder, const std::string& fileName, int track);
// RecordFolder + FileName, the folder of an album's thumbnails.
std::string ThumbnailFolder(const std::string& recordFolder, const std::string& fileName);

class WaveDevice final : public ThumbWave {
public:
    explicit WaveDevice(std::unique_ptr<AudioSink> sink);

    PcmTap& RecordingInput() { return m_recorder; }

    // Starts a new recording; false while the device is in use.
    bool StartRecording() override;
    // Ends the recording; with `save`, writes it as folder + "/" + trackText
    // + ".WAV" (trackText must be digits). The device is closed in every case.
    void FinishRecording(bool save, const std::string& folder, const std::string& trackText) override;
    // Whether the last FinishRecording wrote its file.
    bool LastSaveSucceeded() const { return m_saved; }
    // Opens `path` and plays it from `from` to `to` ms (-1: its length).
    // False, with the device closed, when the file cannot be read or played
    // (or while a recording runs).
    bool PlayThumbnail(const std::string& path, int32_t from, int32_t to) override;
    void CloseWave() override;
    // The open device's length, or the file's when nothing is open; 0 on failure.
    int32_t WaveLength(const std::string& path) override;
    // The open device's position, 0 when none is open.
    int32_t WavePosition() override;

    // The `WaveDevice` number: -1 when no device is open.
    int DeviceId() const { return m_mode == Mode::Closed ? -1 : 1; }
    bool IsRecording() const { return m_mode == Mode::Recording; }

private:
    enum class Mode { Closed, Recording, Playing };

    std::unique_ptr<AudioSink> m_sink;
    WaveRecorder m_recorder;
    WavePlayer m_player;
    Mode m_mode = Mode::Closed;
    bool m_saved = false;
};

} // namespace dm
