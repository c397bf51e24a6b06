// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/format/utf8_reply.h"

#include "core/outside_text.h"
#include "online/format/wire_encoding.h"

namespace dm {

namespace {

bool InRange(unsigned char c, unsigned char lo, unsigned char hi) { return c >= lo && c <= hi; }

} // namespace

// Walks the text character by character and gives up at the first byte that starts no whole one;
// empty or plain ASCII text gives false.
bool IsMultiByteEucJp(std::string_view s) {
    bool any = false;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // Past the end this yields 0, which is in none of the ranges below, so a character cut off
        // at the end fails the test.
        auto at = [&](std::size_t k) { return i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0; };
        std::size_t len = 1;
        if (b < 0x80) {
            len = 1;
        } else if (b == 0x8E && InRange(at(1), 0xA1, 0xDF)) {
            len = 2;
        } else if (b == 0x8F && InRange(at(1), 0xA1, 0xFE) && InRange(at(2), 0xA1, 0xFE)) {
            len = 3;
        } else if (InRange(b, 0xA1, 0xFE) && InRange(at(1), 0xA1, 0xFE)) {
            len = 2;
        } else {
            return false;
        }
        any = any || len > 1;
        i += len;
    }
    return any;
}

std::string RelabelledEucJp(std::string_view utf8) {
    std::string latin1;
    latin1.reserve(utf8.size());
    bool high = false;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            latin1.push_back(char(b));
            continue;
        }
        // U+0080..U+00FF is C2 or C3 and one continuation byte.
        if ((b != 0xC2 && b != 0xC3) || i + 1 >= utf8.size())
            return {};
        const auto c = static_cast<unsigned char>(utf8[i + 1]);
        if ((c & 0xC0) != 0x80)
            return {};
        // The lead byte gives the top two bits: C2 A4 becomes 0xA4 and C3 A9 becomes 0xE9.
        latin1.push_back(char(((b & 0x03) << 6) | (c & 0x3F)));
        high = true;
        ++i;
    }
    // An "é" before a blank gives the bytes E9 20, which are no EUC-JP pair, so such text stays
    // UTF-8.
    if (!high || !IsMultiByteEucJp(latin1))
        return {};
    return latin1;
}

std::string Utf8ReplyToSjis(std::string_view utf8) {
    // This test comes first because a relabelled reply is also valid UTF-8 and would otherwise be
    // converted as accented letters and signs.
    if (const std::string euc = RelabelledEucJp(utf8); !euc.empty())
        return EucToSjis(euc);
    // Line ends as EucToSjis makes them: CR dropped, LF as CR LF. Neither
    // byte occurs inside a UTF-8 or a Shift-JIS character.
    std::string lines;
    lines.reserve(utf8.size());
    for (const char c : utf8)
        if (c != '\r')
            lines.push_back(c);
    // With CR gone, lines that ended in CR LF and lines that ended in LF look alike here, and each
    // leaves with one CR LF.
    const std::string sjis = OutsideTextToSjis(lines);
    std::string out;
    out.reserve(sjis.size() + sjis.size() / 16);
    for (const char c : sjis) {
        if (c == '\n')
            out += "\r\n";
        else
            out.push_back(c);
    }
    return out;
}

} // namespace dm
