// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FlacWriter: one CD track (44.1 kHz, 16-bit stereo) encoded with libFLAC
// into an open file, with its Vorbis comments, a front-cover picture, a
// seek table and padding for later tag edits. The encoder's verify mode
// decodes every frame it writes and compares it with the input, so a file
// that finishes is a bit-exact copy; STREAMINFO gets the samples' MD5.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace dm {

// NAME=value pairs in UTF-8, in the order written.
using VorbisFields = std::vector<std::pair<std::string, std::string>>;

struct FlacPicture {
    std::string mime; // "image/jpeg"
    std::string data;
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t depth = 0; // bits per pixel
};

class FlacWriter {
public:
    FlacWriter();
    ~FlacWriter();
    FlacWriter(const FlacWriter&) = delete;
    FlacWriter& operator=(const FlacWriter&) = delete;

    // Starts a stream into `fd` (open for writing and seeking, left open).
    // `level` 0..8; `frames` the track's length (for the seek table and
    // STREAMINFO). False with `error` set when libFLAC refuses.
    bool Open(int fd, int level, uint64_t frames, const VorbisFields& tags, const FlacPicture* picture,
              std::string& error);
    // `count` stereo frames of 16-bit little-endian samples.
    bool Write(const uint8_t* le, std::size_t count);
    // Flushes the last frames and rewrites STREAMINFO and the seek table.
    bool Finish(std::string& error);

    // libFLAC's callbacks reach the file through it.
    struct State;

private:
    std::unique_ptr<State> m_state;
};

} // namespace dm
