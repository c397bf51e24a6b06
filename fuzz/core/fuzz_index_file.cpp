// SPDX-License-Identifier: GPL-3.0-or-later
// Index files from the cache folder, whatever they hold: a file that
// passes the reader's checks must be safe to walk in full.
#include "core/index_file.h"
#include "core/track_index.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

constexpr std::size_t kMaxKeys = dm::kMaxIndexKeys;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // The reader works on mapped files, which are page-aligned.
    std::vector<uint64_t> aligned((size + 7) / 8);
    if (size)
        std::memcpy(aligned.data(), data, size);
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(aligned.data()), size);
    // Past the checksum too, so the fuzzer reaches the checks behind it.
    for (bool checksumDone : {false, true}) {
        const auto view = dm::ParseIndex(bytes, checksumDone);
        if (!view)
            continue;
        std::size_t sum = 0;
        std::vector<dm::IndexedTrack> tracks;
        for (std::size_t i = 0; i < view->Count(); ++i) {
            sum += view->Name(i).size() + view->PayloadOf(i).size();
            dm::DecodeIndexedTracks(view->PayloadOf(i), tracks);
            for (uint32_t k = 0; k < view->head->keyCount; ++k) {
                if (view->Perm(k, i) >= view->Count())
                    std::abort();
                sum += view->Rank(k, view->Perm(k, i)) & 1;
            }
        }
        // Every byte read counts, so the walk cannot be left out; the sum
        // of sizes within the input can never reach this.
        if (sum > (view->Count() + 1) * (2 * size + kMaxKeys))
            std::abort();
    }
    return 0;
}
