// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the album's picture: the frame-header reader never reads
// past the end, whatever the segment lengths say.
#include "archive/jpeg_size.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dm::ReadJpegSize(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
