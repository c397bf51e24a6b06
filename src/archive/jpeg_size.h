// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The width, height and bits per pixel of a JPEG file from its frame
// header, for the picture block of a FLAC file (no decoding, no Qt).
#include <cstdint>
#include <optional>
#include <string_view>

namespace dm {

struct JpegSize {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t depth = 0; // bits per pixel: precision × components
};

// nullopt when the bytes are no JPEG or end before a frame header.
std::optional<JpegSize> ReadJpegSize(std::string_view bytes);

} // namespace dm
