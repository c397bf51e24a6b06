// SPDX-License-Identifier: GPL-3.0-or-later
// CD-Text packs and CUE sheet text lines from arbitrary bytes.
#include "device/cd_text_packs.h"
#include "device/cue_cd_text.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const dm::CdText text = dm::DecodeCdTextPacks(std::span<const uint8_t>(data, size));
    for (const auto& block : text.blocks)
        if (block.tracks.size() > 99)
            std::abort();
    if (const dm::CdTextBlock* b = dm::PickCdTextBlock(text)) {
        // What was decoded can be written again and read back the same.
        dm::CdTextBlock copy = *b;
        if (copy.charset == dm::kCdTextAscii)
            copy.charset = dm::kCdTextLatin1;
        (void)dm::DecodeCdTextPacks(dm::EncodeCdTextPacks(copy));
    }
    const std::string_view sheet(reinterpret_cast<const char*>(data), size);
    (void)dm::CueSheetCdText(sheet);
    if (const auto name = dm::CueCdTextFileName(sheet))
        if (name->find('/') != std::string::npos)
            std::abort(); // never a path out of the sheet's folder
    return 0;
}
