// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/romanised_name.h"

#include <array>
#include <cstdint>

namespace dm {

namespace {

// The next code point of UTF-8 text; U+FFFD for a broken sequence.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the length; 0 stands for a continuation byte or any other
    // byte that can't start a sequence.
    const int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + std::size_t(len) > s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The shift leaves just the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07
    // for four.
    char32_t c = len == 1 ? b : b & (0x7F >> len);
    for (int k = 1; k < len; ++k) {
        const auto t = static_cast<unsigned char>(s[i + std::size_t(k)]);
        if ((t & 0xC0) != 0x80) {
            // Moves on by one byte only, so a valid character right after a broken lead byte is
            // still read.
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (t & 0x3F);
    }
    i += std::size_t(len);
    return c;
}

// A Latin vowel with a macron or circumflex as its plain letter; 0 else.
char PlainVowel(char32_t c) {
    switch (c) {
    case U'ā':
    case U'â':
    case U'Ā':
    case U'Â': return 'a';
    case U'ī':
    case U'î':
    case U'Ī':
    case U'Î': return 'i';
    case U'ū':
    case U'û':
    case U'Ū':
    case U'Û': return 'u';
    case U'ē':
    case U'ê':
    case U'Ē':
    case U'Ê': return 'e';
    case U'ō':
    case U'ô':
    case U'Ō':
    case U'Ô': return 'o';
    default: return 0;
    }
}

bool IsVowel(char c) { return c == 'a' || c == 'i' || c == 'u' || c == 'e' || c == 'o'; }

// Long vowels as one: "aa", "ii", "uu", "ee", "oo" and "ou" each give
// their first vowel.
std::string CollapseLongVowels(const std::string& s) {
    std::string out;
    for (char c : s) {
        // Compares with the last letter kept, not the last one read, so a whole run shrinks to one
        // vowel: "ooo" gives "o".
        if (!out.empty() && IsVowel(c) && (out.back() == c || (out.back() == 'o' && c == 'u')))
            continue;
        out += c;
    }
    return out;
}

// Hepburn spellings in their Kunrei forms, which the kana side spells.
std::string KunreiForms(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const std::string_view rest = std::string_view(s).substr(i);
        // The longer spellings must be tested first: "tchi" would otherwise be taken by "tch".
        // Each branch advances `i` by one less than it matched, as the loop adds the last step.
        const auto starts = [&](std::string_view p) { return rest.substr(0, p.size()) == p; };
        if (starts("tchi")) { // Hatchi
            out += "tti";
            i += 3;
        } else if (starts("tch")) { // matcha
            out += "tty";
            i += 2;
        } else if (starts("shi") || starts("chi")) {
            out += rest[0] == 's' ? "si" : "ti";
            i += 2;
        } else if (starts("sh") || starts("ch")) {
            out += rest[0] == 's' ? "sy" : "ty";
            ++i;
        } else if (starts("tsu")) {
            out += "tu";
            i += 2;
        } else if (starts("ji")) {
            out += "zi";
            ++i;
        } else if (rest[0] == 'j') {
            out += "zy";
        } else if (rest[0] == 'f') {
            // Also for "fa" and the like: ReadingKey spells ファ "ha", so both sides agree.
            out += 'h';
        } else if (rest[0] == 'm' && rest.size() > 1 && (rest[1] == 'b' || rest[1] == 'p' || rest[1] == 'm')) {
            out += 'n'; // Shimbashi, Homma
        } else if (starts("oh") && (rest.size() == 2 || !IsVowel(rest[2]))) {
            out += 'o'; // Ohno, Satoh
            ++i;
        } else {
            out += rest[0];
        }
    }
    return out;
}

// Half-width katakana U+FF66 ... U+FF9D in the Kunrei spelling; the small
// kana (U+FF67 ... U+FF6F) and the marks are handled by the caller.
constexpr std::array<const char*, 0x38> kKana = {
    "o",  "a",  "i",  "u",  "e",  "o",  "ya", "yu", "yo", "",   "",   "a",  "i",  "u",  "e",  "o",  "ka", "ki", "ku",
    "ke", "ko", "sa", "si", "su", "se", "so", "ta", "ti", "tu", "te", "to", "na", "ni", "nu", "ne", "no", "ha", "hi",
    "hu", "he", "ho", "ma", "mi", "mu", "me", "mo", "ya", "yu", "yo", "ra", "ri", "ru", "re", "ro", "wa", "n",
};

// Letters without a voiced partner, vowels included, come back unchanged.
char Voiced(char consonant) {
    switch (consonant) {
    case 'k': return 'g';
    case 's': return 'z';
    case 't': return 'd';
    case 'h': return 'b';
    default: return consonant;
    }
}

} // namespace

// One foreign character, or a broken sequence, rejects the whole text. Digits and punctuation are
// allowed but don't make a name by themselves, so "" and "12" give false.
bool IsRomanisedName(std::string_view utf8) {
    bool letter = false;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = NextCodePoint(utf8, i);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || PlainVowel(c))
            letter = true;
        else if (!((c >= '0' && c <= '9') || c == ' ' || c == ',' || c == '.' || c == '\'' || c == '-'))
            return false;
    }
    return letter;
}

