// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A wave device for tests: recordings are saved as small files where the
// real one would write WAVs; playback lasts `playLength` ms and advances
// only when the test moves `position`.
#include "media/thumb_wave.h"

#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace dmtest {

class FakeThumbWave : public dm::ThumbWave {
public:
    bool StartRecording() override {
        ++recordings;
        if (failStart)
            return false;
        recording = true;
        return true;
    }
    void FinishRecording(bool save, const std::string& folder, const std::string& trackText) override {
        if (save && recording) {
            std::ofstream(folder + "/" + trackText + ".WAV") << "RIFF";
            saved.push_back(trackText);
        }
        if (!save)
            ++discarded;
        recording = false;
    }
    bool PlayThumbnail(const std::string& path, int32_t, int32_t) override {
        played.push_back(path);
        struct stat st;
        open = ::stat(path.c_str(), &st) == 0;
        position = 0;
        return open;
    }
    void CloseWave() override {
        open = false;
        position = 0;
    }
    int32_t WaveLength(const std::string&) override { return open ? playLength : 0; }
    int32_t WavePosition() override { return open ? position : 0; }

    bool failStart = false;
    bool recording = false;
    int recordings = 0;
    int discarded = 0;
    std::vector<std::string> saved;
    bool open = false;
    int32_t position = 0;
    int32_t playLength = 3000;
    std::vector<std::string> played;
};

} // namespace dmtest
