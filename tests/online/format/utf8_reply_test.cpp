// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/format/utf8_reply.h"

#include "core/sjis.h"
#include "online/format/wire_encoding.h"

#include <gtest/gtest.h>

namespace dm {
namespace {

std::string U(std::string_view sjis) { return SjisToUtf8(sjis); }

// UTF-8 of each byte taken as Latin-1: what a server that relabels sends.
std::string AsLatin1Utf8(std::string_view bytes) {
    std::string out;
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            out.push_back(ch);
        } else {
            out.push_back(char(0xC0 | (b >> 6)));
            out.push_back(char(0x80 | (b & 0x3F)));
        }
    }
    return out;
}

TEST(Utf8Reply, Level6TextBecomesShiftJisWithCrLfLines) {
    EXPECT_EQ(U(Utf8ReplyToSjis("210 misc 62066907\nDTITLE=田中一郎 / 言葉にできない\r\n.\r\n")),
              "210 misc 62066907\r\nDTITLE=田中一郎 / 言葉にできない\r\n.\r\n");
    // The characters the JIS tables spell differently all reach their CP932 form.
    EXPECT_EQ(U(Utf8ReplyToSjis("〜－①㈱")), "～－①㈱");
}

TEST(Utf8Reply, WhatShiftJisCannotHoldFoldsOrIsTheGetaMark) {
    struct Case {
        std::string in;
        const char* out;
    };
    const Case cases[] = {
        {"Caf\xC3\xA9", "Cafe"}, // é: a single Latin-1 letter, not EUC-JP; folded
        {"はじまり\xF0\x9F\x98\x80", "はじまり〓"}, // outside the BMP
        {"a\xE3\x81\nb", "a〓〓\r\nb"}, // a broken sequence keeps the line end after it
        {"x\xFFy", "x〓y"},
        {"\xED\xA0\x80", "〓〓〓"}, // an encoded surrogate
    };
    for (const Case& c : cases) {
        const std::string sjis = Utf8ReplyToSjis(c.in);
        EXPECT_EQ(U(sjis), c.out) << c.in;
        EXPECT_EQ(sjis.find('?'), std::string::npos);
    }
}

TEST(Utf8Reply, RelabelledEucJpIsReadAsEucJp) {
    const std::string euc = SjisToEuc(Sjis("210 misc 7a0a1b0a\nDTITLE=山田花子 / 夏の日 ｶﾅ\n.\n"));
    const std::string relabelled = AsLatin1Utf8(euc);
    EXPECT_EQ(RelabelledEucJp(relabelled), euc);
    EXPECT_EQ(Utf8ReplyToSjis(relabelled), EucToSjis(euc));
    // A standard EUC-JP half-width katakana (SS2) and a JIS X 0212 kanji.
    EXPECT_EQ(U(Utf8ReplyToSjis(AsLatin1Utf8("\x8E\xB1\x8F\xB0\xA1"))), "ｱ〓");
}

TEST(Utf8Reply, OnlyLatin1TextOfWholeEucJpCharactersIsRelabelled) {
    const char* const notRelabelled[] = {
        "plain ASCII", // no two-byte character at all
        "F\xC3\xBCr Elise", // ü then an ASCII letter: not EUC-JP
        "\xC3\x84\xC3\x96 \xE7\x94\xB0", // a character beyond Latin-1
        "\xC2\xA4", // a lead byte alone at the end
        "\xC2\x80\xC2\xA1", // 0x80 starts no EUC-JP character
    };
    for (const char* text : notRelabelled)
        EXPECT_EQ(RelabelledEucJp(text), "") << text;
    // Two Latin-1 letters side by side do form a kanji: the rule takes the
    // text for EUC-JP when every such pair is whole.
    EXPECT_EQ(RelabelledEucJp("\xC3\x84\xC3\x96"), "\xC4\xD6");
}

} // namespace
} // namespace dm
