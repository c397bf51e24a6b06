// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the database's answer: parsed with and without the ids a
// rip expects; an answer that parses must hold whole responses, and every
// track's verdict must be one of the four.
#include "archive/dbar_file.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto any = dm::ParseDbar(bytes, nullptr, error);
    if (any) {
        std::size_t total = 0;
        for (const dm::DbarResponse& r : *any)
            total += 13 + 9 * r.tracks.size();
        if (total != size)
            std::abort();
        for (int track = -1; track < 100; ++track) {
            const dm::ArVerdict v = dm::VerifyTrack(&*any, track, 0x12345678u, 0u);
            if (dm::VerdictText(v).empty())
                std::abort();
        }
    }
    const dm::ArDiscIds expect{size > 0 ? data[0] : 0, 1, 2, 3};
    dm::ParseDbar(bytes, &expect, error);
    return 0;
}
