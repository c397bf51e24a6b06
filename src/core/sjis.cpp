// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sjis.h"

#include "core/outside_text.h"

#include <cerrno>
#include <iconv.h>

namespace dm {

namespace {

// One converter per direction and thread; iconv_open is not free and the
// list windows convert thousands of fields.
class Converter {
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Converter() {
        if (m_cd != reinterpret_cast<iconv_t>(-1))
            iconv_close(m_cd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool Ok() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
    iconv_t Get() {
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr); // reset shift state
        return m_cd;
    }

private:
    iconv_t m_cd;
};

// Length of the UTF-8 sequence that starts with `c` (1 for a stray byte).
std::size_t Utf8SeqLen(unsigned char c) {
    if (c >= 0xF0 && c <= 0xF4)
        return 4;
    if (c >= 0xE0)
        return 3;
    if (c >= 0xC2 && c <= 0xDF)
        return 2;
    return 1;
}

constexpr char kReplacement[] = "\xEF\xBF\xBD";

} // namespace

namespace {

// Runs `in` through the converter; at each character it cannot convert,
// `onBad(rest)` appends what stands for it and returns how many bytes to
// skip.
template <typename OnBad>
void Convert(iconv_t cd, std::string_view in, std::string& out, OnBad onBad) {
    const char* p = in.data();
    std::size_t left = in.size();
    // Large enough that a long text seldom fills it: a full buffer makes
    // iconv convert part of its input a second time.
    char buf[16 * 1024];
    while (left > 0) {
        char* outPtr = buf;
        std::size_t outLeft = sizeof buf;
        char* inPtr = const_cast<char*>(p);
        const std::size_t r = iconv(cd, &inPtr, &left, &outPtr, &outLeft);
        out.append(buf, std::size_t(outPtr - buf));
        p = inPtr;
        if (r == std::size_t(-1) && errno != E2BIG) {
            std::size_t skip = onBad(std::string_view(p, left));
            if (skip > left)
                skip = left;
            p += skip;
            left -= skip;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
}

} // namespace

std::string SjisToUtf8(std::string_view sjis) {
    thread_local Converter conv("UTF-8", "CP932");
    std::string out;
    out.reserve(sjis.size() * 3 / 2 + 4);
    if (!conv.Ok()) {
        // No CP932 module: keep ASCII, replace the rest.
        for (unsigned char c : sjis)
            out += c < 0x80 ? std::string(1, char(c)) : std::string(kReplacement);
        return out;
    }
    // An undecodable character becomes U+FFFD; a lead byte with a trail
    // byte in range is one character.
    Convert(conv.Get(), sjis, out, [&](std::string_view rest) -> std::size_t {
        out += kReplacement;
        const auto c = static_cast<unsigned char>(rest[0]);
        if (IsSjisLead(c) && rest.size() >= 2) {
            const auto t = static_cast<unsigned char>(rest[1]);
            if (t >= 0x40 && t <= 0xFC && t != 0x7F)
                return 2;
        }
        return 1;
    });
    return out;
}

std::string Utf8ToSjis(std::string_view utf8, bool* lossy) {
    thread_local Converter conv("CP932", "UTF-8");
    if (lossy)
        *lossy = false;
    std::string out;
    out.reserve(utf8.size());
    if (!conv.Ok()) {
        for (unsigned char c : utf8) {
            if (c < 0x80)
                out += char(c);
            else if (lossy)
                *lossy = true;
        }
        return out;
    }
    Convert(conv.Get(), utf8, out, [&](std::string_view rest) {
        if (lossy)
            *lossy = true;
        return Utf8SeqLen(static_cast<unsigned char>(rest[0]));
    });
    return out;
}

std::string Utf8ToSjisGeta(std::string_view utf8) { return OutsideTextToSjis(utf8); }

std::string_view CutSjis(std::string_view sjis, std::size_t maxBytes) {
    if (sjis.size() <= maxBytes)
        return sjis;
    std::size_t i = 0;
    while (i < maxBytes) {
        const std::size_t w = IsSjisLead(static_cast<unsigned char>(sjis[i])) ? 2 : 1;
        if (i + w > maxBytes)
            break;
        i += w;
    }
    return sjis.substr(0, i);
}

std::string SjisToEscapedUtf8(std::string_view sjis) {
    const std::string utf8 = SjisToUtf8(sjis);
    std::string out;
    out.reserve(utf8.size());
    for (const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20 || c == 0x7F) {
                static const char* hex = "0123456789ABCDEF";
                out += "\\x";
                out += hex[c >> 4];
                out += hex[c & 15];
            } else {
                out += ch;
            }
        }
    }
    return out;
}

} // namespace dm
