// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text_rules.h"

#include "core/sjis.h"

#include <array>
#include <cstdint>

namespace dm {

namespace {

// JIS X 0208 row and cell (both 1-based cells 0x21..0x7E) of a Shift-JIS
// double-byte character; row 0 when the trail byte is out of range.
struct RowCell {
    int row;
    int cell;
};

// Each lead byte covers two rows: trail bytes below 0x9F belong to the odd row, the others to the
// even one. For 0x82 0xA0 (あ), j1 is (0x82 - 0x70) * 2 = 0x24 and j2 is 0xA0 - 0x7E = 0x22, which
// gives row 4, cell 0x22.
RowCell ToRowCell(unsigned char s1, unsigned char s2) {
    if (s2 < 0x40 || s2 == 0x7F || s2 > 0xFC)
        return {0, 0};
    // Lead bytes jump from 0x9F to 0xE0; the two bases close that gap, so 0x9F gives 0x2F and 0xE0
    // gives 0x30 before doubling.
    int j1 = (s1 - (s1 <= 0x9F ? 0x70 : 0xB0)) * 2;
    int j2;
    if (s2 < 0x9F) {
        j1 -= 1;
        // 0x7F is no trail byte, so those after it move down by one: 0x7E gives cell 0x5F and 0x80
        // gives 0x60.
        j2 = s2 - 0x1F - (s2 >= 0x80 ? 1 : 0);
    } else {
        j2 = s2 - 0x7E;
    }
    return {j1 - 0x20, j2};
}

struct SymbolMap {
    uint16_t code;
    uint8_t byte;
};

// Codes may share a byte: 0x8168 and 0x8167 both give 0x22. The Japanese punctuation 0x8141,
// 0x8142 and 0x8145 goes to half-width bytes above 0x7F, so folded text is not pure ASCII.
constexpr std::array<SymbolMap, 35> kSymbols = {{
    {0x8140, 0x20}, {0x8149, 0x21}, {0x8168, 0x22}, {0x8167, 0x22}, {0x8194, 0x23}, {0x8190, 0x24}, {0x8193, 0x25},
    {0x8195, 0x26}, {0x8166, 0x27}, {0x8169, 0x28}, {0x816A, 0x29}, {0x8181, 0x3D}, {0x8165, 0x27}, {0x8162, 0x7C},
    {0x817C, 0x2D}, {0x814F, 0x5E}, {0x818F, 0x5C}, {0x8150, 0x7E}, {0x816F, 0x7B}, {0x8197, 0x40}, {0x817B, 0x2B},
    {0x8196, 0x2A}, {0x8170, 0x7D}, {0x8147, 0x3B}, {0x8146, 0x3A}, {0x8183, 0x3C}, {0x8184, 0x3E}, {0x8148, 0x3F},
    {0x8151, 0x5F}, {0x8141, 0xA4}, {0x8142, 0xA1}, {0x8145, 0xA5}, {0x8143, 0x2C}, {0x8144, 0x2E}, {0x815E, 0x2F},
}};

int FindSymbol(uint16_t code) {
    for (const auto& s : kSymbols)
        if (s.code == code)
            return s.byte;
    return -1;
}

// Half-width forms of the katakana row, cells 0x21..0x76 in order; the
// hiragana row shares the order for cells 0x21..0x73.
const std::array<std::string, 86>& HalfWidthKana() {
    // Built on the first call and then shared. A voiced kana such as ｶﾞ takes two bytes, the
    // others one.
    static const std::array<std::string, 86> table = [] {
        const char* utf8[86] = {
            "ｧ",  "ｱ",  "ｨ",  "ｲ",  "ｩ",  "ｳ",  "ｪ",  "ｴ",  "ｫ", "ｵ",  "ｶ", "ｶﾞ", "ｷ",  "ｷﾞ", "ｸ",  "ｸﾞ", "ｹ", "ｹﾞ",
            "ｺ",  "ｺﾞ", "ｻ",  "ｻﾞ", "ｼ",  "ｼﾞ", "ｽ",  "ｽﾞ", "ｾ", "ｾﾞ", "ｿ", "ｿﾞ", "ﾀ",  "ﾀﾞ", "ﾁ",  "ﾁﾞ", "ｯ", "ﾂ",
            "ﾂﾞ", "ﾃ",  "ﾃﾞ", "ﾄ",  "ﾄﾞ", "ﾅ",  "ﾆ",  "ﾇ",  "ﾈ", "ﾉ",  "ﾊ", "ﾊﾞ", "ﾊﾟ", "ﾋ",  "ﾋﾞ", "ﾋﾟ", "ﾌ", "ﾌﾞ",
            "ﾌﾟ", "ﾍ",  "ﾍﾞ", "ﾍﾟ", "ﾎ",  "ﾎﾞ", "ﾎﾟ", "ﾏ",  "ﾐ", "ﾑ",  "ﾒ", "ﾓ",  "ｬ",  "ﾔ",  "ｭ",  "ﾕ",  "ｮ", "ﾖ",
            "ﾗ",  "ﾘ",  "ﾙ",  "ﾚ",  "ﾛ",  "ﾜ",  "ﾜ",  "ｲ",  "ｴ", "ｵ",  "ﾝ", "ｳﾞ", "ｶ",  "ｹ",
        };
        std::array<std::string, 86> t;
        for (std::size_t i = 0; i < t.size(); ++i)
            t[i] = Sjis(utf8[i]);
        return t;
    }();
    return table;
}

void Fold(std::string_view in, bool foldKana, std::string& out) {
    // A double-byte character folds to at most two bytes, so the result never outgrows this
    // reservation.
    out.reserve(out.size() + in.size());
    std::size_t i = 0;
    while (i < in.size()) {
        const auto c = static_cast<unsigned char>(in[i]);
        // A lead byte that ends the text has no partner and is copied here like a single byte.
        if (!IsSjisLead(c) || i + 1 >= in.size()) {
            // Single bytes pass unchanged: the whole run at once.
            std::size_t end = i + 1;
            while (end < in.size() && !IsSjisLead(static_cast<unsigned char>(in[end])))
                ++end;
            out.append(in.substr(i, end - i));
            i = end;
            continue;
        }
        const auto t = static_cast<unsigned char>(in[i + 1]);
        const RowCell rc = ToRowCell(c, t);
        if (rc.row == 4 || rc.row == 5) {
            if (rc.cell > 0x76) {
                // Outside the kana cells: the lead byte alone, then go on at
                // the trail byte.
                out += char(c);
                ++i;
                continue;
            }
            // Cells 0x74..0x76 are ヴ, ヵ and ヶ in the katakana row; in the hiragana row they have
            // no counterpart in the table and keep their two bytes.
            const bool mapped = rc.row == 5 || rc.cell <= 0x73;
            if (foldKana && mapped)
                out += HalfWidthKana()[std::size_t(rc.cell - 0x21)];
            else
                out.append(in.substr(i, 2));
            i += 2;
            continue;
        }
        // Every mapped symbol lies in the 0x81 block.
        const int sym = c == 0x81 ? FindSymbol(uint16_t(c << 8 | t)) : -1;
        // In row 3, the full-width digits and letters, the cell number is already the ASCII code:
        // 0x8260 (Ａ) gives cell 0x41, 'A'. Anything unmapped, a pair with a bad trail byte (row 0)
        // included, is copied as it stands.
        if (sym >= 0)
            out += char(sym);
        else if (rc.row == 3)
            out += char(rc.cell);
        else
            out.append(in.substr(i, 2));
        i += 2;
    }
}

std::string Fold(std::string_view in, bool foldKana) {
    std::string out;
    Fold(in, foldKana, out);
    return out;
}

} // namespace

// Bytes can be tested singly because lead bytes lie outside both ranges: double-byte text fails at
// its first byte.
bool IsReadingText(std::string_view sjis) {
    for (unsigned char c : sjis) {
        const bool kana = c >= 0xA0 && c <= 0xDF;
        const bool digit = c >= '0' && c <= '9';
        if (!kana && !digit)
            return false;
    }
    return true;
}

bool HasNonAscii(std::string_view sjis) {
    for (unsigned char c : sjis)
        if (c >= 0x80)
            return true;
    return false;
}

bool HasJapaneseCharacters(std::string_view sjis) {
    for (std::size_t i = 0; i < sjis.size(); ++i) {
        const auto c = static_cast<unsigned char>(sjis[i]);
        // Valid only at the start of a character, as trail bytes can also lie in 0xA1..0xDF. The
        // ++i below steps over them.
        if (c >= 0xA1 && c <= 0xDF)
            return true; // half-width katakana and its punctuation
        if (!IsSjisLead(c) || i + 1 >= sjis.size())
            continue;
        const auto t = static_cast<unsigned char>(sjis[++i]);
        const unsigned code = (unsigned(c) << 8) | t;
        const bool marks = code >= 0x8152 && code <= 0x815B; // ヽヾゝゞ〃仝々〆〇ー
        const bool kana = (code >= 0x829F && code <= 0x82F1) || (code >= 0x8340 && code <= 0x8396);
        // Kanji rows 16..84 (0x889F..0xEAA4), NEC and IBM selected kanji.
        const bool kanji = (code >= 0x889F && code <= 0xEAA4) || (c >= 0xED && c <= 0xEE) || (c >= 0xFA && c <= 0xFC);
        if (marks || kana || kanji)
            return true;
    }
    return false;
}

std::string FoldToAscii(std::string_view sjis) { return Fold(sjis, false); }

std::string FoldForSort(std::string_view sjis) { return Fold(sjis, true); }

void AppendFoldForSort(std::string& out, std::string_view sjis) { Fold(sjis, true, out); }

// '&' is 0x26, below the lowest trail byte 0x40, so a byte-wise scan never hits half of a
// double-byte character.
std::string EscapeAmpersands(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 4);
    for (char c : text) {
        out += c;
        if (c == '&')
            out += '&';
    }
    return out;
}

