// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/outside_text.h"

#include "core/sjis.h"
#include "core/text_rules.h"

#include <gtest/gtest.h>

namespace dm {
namespace {

std::string U(std::string_view sjis) { return SjisToUtf8(sjis); }

struct FoldCase {
    const char* in; // UTF-8
    const char* out; // UTF-8 of the Shift-JIS result
};

void PrintTo(const FoldCase& c, std::ostream* os) { *os << c.in; }

class OutsideText : public ::testing::TestWithParam<FoldCase> {};

TEST_P(OutsideText, FoldsOnlyWhatShiftJisCannotHold) { EXPECT_EQ(U(OutsideTextToSjis(GetParam().in)), GetParam().out); }

INSTANTIATE_TEST_SUITE_P(
    Table, OutsideText,
    ::testing::Values(
        // Letters with diacritics become their base letters.
        FoldCase{"Björk", "Bjork"}, FoldCase{"Guðmundsdóttir", "Gudmundsdottir"}, FoldCase{"Ísland", "Island"},
        FoldCase{"Sigur Rós – Ágætis byrjun", "Sigur Ros - Agaetis byrjun"}, FoldCase{"Straße", "Strasse"},
        FoldCase{"Łódź Øre", "Lodz Ore"}, FoldCase{"ﬁne", "fine"},
        // Decomposed text (as some sources send it) composes first.
        FoldCase{"Be\xCC\x81la", "Bela"}, FoldCase{"か\xE3\x82\x99き", "がき"},
        // Typographic punctuation in a Western text becomes ASCII.
        FoldCase{"Don’t ‘Stop’", "Don't 'Stop'"}, FoldCase{"“Quoted”", "\"Quoted\""},
        FoldCase{"a – b — c", "a - b - c"}, FoldCase{"Wait…", "Wait..."},
        // Japanese text is left as it is, its punctuation included; only the
        // en dash, which Shift-JIS lacks, folds.
        FoldCase{"さよなら…", "さよなら…"}, FoldCase{"「夢」—“希望”", "「夢」―“希望”"} /* CP932 has its dash as ― */,
        FoldCase{"夢 – 希望", "夢 - 希望"}, FoldCase{"〜ﾛｯｸ①", "～ﾛｯｸ①"},
        // Scripts Shift-JIS has stay; what has no form left is the geta mark.
        FoldCase{"Москва", "Москва"}, FoldCase{"한국", "〓〓"}, FoldCase{"\xF0\xA0\xAE\xB7野家", "〓野家"},
        FoldCase{"x\xFFy", "x〓y"}, FoldCase{"a\xE3\x81\nb", "a〓〓\nb"}));

// Every character Shift-JIS holds comes through unchanged among Japanese
// text: single bytes, half-width katakana and every double-byte code.
TEST(OutsideText, EveryShiftJisCharacterComesThroughUnchanged) {
    int checked = 0;
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (!IsSjisLead(static_cast<unsigned char>(lead)))
            continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            if (trail == 0x7F)
                continue;
            const std::string sjis{char(lead), char(trail)};
            const std::string utf8 = SjisToUtf8(sjis);
            if (utf8.find("\xEF\xBF\xBD") != std::string::npos)
                continue; // not a character of CP932
            const std::string in = "あ" + utf8;
            EXPECT_EQ(SjisToUtf8(OutsideTextToSjis(in)), in) << std::hex << lead << trail;
            ++checked;
        }
    }
    for (int b = 0x20; b <= 0xDF; ++b) {
        if (b >= 0x7F && b <= 0xA0)
            continue;
        const std::string utf8 = SjisToUtf8(std::string(1, char(b)));
        EXPECT_EQ(OutsideTextToSjis(utf8), std::string(1, char(b))) << std::hex << b;
    }
    EXPECT_GT(checked, 7000);
}

// A Western title from a UTF-8 source ends up plain ASCII, so it can be sent.
TEST(OutsideText, AWesternTitleWithAccentsAndQuotesIsPlainAscii) {
    EXPECT_FALSE(HasNonAscii(OutsideTextToSjis("Mötley Crüe – “Girls, Girls, Girls” (Rémastered…)")));
}

TEST(OutsideText, JisX0212LettersFoldAndTheRestIsTheGetaMark) {
    EXPECT_EQ(U(JisX0212ToSjis(0xAB, 0xD3)), "o"); // ö
    EXPECT_EQ(U(JisX0212ToSjis(0xA9, 0xC3)), "d"); // ð
    EXPECT_EQ(U(JisX0212ToSjis(0xB0, 0xA1)), "〓"); // 丂
    EXPECT_EQ(U(JisX0212ToSjis(0xA1, 0xA1)), "〓"); // not a character
}

} // namespace
} // namespace dm
