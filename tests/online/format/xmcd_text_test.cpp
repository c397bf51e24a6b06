// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/format/category_codes.h"
#include "online/format/wire_encoding.h"
#include "online/format/xmcd_text.h"

#include "core/categories.h"
#include "core/sjis.h"

#include <gtest/gtest.h>

namespace dm {
namespace {

// Checks the text rules for outgoing records: FitLine() limits a line by its length on the wire,
// NormalizeArtist() folds and removes spaces, and the category functions map names to codes and
// back. Inputs with Japanese text are converted to Shift-JIS first, because these rules depend on
// whether a character takes one byte or two. Repeat() builds lines long enough to be cut.
std::string Repeat(std::string_view s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

TEST(FitLine, LinesWithinTheLimitStayWhole) {
    EXPECT_EQ(FitLine("DTITLE=A / B"), "DTITLE=A / B");
    // 7 + 55 = 62 bytes, exactly the limit.
    const std::string exact = "DTITLE=" + std::string(55, 'x');
    EXPECT_EQ(FitLine(exact), exact);
    EXPECT_EQ(FitLine(""), "");
}

TEST(FitLine, CutsAsciiToSixtyTwoBytes) {
    const std::string line = "DTITLE=" + std::string(63, 'x'); // 70 bytes
    EXPECT_EQ(FitLine(line), line.substr(0, 62));
}

TEST(FitLine, HalfWidthKanaCountTwoBytesOnTheWire) {
    // 7 + 2 * 27 = 61 fits; a 28th kana would make 63.
    const std::string kana = Sjis("ｱ");
    // In Shift-JIS this line has only 47 bytes; on the wire it would have 7 + 2 * 40 = 87.
    // Measuring the Shift-JIS length would let it through uncut.
    const std::string line = "DTITLE=" + Repeat(kana, 40);
    const std::string fitted = FitLine(line);
    EXPECT_EQ(fitted, "DTITLE=" + Repeat(kana, 27));
    EXPECT_LE(SjisToEuc(fitted).size(), 62u);
}

TEST(FitLine, RemovesWholeTwoByteCharacters) {
    // 7 + 1 + 2 * 31 = 70 bytes on the wire; three kanji go.
    const std::string kanji = Sjis("青");
    const std::string fitted = FitLine("DTITLE=A" + Repeat(kanji, 31));
    // 8 + 2 * 27 = 62 bytes, so the result fills the limit exactly.
    EXPECT_EQ(fitted, "DTITLE=A" + Repeat(kanji, 27));
    EXPECT_EQ(SjisToEuc(fitted).size(), 62u);
    // A kanji whose second byte looks like a lead byte is still removed whole.
    const std::string tricky = Sjis("表"); // 0x95 0x5C
    // With a limit of 6, two kanji make 1 + 4 = 5 bytes and a third would make 7. The spare byte
    // stays unused, since half a kanji may not fill it.
    EXPECT_EQ(FitLine("X" + Repeat(tricky, 40), 6), "X" + Repeat(tricky, 2));
}

struct ArtistCase {
    const char* in;
    const char* out;
};

class NormalizeArtistCases : public ::testing::TestWithParam<ArtistCase> {};

TEST_P(NormalizeArtistCases, Folds) { EXPECT_EQ(SjisToUtf8(NormalizeArtist(Sjis(GetParam().in))), GetParam().out); }

// Full-width letters and spaces are folded to one byte first, then spaces are judged by their
// neighbours. Between two-byte characters they go, even two in a row; next to a one-byte character
// they stay. One leading and one trailing space are dropped in either case.
INSTANTIATE_TEST_SUITE_P(
    Cases, NormalizeArtistCases,
    ::testing::Values(ArtistCase{"青空　楽団", "青空楽団"}, // folded space between kanji
                      ArtistCase{"ＡＢＣ　青空", "ABC 青空"}, // after a one-byte character it stays
                      ArtistCase{"青空 楽団 ", "青空楽団"}, ArtistCase{"Alpha ", "Alpha"},
                      ArtistCase{" The Band", "The Band"}, ArtistCase{"AB  ", "AB "}, // only the last space goes
                      ArtistCase{"青空 Band", "青空 Band"}, // two-byte then one-byte: stays
                      ArtistCase{"青  楽", "青楽"}, ArtistCase{"   ", ""},
                      ArtistCase{"ｱｲ ｳ", "ｱｲ ｳ"}, // half-width kana are one byte
                      ArtistCase{"", ""}));

TEST(CategoryCodes, EveryJapaneseNameMapsToItsCodeAndBack) {
    // The size is asserted first, so an empty table cannot let the loop pass without a check.
    ASSERT_EQ(JapaneseCategories().size(), 12u);
    for (const auto& c : JapaneseCategories()) {
        const CategoryMapping code = CategoryToCode(c.name);
        EXPECT_EQ(code.text, c.code);
        EXPECT_FALSE(code.western);
        const CategoryMapping name = CodeToCategory(c.code);
        EXPECT_EQ(name.text, c.name);
        EXPECT_FALSE(name.western);
    }
    EXPECT_EQ(CategoryToCode(Sjis("演歌")).text, "jenka");
    EXPECT_EQ(CodeToCategory("jdoyo").text, Sjis("童謡･子供"));
}

TEST(CategoryCodes, OtherNamesAreWesternAndTheirOwnCode) {
    // A name missing from the Japanese table passes through unchanged in both directions and is
    // marked Western. "JROCK" below falls under this rule, although "jrock" is a Japanese code.
    for (const auto& w : WesternCategories()) {
        EXPECT_EQ(CategoryToCode(w).text, w);
        EXPECT_TRUE(CategoryToCode(w).western);
        EXPECT_EQ(CodeToCategory(w).text, w);
        EXPECT_TRUE(CodeToCategory(w).western);
    }
    // Exact comparison: case matters.
    EXPECT_TRUE(CodeToCategory("JROCK").western);
    EXPECT_EQ(CodeToCategory("JROCK").text, "JROCK");
}

} // namespace
} // namespace dm
