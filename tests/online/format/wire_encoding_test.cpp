// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/format/wire_encoding.h"

#include "core/sjis.h"

#include <gtest/gtest.h>

namespace dm {
namespace {

// Pins the conversion between Shift-JIS and EUC-JP byte for byte, in both directions, and checks
// that the streaming decoder agrees with the one-shot one. The tests write raw input and expected
// output as byte lists through B(), which narrows ints so that values above 0x7F need no cast at
// the call. Fixed pairs mark the edges of the row arithmetic, and two sweeps over lead and trail
// bytes cover what lies between. The other cases hold the rules for damaged input, line ends and
// the output limit.
std::string B(std::initializer_list<int> bytes) {
    std::string s;
    for (int b : bytes)
        s.push_back(char(b));
    return s;
}

// Half-width katakana go out as EUC-JP's single shift, which every decoder
// reads; the two-byte form an older server sent is still read.
TEST(SjisToEuc, EveryHalfWidthKanaGoesOutAsASingleShiftAndComesBackFromEitherForm) {
    for (int h = 0xA0; h <= 0xDF; ++h) {
        const std::string kana = B({h});
        // 0xA0 is the exception in the range: it travels as the pair 0xA9 0xFE, while 0xA1 to 0xDF
        // travel as 0x8E and their own byte. For the same reason it has no 0xAA form to read back
        // below.
        const std::string wire = h == 0xA0 ? B({0xA9, 0xFE}) : B({0x8E, h});
        EXPECT_EQ(SjisToEuc(kana), wire) << std::hex << h;
        EXPECT_EQ(EucToSjis(wire), kana) << std::hex << h;
        if (h != 0xA0) {
            EXPECT_EQ(EucToSjis(B({0xAA, h})), kana) << std::hex << h;
        }
    }
}

// The single shift is what glibc's own EUC-JP encoder writes.
TEST(SjisToEuc, HalfWidthKanaAreWhatAStandardDecoderReads) {
    const std::string sjis = Sjis("ﾛｯｸ ｶﾞｯｺｳ");
    EXPECT_EQ(
        SjisToEuc(sjis),
        B({0x8E, 0xDB, 0x8E, 0xAF, 0x8E, 0xB8, 0x20, 0x8E, 0xB6, 0x8E, 0xDE, 0x8E, 0xAF, 0x8E, 0xBA, 0x8E, 0xB3}));
}

// JIS X 0212 (0x8F) has letters Shift-JIS lacks: they fold to their base
// letters; a supplementary kanji has no form and is the geta mark.
TEST(EucToSjis, JisX0212LettersFoldAndItsKanjiAreTheGetaMark) {
    EXPECT_EQ(SjisToUtf8(EucToSjis(B({'B', 'j', 0x8F, 0xAB, 0xD3, 'r', 'k'}))), "Bjork");
    EXPECT_EQ(SjisToUtf8(EucToSjis(B({0x8F, 0xAB, 0xA1, 0x8F, 0xA9, 0xC3}))), "ad");
    EXPECT_EQ(SjisToUtf8(EucToSjis(B({0x8F, 0xB0, 0xA1, 0xA1, 0xCA}))), "〓（");
}

struct Pair {
    const char* what;
    std::string sjis;
    std::string euc;
};

class JisRows : public ::testing::TestWithParam<Pair> {};

TEST_P(JisRows, ConvertBothWays) {
    EXPECT_EQ(SjisToEuc(GetParam().sjis), GetParam().euc);
    EXPECT_EQ(EucToSjis(GetParam().euc), GetParam().sjis);
}

// One Shift-JIS lead covers two EUC rows of 94 cells: trails 0x40 to 0x9E are the odd row, 0x9F to
// 0xFC the even one. Trail 0x7F is not used, so cells past it move down by one: 0x81 0x80 is 0x80
// - 0x40 - 1 = 63, and 0xA1 + 63 = 0xE0. The leads jump from 0x9F to 0xE0, yet the rows run on
// from 0xDE to 0xDF.
INSTANTIATE_TEST_SUITE_P(Boundaries, JisRows,
                         ::testing::Values(Pair{"row 1 first cell", B({0x81, 0x40}), B({0xA1, 0xA1})},
                                           Pair{"odd row, trail below 0x7F", B({0x81, 0x7E}), B({0xA1, 0xDF})},
                                           Pair{"odd row, trail past the 0x7F gap", B({0x81, 0x80}), B({0xA1, 0xE0})},
                                           Pair{"odd row last cell", B({0x81, 0x9E}), B({0xA1, 0xFE})},
                                           Pair{"even row first cell", B({0x81, 0x9F}), B({0xA2, 0xA1})},
                                           Pair{"even row last cell", B({0x81, 0xFC}), B({0xA2, 0xFE})},
                                           Pair{"hiragana", B({0x82, 0xA0}), B({0xA4, 0xA2})},
                                           Pair{"first kanji", B({0x88, 0x9F}), B({0xB0, 0xA1})},
                                           Pair{"last row below 0xA0 lead", B({0x9F, 0xFC}), B({0xDE, 0xFE})},
                                           Pair{"first row of the 0xE0 leads", B({0xE0, 0x40}), B({0xDF, 0xA1})},
                                           Pair{"row 0x74", B({0xEA, 0xA4}), B({0xF4, 0xA6})},
                                           Pair{"ASCII and controls", std::string("A\t~ z", 5),
                                                std::string("A\t~ z", 5)}));

TEST(SjisToEuc, LeadByteWithoutItsSecondByteIsDroppedAlone) {
    EXPECT_EQ(SjisToEuc(B({'A', 0x82})), "A");
    // A field cut inside a character must not swallow the line end after it.
    EXPECT_EQ(SjisToEuc(B({'A', 0x82, '\n'})), "A\n");
    // '$' is below 0x40 and cannot be a trail byte, so only the lead 0x90 goes and both dollar
    // signs stay.
    EXPECT_EQ(SjisToEuc(B({0x90, '$', '$'})), "$$");
}

TEST(SjisToEuc, CharactersWithoutAJisCodeBecomeTheGetaMark) {
    // These leads lie outside the rows that JIS covers. The expected 0xA2 0xAE is the geta mark,
    // 0x81 0xAC in Shift-JIS: an even row, with 0xAC - 0x9F = 13 and 0xA1 + 13 = 0xAE.
    for (const std::string& c :
         {B({0xF0, 0x40}), B({0xF9, 0xFC}), B({0xFA, 0x40}), B({0xFC, 0x4B}), B({0x80, 0x40}), B({0xFF, 0xFC})})
        EXPECT_EQ(SjisToEuc(c), B({0xA2, 0xAE})) << std::hex << int(static_cast<unsigned char>(c[0]));
}

TEST(SjisToEuc, NoTwoByteCharacterGivesAByteBelow0xA1) {
    // In particular never LF or CR, which would break a record line.
    for (int lead = 0x80; lead <= 0xFF; ++lead) {
        // Bytes 0xA0 to 0xDF are half-width katakana, complete in one byte, and never lead a pair.
        if (lead >= 0xA0 && lead < 0xE0)
            continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            if (trail == 0x7F)
                continue;
            const std::string e = SjisToEuc(B({lead, trail}));
            ASSERT_EQ(e.size(), 2u);
            ASSERT_GE(static_cast<unsigned char>(e[0]), 0xA1) << std::hex << lead << " " << trail;
            ASSERT_GE(static_cast<unsigned char>(e[1]), 0xA1) << std::hex << lead << " " << trail;
        }
    }
}

TEST(SjisToEuc, StopsAtTheLimitWithoutSplittingACharacter) {
    // The limit counts bytes written, not bytes read. The kana 0xB1 needs two on the wire, so with
    // a limit of 2 it no longer fits after 'A', and the 'B' behind it is not pulled forward into
    // the free byte. Without an argument the limit is kWireBufferLen.
    EXPECT_EQ(SjisToEuc("ABCDEF", 4), "ABCD");
    EXPECT_EQ(SjisToEuc(B({'A', 0xB1, 'B'}), 2), "A");
    EXPECT_EQ(SjisToEuc(B({'A', 0x88, 0x9F}), 3), B({'A', 0xB0, 0xA1}));
    EXPECT_EQ(SjisToEuc(std::string(9000, 'x')).size(), kWireBufferLen);
}

TEST(EucToSjis, LineEndsBecomeCrLfAndCrIsDropped) {
    // LF alone produces the CR LF, and CR is dropped wherever it stands. That keeps "\r\n" from
    // growing a second CR, at the price of losing a lone CR.
    EXPECT_EQ(EucToSjis("a\nb"), "a\r\nb");
    EXPECT_EQ(EucToSjis("a\r\nb"), "a\r\nb");
    EXPECT_EQ(EucToSjis("a\rb"), "ab");
}

TEST(EucToSjis, Byte0x80AndOtherControlsAreCopied) {
    EXPECT_EQ(EucToSjis(B({0x80, 'A', 0x01, 0x1F, 0x7F})), B({0x80, 'A', 0x01, 0x1F, 0x7F}));
}

TEST(EucToSjis, PairWithSecondByteBelow0x80IsDropped) {
    // Here the byte after the lead is consumed with it: 'A' disappears and decoding resumes at
    // 'y'.
    EXPECT_EQ(EucToSjis(B({'x', 0xB0, 'A', 'y'})), "xy");
    EXPECT_EQ(EucToSjis(B({0xB0, 0x7F})), "");
    EXPECT_EQ(EucToSjis(B({0xB0, 0x80})).size(), 2u); // 0x80 still counts as a second byte
}

TEST(EucToSjis, LeadByteAtTheEndIsDropped) { EXPECT_EQ(EucToSjis(B({'a', 0xB0})), "a"); }

TEST(EucToSjis, StandardHalfWidthKanaAndSupplementaryKanjiOfOtherServers) {
    // SS2 half-width katakana as every EUC-JP text writes them.
    EXPECT_EQ(EucToSjis(B({0x8E, 0xB6, 0x8E, 0xDE})), B({0xB6, 0xDE}));
    // JIS X 0212 has no Shift-JIS form: the geta mark stands in, and the
    // characters after it are unharmed.
    EXPECT_EQ(EucToSjis(B({0x8F, 0xB0, 0xA1, 0xA4, 0xA2})), B({0x81, 0xAC, 0x82, 0xA0}));
    // A line end inside a three-byte character drops the two bytes before it but is itself kept,
    // so the next record line still starts where it should.
    EXPECT_EQ(EucToSjis(B({0x8F, 0xB0, '\n'})), "\r\n");
}

TEST(EucToSjis, EveryJisX0208CharacterSurvivesTheRoundTrip) {
    int checked = 0;
    for (int lead = 0x81; lead <= 0xEF; ++lead) {
        if (lead > 0x9F && lead < 0xE0)
            continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            if (trail == 0x7F)
                continue;
            const int code = lead << 8 | trail;
            // These 64 codes cannot come back as they were. By the row arithmetic they encode to
            // 0xA9 0xFE and 0xAA 0xA1 to 0xAA 0xDF, the forms that decode to one-byte katakana.
            if (code >= 0x859E && code <= 0x85DD)
                continue; // the server's half-width katakana
            const std::string c = B({lead, trail});
            ASSERT_EQ(EucToSjis(SjisToEuc(c)), c) << std::hex << code;
            const std::string e = SjisToEuc(c);
            ASSERT_GE(static_cast<unsigned char>(e[0]), 0xA1);
            ASSERT_GE(static_cast<unsigned char>(e[1]), 0xA1);
            ++checked;
        }
    }
    // 31 leads up to 0x9F and 16 from 0xE0 make 47, each with 189 - 1 trails, less the 64 skipped.
    // The exact count shows that the loop left out nothing else.
    EXPECT_EQ(checked, 47 * 188 - 64);
}

