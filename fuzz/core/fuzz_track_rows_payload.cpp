// SPDX-License-Identifier: GPL-3.0-or-later
// Track rows carried by a drag, from bytes any program may offer.
#include "core/track_rows_payload.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view s(reinterpret_cast<const char*>(data), size);
    const auto rows = dm::DecodeTrackRows(s);
    if (!rows)
        return 0;
    if (rows->size() > dm::kMaxPayloadRows)
        std::abort();
    // What was read writes back to the same bytes.
    if (dm::EncodeTrackRows(*rows) != s)
        std::abort();
    return 0;
}
