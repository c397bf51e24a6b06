// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small disc image made for the test in a fresh temporary folder.
#include "platform/test_image_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include <string>
#include <vector>

namespace dmtest {

// Writes a disc image into a new folder under the system's temporary path when built, and removes
// that folder with all it holds when destroyed. Both constructors go through Write, which sets the
// folder, the cue path and ok. A failed write is reported without ending the test, so ok tells
// whether cue() can be used.
class TempImage {
public:
    explicit TempImage(const std::vector<int64_t>& seconds, const std::string& name = "disc") {
        std::vector<dm::TestImageTrack> tracks;
        // A CD second is 75 frames, so 5 s becomes a track of 375.
        for (int64_t s : seconds)
            tracks.push_back({s * 75, false});
        Write(tracks, false, name);
    }
    // Tracks with data tracks among them; `sessions` as the writer takes it.
    TempImage(bool sessions, const std::vector<dm::TestImageTrack>& tracks) { Write(tracks, sessions, "disc"); }
    ~TempImage() {
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    // A copy's destructor would remove the folder while the other object still names it.
    TempImage(const TempImage&) = delete;
    TempImage& operator=(const TempImage&) = delete;

    const std::string& cue() const { return m_cue; }
    std::filesystem::path dir() const { return m_dir; }
    bool ok = false;

private:
    void Write(const std::vector<dm::TestImageTrack>& tracks, bool sessions, const std::string& name) {
        // The process id keeps test programs running side by side apart, the counter the images
        // within one process.
        m_dir = std::filesystem::temp_directory_path() /
            ("dm-image-" + std::to_string(::getpid()) + "-" + std::to_string(s_counter++));
        std::filesystem::create_directories(m_dir);
        m_cue = (m_dir / (name + ".cue")).string();
        std::string error;
        ok = dm::WriteTestImage(m_cue, tracks, sessions, error);
        EXPECT_TRUE(ok) << error;
    }

    static inline int s_counter = 0;
    std::filesystem::path m_dir;
    std::string m_cue;
};

} // namespace dmtest