TEST(EucDecoder, ACharacterSplitBetweenPiecesIsOneCharacter) {
    // The sample mixes one-, two- and three-byte characters and a line end. The final "x" leaves
    // no character pending when Finish() is called.
    const std::string wire = SjisToEuc(Sjis("夏の日ｻﾝﾌﾟﾙ\n")) + B({0x8E, 0xB1, 0x8F, 0xB0, 0xA1}) + "x";
    const std::string whole = EucToSjis(wire);
    for (std::size_t cut1 = 0; cut1 <= wire.size(); ++cut1) {
        // Both cuts run over all positions, so pieces may be empty and a three-byte character may
        // be spread over three Feed() calls.
        for (std::size_t cut2 = cut1; cut2 <= wire.size(); ++cut2) {
            // A decoder carries the unfinished bytes of one piece into the next, so a new stream
            // needs a new decoder.
            EucDecoder d;
            std::string out;
            d.Feed(std::string_view(wire).substr(0, cut1), out);
            d.Feed(std::string_view(wire).substr(cut1, cut2 - cut1), out);
            d.Feed(std::string_view(wire).substr(cut2), out);
            d.Finish();
            ASSERT_EQ(out, whole) << cut1 << " " << cut2;
        }
    }
}

} // namespace
} // namespace dm