// The result points into `text` and must not outlive its storage. Trail bytes start at 0x40, so
// trimming cannot cut a character in half; a full-width space (0x8140) stays.
std::string_view Trim(std::string_view text) {
    std::size_t b = 0;
    std::size_t e = text.size();
    while (b < e && static_cast<unsigned char>(text[b]) <= 0x20)
        ++b;
    while (e > b && static_cast<unsigned char>(text[e - 1]) <= 0x20)
        --e;
    return text.substr(b, e - b);
}

std::string SortKeyOf(std::string_view sjis) {
    std::string key;
    // Folding comes first so that the later steps see its result: a full-width space becomes 0x20
    // and is trimmed, and Ａ becomes 'A' and is lowered to 'a'.
    AppendFoldForSort(key, sjis);
    const std::string_view trimmed = Trim(key);
    std::string out(trimmed);
    // Letters are lowered character by character: the trail byte of a
    // double-byte character may lie in 'A'..'Z' and is not a letter.
    AsciiLowerInPlace(out.data(), out.size());
    return out;
}

std::string AsciiLower(std::string_view text) {
    // Character-aware: a trail byte in 0x41..0x5A is part of a double-byte
    // character, not a letter.
    std::string out(text);
    AsciiLowerInPlace(out.data(), out.size());
    return out;
}

// `text` must begin at a character boundary; started on a trail byte, the scan would take it for a
// letter or a lead byte.
void AsciiLowerInPlace(char* text, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (IsSjisLead(c))
            ++i;
        else if (c >= 'A' && c <= 'Z')
            text[i] = char(c - 'A' + 'a');
    }
}

// "ab" gives 0x6162000000000000. Equal heads decide nothing, since texts may differ after the
// eighth byte or only in trailing zero bytes; the caller must then compare the texts themselves.
uint64_t ByteOrderHead(std::string_view text) {
    uint64_t v = 0;
    // The unsigned cast matters: a negative char would be sign-extended and overwrite the bytes
    // already shifted in.
    for (std::size_t i = 0; i < 8; ++i)
        v = v << 8 | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0u);
    return v;
}

} // namespace dm
