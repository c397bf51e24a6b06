// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sjis.h"
#include "core/text_rules.h"

#include <gtest/gtest.h>

using namespace dm;

TEST(TextRules, IsReadingText) {
    struct Case {
        std::string sjis;
        bool want;
    };
    const Case cases[] = {
        {Sjis("ｱｲｳ12"), true}, {Sjis("アイウ"), false},        {"abc", false}, {"", true}, {Sjis("ﾊﾞﾘｱｽ･ｰ"), true},
        {Sjis("ｱ ｲ"), false},  {std::string("\xA0", 1), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsReadingText(c.sjis), c.want) << SjisToUtf8(c.sjis);
}

TEST(TextRules, HasNonAscii) {
    EXPECT_FALSE(HasNonAscii("Abbey Road 1969"));
    EXPECT_TRUE(HasNonAscii(Sjis("ﾛｯｸ")));
    EXPECT_TRUE(HasNonAscii(Sjis("Ａ")));
    EXPECT_FALSE(HasNonAscii(""));
}

TEST(TextRules, FoldToAscii) {
    struct Case {
        const char* in;
        const char* want;
    };
    const Case cases[] = {
        {"ＡＢＣ（１）", "ABC(1)"},
        {"ひらがな漢字カタカナ", "ひらがな漢字カタカナ"},
        {"Ｒ＆Ｂ", "R&B"},
        {"ｚ９　！", "z9 !"},
        {"、。・", "､｡･"},
        {"“ｑ”‘ｓ’", "\"q\"'s'"},
        {"￥＿￣｛｝｜", "\\_~{}|"},
        {"ガ", "ガ"}, // kana unchanged
        {"ー", "ー"}, // long vowel mark is not in the table
        {"ﾛｯｸ", "ﾛｯｸ"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SjisToUtf8(FoldToAscii(Sjis(c.in))), c.want) << c.in;
}

TEST(TextRules, FoldMatchesOnlyWholeCharacters) {
    // 0x8A 0x81 is one kanji whose trail byte equals the lead of "＝"
    // (0x81 0x81): it must not be folded.
    const std::string s = "\x8A\x81\x81\x40";
    EXPECT_EQ(FoldToAscii(s), "\x8A\x81 ");
    // A lead byte at the very end is copied alone.
    EXPECT_EQ(FoldToAscii("a\x82"), "a\x82");
    // Kana-row lead with a cell past the kana: the lead alone, then go on.
    EXPECT_EQ(FoldToAscii("\x82\xF5"
                          "a"),
              "\x82\xF5"
              "a");
}

TEST(TextRules, FoldForSort) {
    struct Case {
        const char* in;
        const char* want;
    };
    const Case cases[] = {
        {"ガ", "ｶﾞ"},   {"ぱ", "ﾊﾟ"},       {"ぁゃっ", "ｧｬｯ"},          {"ヴ", "ｳﾞ"},
        {"ヵヶ", "ｶｹ"}, {"ヮゎワ", "ﾜﾜﾜ"},  {"ヰゐヱゑヲを", "ｲｲｴｴｵｵ"}, {"ん", "ﾝ"},
        {"づ", "ﾂﾞ"},   {"ＡＢ漢", "AB漢"}, {"ぽんキッキ", "ﾎﾟﾝｷｯｷ"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SjisToUtf8(FoldForSort(Sjis(c.in))), c.want) << c.in;
}

TEST(TextRules, EscapeAmpersands) {
    EXPECT_EQ(EscapeAmpersands("R&B && more"), "R&&B &&&& more");
    EXPECT_EQ(EscapeAmpersands(""), "");
}

TEST(TextRules, TrimAndLower) {
    EXPECT_EQ(Trim("  a b \t"), "a b");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(AsciiLower("AbC"), "abc");
    // "ア" is 0x83 0x41: its trail byte is not the letter A.
    EXPECT_EQ(AsciiLower(Sjis("アB")), Sjis("アb"));
}