std::string RomanisedKey(std::string_view utf8) {
    if (!IsRomanisedName(utf8))
        return {};
    // Blanks and punctuation drop out here, which joins the words: "Yamashita, Tatsuro" becomes
    // "yamashitatatsuro" and then "yamasitataturo". Macrons go too, so "ō" and "ou" end up as the
    // same key.
    std::string plain;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = NextCodePoint(utf8, i);
        if (c >= 'A' && c <= 'Z')
            plain += char(c - 'A' + 'a');
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            plain += char(c);
        else if (const char v = PlainVowel(c))
            plain += v;
    }
    return CollapseLongVowels(KunreiForms(plain));
}

// The key as written comes first; a name of several words without a comma can add a second one
// with its last word moved to the front.
std::vector<std::string> RomanisedKeys(std::string_view utf8) {
    std::vector<std::string> keys;
    std::string asWritten = RomanisedKey(utf8);
    if (asWritten.empty())
        return keys;
    keys.push_back(std::move(asWritten));
    // A comma is taken to mean that the family name already stands first, so no turned form is
    // tried.
    if (utf8.find(',') != std::string_view::npos)
        return keys;
    // Not npos here: a non-empty key means the text holds at least one letter.
    const std::size_t end = utf8.find_last_not_of(' ');
    const std::size_t blank = utf8.find_last_of(' ', end);
    // A single word has nothing to turn, even with blanks before or after it.
    if (blank == std::string_view::npos || utf8.find_first_not_of(' ') >= blank)
        return keys;
    // For "Tatsuro Yamashita", `blank` is 7 and `end` 16, so the nine letters from 8 on go in
    // front: "Yamashita Tatsuro".
    std::string turned =
        RomanisedKey(std::string(utf8.substr(blank + 1, end - blank)) + " " + std::string(utf8.substr(0, blank)));
    if (!turned.empty() && turned != keys.front())
        keys.push_back(std::move(turned));
    return keys;
}

// Spells a half-width reading the way RomanisedKey spells a name, so the two can be compared for
// equality. Marks and small kana rewrite the syllable already written, which is why its start is
// tracked.
std::string ReadingKey(std::string_view halfWidthUtf8) {
    std::string out;
    std::size_t syllable = 0; // where the last kana's spelling starts in `out`
    bool doubleNext = false; // after ｯ
    for (std::size_t i = 0; i < halfWidthUtf8.size();) {
        const char32_t c = NextCodePoint(halfWidthUtf8, i);
        if (c < 0x80) {
            if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
                out += char(c);
            else if (c >= 'A' && c <= 'Z')
                out += char(c - 'A' + 'a');
            // Puts the start at the end of the output, so a following mark or small kana can't
            // alter a Latin letter or digit.
            syllable = out.size();
            doubleNext = false;
            continue;
        }
        if (c == 0xFF6F) { // ｯ
            doubleNext = true;
            continue;
        }
        if (c == 0xFF70) // ｰ: a long vowel, written or not
            continue;
        if (c == 0xFF9E || c == 0xFF9F) { // ﾞ ﾟ on the last kana's consonant
            // A mark with no kana before it is ignored.
            if (syllable < out.size()) {
                char& first = out[syllable];
                if (c == 0xFF9F)
                    first = first == 'h' ? 'p' : first;
                else if (out.compare(syllable, std::string::npos, "ti") == 0 ||
                         out.compare(syllable, std::string::npos, "tu") == 0)
                    first = 'z'; // ヂ ヅ sound as ジ ズ
                else if (first == 'u' && out.size() == syllable + 1)
                    out.replace(syllable, 1, "vu");
                else
                    first = Voiced(first);
            }
            continue;
        }
        const bool smallY = c >= 0xFF6C && c <= 0xFF6E; // ｬ ｭ ｮ
        const bool smallVowel = c >= 0xFF67 && c <= 0xFF6B; // ｧ ｨ ｩ ｪ ｫ
        // Also guards the table index below, which is valid only for U+FF66 to U+FF9D.
        if (c < 0xFF66 || c > 0xFF9D) {
            syllable = out.size();
            continue; // not kana: no part of the spelling
        }
        const std::string kana = kKana[c - 0xFF66];
        // True when the last syllable has at least two letters; after a bare vowel or ﾝ, a small
        // kana is spelled like a full-size one.
        const bool hasConsonant = out.size() >= syllable + 2;
        if (smallY && hasConsonant && out.back() == 'i') {
            out.back() = 'y'; // キャ kya, シャ sya
            out += kana.substr(1);
            continue;
        }
        if (smallVowel && hasConsonant) {
            out.back() = kana[0]; // ティ ti, ファ ha
            continue;
        }
        syllable = out.size();
        // ｻｯｶ gives "sakka". Vowels and ﾝ are not doubled, and a ｯ with no kana after it leaves no
        // trace.
        if (doubleNext && !IsVowel(kana[0]) && kana != "n")
            out += kana[0];
        doubleNext = false;
        out += kana;
    }
    // Long vowels shrink last, once all syllables are joined: ﾄｳｷｮｳ is "toukyou" here and becomes
    // "tokyo", the key that "Tōkyō" gives as well.
    return CollapseLongVowels(out);
}

} // namespace dm
