// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's text rules and the byte-counted input limit.
#include "collection/editor/editor_text.h"
#include "collection/editor/sjis_input.h"
#include "collection/editor/title_check.h"
#include "core/sjis.h"

#include <gtest/gtest.h>

using namespace dm;

TEST(StripHttpScheme, RemovesTheFirstOccurrence) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"http://example.org", "example.org"},     {"example.org", "example.org"},
        {"see http://a.jp", "see a.jp"},           {"HTTP://a.jp", "HTTP://a.jp"}, // no lower-case scheme: kept
        {"HTTP://a.jp/http://b", "a.jp/http://b"}, // cut at the first, any case
        {"https://a.jp", "https://a.jp"},          {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StripHttpScheme(c.in), c.out) << c.in;
}

TEST(FitSjisInput, CountsShiftJisBytesAndNeverSplitsACharacter) {
    const struct {
        const char* in;
        std::size_t limit;
        const char* out;
    } cases[] = {
        {"abcdefghij", 8, "abcdefgh"},
        {"ｱｲｳｴｵｶｷｸｹ", 8, "ｱｲｳｴｵｶｷｸ"}, // half-width kana: one byte each
        {"あいうえお", 8, "あいうえ"}, // double-byte: two each
        {"abcdefgあ", 8, "abcdefg"}, // the ninth byte would split it
        {"a😀b", 8, "ab"}, // no Shift-JIS form: left out
        {"①②", 6, "①②"}, // NEC extensions are Shift-JIS
        {"", 8, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FitSjisInput(c.in, c.limit), c.out) << c.in;
}

TEST(DtitleWouldBeCut, ComparesTheWireLengthOfTheLine) {
    // "DTITLE=" + artist + " / " + title: 10 bytes besides the two texts.
    EXPECT_FALSE(DtitleWouldBeCut("Band", std::string(48, 'T'))); // 62 bytes
    EXPECT_TRUE(DtitleWouldBeCut("Band", std::string(49, 'T'))); // 63 bytes
    EXPECT_FALSE(DtitleWouldBeCut("  Band", std::string(48, 'T'))); // spaces dropped
    // Half-width katakana take two bytes on the wire.
    EXPECT_TRUE(DtitleWouldBeCut("Band", std::string(40, 'T') + Sjis("ｱｲｳｴｵ")));
}
