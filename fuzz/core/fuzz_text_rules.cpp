// SPDX-License-Identifier: GPL-3.0-or-later
// Text rules and the CP932 conversion over arbitrary bytes.
#include "core/sjis.h"
#include "core/text_rules.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view s(reinterpret_cast<const char*>(data), size);
    const std::string folded = dm::FoldToAscii(s);
    const std::string sortKey = dm::FoldForSort(s);
    if (folded.size() > s.size())
        std::abort(); // folding never grows a text
    (void)sortKey;
    (void)dm::IsReadingText(s);
    (void)dm::HasNonAscii(s);
    if (dm::EscapeAmpersands(s).size() < s.size())
        std::abort();
    const std::string utf8 = dm::SjisToUtf8(s);
    bool lossy = false;
    const std::string back = dm::Utf8ToSjis(utf8, &lossy);
    // CP932 has duplicate codes (NEC-selected IBM extensions), so compare
    // the characters, not the bytes.
    if (!lossy && dm::SjisToUtf8(back) != utf8)
        std::abort();
    if (dm::CutSjis(s, size / 2).size() > size / 2)
        std::abort();
    return 0;
}
