#pragma once
// Writes a CUE/BIN audio disc image whose tracks play the test tones
// (device/test_tone.h): for tests, benchmarks and the demo disc.
// The BIN is "<cue name>.bin" beside the sheet, the name libcdio reads.
#include <cstdint>
#include <string>
#include <vector>

namespace dm {

// Frames per track for whole seconds.
std::vector<int64_t> SecondsToFrames(const std::vector<int64_t>& seconds);

// Track 1 starts at LSN 0. Returns false with `error` set on failure.
bool WriteTestImage(const std::string& cuePath, const std::vector<int64_t>& trackFrames, std::string& error);

// "<cue path without .cue>.bin"
std::string BinPathFor(const std::string& cuePath);

} // namespace dm
