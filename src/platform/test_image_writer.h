// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes a CUE/BIN audio disc image whose tracks play the test tones
// (device/test_tone.h): for tests, benchmarks and the demo disc.
// The BIN is "<cue name>.bin" beside the sheet, the name libcdio reads.
#include "device/cd_text.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dm {

// Frames per track for whole seconds.
std::vector<int64_t> SecondsToFrames(const std::vector<int64_t>& seconds);

// Track 1 starts at LSN 0. Returns false with `error` set on failure.
bool WriteTestImage(const std::string& cuePath, const std::vector<int64_t>& trackFrames, std::string& error);

// A track of an image with data tracks: a data track is MODE1/2352 and
// every byte of it is kDataTrackByte, so that data played as audio shows.
struct TestImageTrack {
    int64_t frames = 0;
    bool data = false;
};
inline constexpr unsigned char kDataTrackByte = 0x5A;

// With `sessions`, a data track that follows audio opens a second session
// ("REM SESSION 02", as an enhanced CD's sheet names it).
bool WriteTestImage(const std::string& cuePath, const std::vector<TestImageTrack>& tracks, bool sessions,
                    std::string& error);

// CD-Text for an image: as a CDTEXTFILE of packs ("<cue name>.cdt", the
// block's character code as given) or as the sheet's TITLE, PERFORMER and
// SONGWRITER lines (UTF-8).
struct TestImageText {
    enum class Form { None, PackFile, SheetLines };
    Form form = Form::None;
    CdTextBlock block;
};
bool WriteTestImage(const std::string& cuePath, const std::vector<TestImageTrack>& tracks, bool sessions,
                    const TestImageText& text, std::string& error);

// "<cue path without .cue>.bin"
std::string BinPathFor(const std::string& cuePath);

} // namespace dm
