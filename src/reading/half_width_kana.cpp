// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/half_width_kana.h"

#include <array>
#include <cstdint>

namespace dm {

namespace {

// Next code point of UTF-8 text; a broken sequence gives U+FFFD and moves
// one byte on.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
        ++i;
        return c;
    }
    const std::size_t n = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    char32_t cp = n == 1 ? (c & 0x1F) : n == 2 ? (c & 0x0F) : (c & 0x07);
    for (std::size_t k = 1; k <= n; ++k) {
        const auto t = i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0;
        if ((t & 0xC0) != 0x80) {
            ++i;
            return U'\uFFFD';
        }
        cp = (cp << 6) | (t & 0x3F);
    }
    if (n == 0) {
        ++i;
        return U'\uFFFD';
    }
    i += n + 1;
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

constexpr char32_t kDakuten = 0xFF9E;
constexpr char32_t kHandakuten = 0xFF9F;

// Half-width forms of the katakana U+30A1 (ァ) .. U+30F6 (ヶ): base
// character and its mark (0 for none).
struct HalfKana {
    char16_t base;
    char16_t mark;
};

const std::array<HalfKana, 86>& KanaTable() {
    static const std::array<HalfKana, 86> table = [] {
        // Plain half-width letters in the order of the full-width row;
        // 'v' marks voiced (dakuten) and 'p' semi-voiced forms of the
        // letter before them.
        const char16_t* row = u"ｧｱｨｲｩｳｪｴｫｵｶvｷvｸvｹvｺvｻvｼvｽvｾvｿvﾀvﾁvｯﾂvﾃvﾄvﾅﾆﾇﾈﾉﾊvpﾋvpﾌvpﾍvpﾎvpﾏﾐﾑﾒﾓｬﾔｭﾕｮﾖﾗﾘﾙﾚﾛﾜﾜｲｴｦﾝ";
        std::array<HalfKana, 86> t{};
        std::size_t n = 0;
        char16_t last = 0;
        for (const char16_t* p = row; *p && n < t.size(); ++p) {
            if (*p == u'v') {
                t[n++] = {last, char16_t(kDakuten)};
            } else if (*p == u'p') {
                t[n++] = {last, char16_t(kHandakuten)};
            } else {
                last = *p;
                t[n++] = {*p, 0};
            }
        }
        t[0x30F4 - 0x30A1] = {u'ｳ', char16_t(kDakuten)}; // ヴ
        t[0x30F5 - 0x30A1] = {u'ｶ', 0}; // ヵ
        t[0x30F6 - 0x30A1] = {u'ｹ', 0}; // ヶ
        return t;
    }();
    return table;
}

bool IsAsciiAlnum(char32_t c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The half-width form of one character, or 0 characters when it has none.
void AppendHalfWidth(std::string& out, char32_t c) {
    if (c >= 0x3041 && c <= 0x3096)
        c += 0x60; // hiragana to katakana
    if (c >= 0x30A1 && c <= 0x30F6) {
        const HalfKana& k = KanaTable()[c - 0x30A1];
        AppendUtf8(out, k.base);
        if (k.mark)
            AppendUtf8(out, k.mark);
    } else if (c == 0x30FC || c == 0xFF70) {
        AppendUtf8(out, 0xFF70);
    } else if (c == 0x309B) {
        AppendUtf8(out, kDakuten);
    } else if (c == 0x309C) {
        AppendUtf8(out, kHandakuten);
    } else if (c >= 0xFF66 && c <= 0xFF9F) {
        AppendUtf8(out, c);
    } else if (c >= 0xFF10 && c <= 0xFF5A && IsAsciiAlnum(c - 0xFEE0)) {
        out += char(c - 0xFEE0);
    } else if (IsAsciiAlnum(c)) {
        out += char(c);
    }
}

} // namespace

std::string HalfWidthReading(std::string_view utf8) {
    std::string out;
    std::size_t i = 0;
    while (i < utf8.size())
        AppendHalfWidth(out, NextCodePoint(utf8, i));
    return out;
}

bool IsKanaName(std::string_view utf8) {
    bool kana = false;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char32_t c = NextCodePoint(utf8, i);
        if ((c >= 0x3041 && c <= 0x3096) || (c >= 0x30A1 && c <= 0x30FA) || (c >= 0xFF66 && c <= 0xFF9F) || c == 0x30FC)
            kana = true;
        else if (!(c == ' ' || c == ',' || c == 0x30FB || c == 0x3001 || c == 0x3000 || c == 0xFF0C || c == 0xFF65))
            return false;
    }
    return kana;
}

} // namespace dm
