// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/editor/sjis_input.h"

#include "core/sjis.h"

namespace dm {

namespace {

// Length of the UTF-8 sequence that starts with `c` (1 for stray bytes).
std::size_t SequenceLength(unsigned char c) {
    if (c >= 0xF0)
        return 4;
    if (c >= 0xE0)
        return 3;
    if (c >= 0xC0)
        return 2;
    return 1;
}

} // namespace

std::string FitSjisInput(std::string_view utf8, std::size_t maxBytes) {
    std::string out;
    std::size_t used = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        // Capping at the bytes that remain lets a sequence cut off at the end of the input pass as
        // a shorter piece, and `i` lands exactly on the size.
        const std::size_t n = std::min(SequenceLength(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
        const std::string_view ch = utf8.substr(i, n);
        i += n;
        bool lossy = false;
        const std::string sjis = Utf8ToSjis(ch, &lossy);
        if (lossy || sjis.empty())
            continue;
        // Stops rather than skips, so with a limit of 3 "あいa" gives "あ", although "a" would still
        // fit.
        if (used + sjis.size() > maxBytes)
            break;
        used += sjis.size();
        out.append(ch);
    }
    return out;
}

} // namespace dm
