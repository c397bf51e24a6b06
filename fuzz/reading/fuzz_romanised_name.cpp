// SPDX-License-Identifier: GPL-3.0-or-later
// Sort names from a server and readings against each other, from arbitrary
// bytes: the spelling keys hold only lower-case letters and digits.
#include "reading/half_width_kana.h"
#include "reading/romanised_name.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void CheckKey(const std::string& key) {
    for (char c : key)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string latin = dm::RomanisedKey(text);
    CheckKey(latin);
    if (latin.empty() == dm::IsRomanisedName(text))
        std::abort(); // a romanised name always has a key, anything else none
    CheckKey(dm::ReadingKey(text));
    CheckKey(dm::ReadingKey(dm::HalfWidthReading(text)));
    return 0;
}
