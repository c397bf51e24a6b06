// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/outside_text.h"

#include <cerrno>
#include <iconv.h>
#include <unicode/normalizer2.h>
#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <memory>
#include <optional>
#include <vector>

namespace dm {

namespace {

constexpr char kSjisGeta[] = "\x81\xAC";

// Decompose, drop the combining marks, compose again, then ICU's own
// Latin-to-ASCII table (special letters, ligatures, punctuation). Only
// characters Shift-JIS cannot hold (or Western punctuation) ever reach it,
// so it never touches kana, kanji or anything else Shift-JIS has.
constexpr char16_t kFoldRules[] = u"::NFKD; ::[:Nonspacing Mark:] Remove; ::NFKC; ::Latin-ASCII;";

class Iconv {
public:
    Iconv(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Iconv() {
        if (Ok())
            iconv_close(m_cd);
    }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;
    bool Ok() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // The whole input converted, or nullopt when any of it cannot be.
    std::optional<std::string> Convert(std::string_view in) {
        if (!Ok())
            return std::nullopt;
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char buf[32];
        char* inPtr = const_cast<char*>(in.data());
        std::size_t inLeft = in.size();
        char* outPtr = buf;
        std::size_t outLeft = sizeof buf;
        if (iconv(m_cd, &inPtr, &inLeft, &outPtr, &outLeft) == std::size_t(-1) || inLeft != 0)
            return std::nullopt;
        return std::string(buf, std::size_t(outPtr - buf));
    }

    // Any length; nullopt when any character cannot be converted.
    std::optional<std::string> ConvertAll(std::string_view in) {
        if (!Ok())
            return std::nullopt;
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        std::string out;
        char* inPtr = const_cast<char*>(in.data());
        std::size_t inLeft = in.size();
        char buf[4096];
        while (inLeft > 0) {
            char* outPtr = buf;
            std::size_t outLeft = sizeof buf;
            const std::size_t r = iconv(m_cd, &inPtr, &inLeft, &outPtr, &outLeft);
            out.append(buf, std::size_t(outPtr - buf));
            if (r == std::size_t(-1) && errno != E2BIG)
                return std::nullopt;
        }
        return out;
    }

private:
    iconv_t m_cd;
};

std::string Utf8Of(char32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s.push_back(char(cp));
    } else if (cp < 0x800) {
        s.push_back(char(0xC0 | (cp >> 6)));
        s.push_back(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        s.push_back(char(0xE0 | (cp >> 12)));
        s.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        s.push_back(char(0x80 | (cp & 0x3F)));
    } else {
        s.push_back(char(0xF0 | (cp >> 18)));
        s.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
        s.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        s.push_back(char(0x80 | (cp & 0x3F)));
    }
    return s;
}

// The Shift-JIS (CP932) form of one character, or nullopt.
std::optional<std::string> SjisOf(char32_t cp) {
    if (cp < 0x80)
        return std::string(1, char(cp));
    thread_local Iconv conv("CP932", "UTF-8");
    return conv.Convert(Utf8Of(cp));
}

// One decoded UTF-8 character; `bad` for a byte that starts no
// well-formed sequence.
struct CodePoint {
    char32_t cp = 0;
    bool bad = false;
};

std::vector<CodePoint> Decode(std::string_view s) {
    std::vector<CodePoint> out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        std::size_t n = b0 < 0x80      ? 1
            : b0 >= 0xC2 && b0 <= 0xDF ? 2
            : b0 >= 0xE0 && b0 <= 0xEF ? 3
            : b0 >= 0xF0 && b0 <= 0xF4 ? 4
                                       : 0;
        bool ok = n != 0 && i + n <= s.size();
        if (ok && n > 1) {
            // The second byte's range excludes overlong forms and surrogates.
            const auto b1 = static_cast<unsigned char>(s[i + 1]);
            const unsigned char lo = b0 == 0xE0 ? 0xA0 : b0 == 0xF0 ? 0x90 : 0x80;
            const unsigned char hi = b0 == 0xED ? 0x9F : b0 == 0xF4 ? 0x8F : 0xBF;
            ok = b1 >= lo && b1 <= hi;
            for (std::size_t k = 2; ok && k < n; ++k)
                ok = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
        }
        if (!ok) {
            out.push_back({0, true});
            ++i;
            continue;
        }
        char32_t cp = n == 1 ? b0 : n == 2 ? (b0 & 0x1F) : n == 3 ? (b0 & 0x0F) : (b0 & 0x07);
        for (std::size_t k = 1; k < n; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back({cp, false});
        i += n;
    }
    return out;
}

// Kana, kanji, Japanese punctuation and full-width forms.
bool IsJapanese(char32_t c) {
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0x3400 && c <= 0x4DBF) ||
        (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
        (c >= 0x20000 && c <= 0x3FFFF);
}

// Quotes, dashes, ellipsis and primes that Shift-JIS holds as full-width
// characters, which a Western album could not send.
bool IsTypographicPunctuation(char32_t c) {
    return (c >= 0x2010 && c <= 0x2015) || (c >= 0x2018 && c <= 0x201F) || c == 0x2026 || (c >= 0x2032 && c <= 0x2037);
}

bool IsCombiningMark(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
        (c >= 0x20D0 && c <= 0x20FF) || (c >= 0x3099 && c <= 0x309A) || (c >= 0xFE20 && c <= 0xFE2F);
}

const icu::Transliterator* Folder() {
    thread_local std::unique_ptr<icu::Transliterator> folder = [] {
        UParseError parseError{};
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> t(icu::Transliterator::createFromRules(
            "DiscMindFold", icu::UnicodeString(kFoldRules), UTRANS_FORWARD, parseError, status));
        if (U_FAILURE(status))
            t.reset();
        return t;
    }();
    return folder.get();
}

// The folded form of `text` (a character and the marks after it), each
// character that still has no Shift-JIS form a geta mark; empty when the
// fold removed everything (a lone combining mark).
std::string Fold(const std::vector<char32_t>& text) {
    const icu::Transliterator* folder = Folder();
    if (folder == nullptr)
        return kSjisGeta;
    icu::UnicodeString u;
    for (const char32_t c : text)
        u.append(UChar32(c));
    folder->transliterate(u);
    std::string out;
    for (int32_t i = 0; i < u.length();) {
        const UChar32 c = u.char32At(i);
        i += U16_LENGTH(c);
        const auto sjis = SjisOf(char32_t(c));
        out += sjis ? *sjis : std::string(kSjisGeta);
    }
    // A letter the table keeps as it was has no form at all.
    if (out.empty() && !IsCombiningMark(text.front()))
        return kSjisGeta;
    return out;
}

} // namespace

std::string OutsideTextToSjis(std::string_view utf8) {
    const std::vector<CodePoint> cps = Decode(utf8);
    bool japanese = false;
    bool ascii = true;
    bool plain = true; // nothing to compose, fold or mark
    for (const CodePoint& c : cps) {
        japanese = japanese || (!c.bad && IsJapanese(c.cp));
        ascii = ascii && !c.bad && c.cp < 0x80;
        plain = plain && !c.bad && !IsCombiningMark(c.cp);
    }
    if (ascii)
        return std::string(utf8);
    for (const CodePoint& c : cps)
        plain = plain && !(IsTypographicPunctuation(c.cp) && !japanese);
    // Most text converts as a whole: one call instead of one per character.
    if (plain) {
        thread_local Iconv whole("CP932", "UTF-8");
        if (auto sjis = whole.ConvertAll(utf8))
            return std::move(*sjis);
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status))
        nfc = nullptr;

    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < cps.size(); ++i) {
        if (cps[i].bad) {
            out += kSjisGeta;
            continue;
        }
        char32_t cp = cps[i].cp;
        // A base and its combining marks as one character when one exists
        // (か + U+3099 is が, e + U+0301 is é).
        while (nfc != nullptr && i + 1 < cps.size() && !cps[i + 1].bad && IsCombiningMark(cps[i + 1].cp)) {
            const UChar32 composed = nfc->composePair(UChar32(cp), UChar32(cps[i + 1].cp));
            if (composed < 0)
                break;
            cp = char32_t(composed);
            ++i;
        }
        if (!(IsTypographicPunctuation(cp) && !japanese)) {
            if (const auto sjis = SjisOf(cp)) {
                out += *sjis;
                continue;
            }
        }
        std::vector<char32_t> run{cp};
        while (i + 1 < cps.size() && !cps[i + 1].bad && IsCombiningMark(cps[i + 1].cp))
            run.push_back(cps[++i].cp);
        out += Fold(run);
    }
    return out;
}

std::string JisX0212ToSjis(unsigned char b1, unsigned char b2) {
    thread_local Iconv conv("UTF-8", "EUC-JP");
    const char euc[3] = {char(0x8F), char(b1), char(b2)};
    const auto utf8 = conv.Convert(std::string_view(euc, 3));
    if (!utf8 || utf8->empty())
        return kSjisGeta;
    return OutsideTextToSjis(*utf8);
}

} // namespace dm
