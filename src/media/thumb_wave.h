// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The wave-device operations the player uses for sound thumbnails: the
// recorder that Thumb mode drives and the playback that the tick's
// sequencer steps. The application adapts the wave device to this.
#include <cstdint>
#include <string>

namespace dm {

class ThumbWave {
public:
    virtual ~ThumbWave() = default;
    // A new recording of what the CD plays, without limit. False when the
    // device cannot open or start.
    virtual bool StartRecording() = 0;
    // Ends the recording; with `save` writes folder + "/" + trackText + ".WAV".
    // The device is closed in every case.
    virtual void FinishRecording(bool save, const std::string& folder, const std::string& trackText) = 0;
    // Plays a WAV file from `fromMs` to `toMs` (-1: its end). False, with the
    // device closed, when the file cannot be opened or played.
    virtual bool PlayThumbnail(const std::string& path, int32_t fromMs, int32_t toMs) = 0;
    virtual void CloseWave() = 0;
    // Length of the open file, or of `path` when none is open; 0 on failure.
    virtual int32_t WaveLength(const std::string& path) = 0;
    // Position in the open file, 0 when none is open.
    virtual int32_t WavePosition() = 0;
};

} // namespace dm
