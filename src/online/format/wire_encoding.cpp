// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/format/wire_encoding.h"

#include "core/outside_text.h"

namespace dm {

namespace {

// Lead bytes of a two-byte character on the way out (0x80..0x9F, 0xE0..0xFF).
bool IsOutgoingLead(unsigned char c) { return (c >= 0x80 && c <= 0x9F) || c >= 0xE0; }

bool IsSjisTrail(unsigned char c) { return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC); }

bool IsHalfWidthKana(unsigned char c) { return c >= 0xA0 && c <= 0xDF; }

// EUC-JP of the geta mark, sent for characters without a JIS X 0208 code.
constexpr char kEucGeta[] = "\xA2\xAE";

// Shift-JIS code (lead, trail) to the two EUC-JP bytes (JIS + 0x80 each).
// Lead bytes 0x80 and 0xF0 and above (user-defined and vendor characters)
// have no JIS row; their arithmetic would give bytes such as LF or CR.
void SjisPairToEuc(unsigned s1, unsigned s2, std::string& out) {
    unsigned j1 = (s1 < 0xA0 ? s1 - 0x70 : s1 - 0xB0) * 2;
    unsigned j2;
    if (s2 < 0x9F) {
        j1 -= 1;
        j2 = s2 - 0x1F - (s2 >= 0x80 ? 1 : 0);
    } else {
        j2 = s2 - 0x7E;
    }
    if (j1 < 0x21 || j1 > 0x7E) {
        out += kEucGeta;
        return;
    }
    out.push_back(char(j1 + 0x80));
    out.push_back(char(j2 + 0x80));
}

// JIS code (row byte, cell byte, each 0x00..0x7F) to Shift-JIS; the server's
// two-byte half-width katakana (Shift-JIS 0x859E..0x85DD) become one byte.
void JisPairToSjis(unsigned j1, unsigned j2, std::string& out) {
    const unsigned s1 = ((j1 + 1) >> 1) + (j1 <= 0x5E ? 0x70 : 0xB0);
    const unsigned s2 = j2 + ((j1 & 1) ? (j2 < 0x60 ? 0x1F : 0x20) : 0x7E);
    const unsigned code = (s1 << 8) | s2;
    if (code >= 0x859E && code <= 0x85DD) {
        out.push_back(char(code - 0x84FE));
    } else {
        out.push_back(char(s1));
        out.push_back(char(s2));
    }
}

} // namespace

WireChar NextWireChar(std::string_view sjis, std::size_t pos) {
    const auto c = static_cast<unsigned char>(sjis[pos]);
    if (c < 0x80)
        return {1, 1};
    if (IsHalfWidthKana(c))
        return {1, 2};
    if (IsOutgoingLead(c) && pos + 1 < sjis.size() && IsSjisTrail(static_cast<unsigned char>(sjis[pos + 1])))
        return {2, 2};
    return {1, 0}; // a lead byte without its second byte
}

std::string SjisToEuc(std::string_view sjis, std::size_t limit) {
    std::string out;
    out.reserve(sjis.size() * 2 < limit ? sjis.size() * 2 : limit);
    std::size_t i = 0;
    while (i < sjis.size()) {
        const WireChar ch = NextWireChar(sjis, i);
        if (out.size() + ch.eucBytes > limit)
            break;
        const auto c = static_cast<unsigned char>(sjis[i]);
        if (ch.eucBytes == 1) {
            out.push_back(char(c));
        } else if (ch.sjisBytes == 1 && ch.eucBytes == 2) {
            if (c == 0xA0) {
                // Not a character of CP932; kept in the older two-byte form.
                out.push_back(char(0xA9));
                out.push_back(char(0xFE));
            } else {
                out.push_back(char(0x8E));
                out.push_back(char(c));
            }
        } else if (ch.eucBytes == 2) {
            SjisPairToEuc(c, static_cast<unsigned char>(sjis[i + 1]), out);
        }
        i += ch.sjisBytes;
    }
    return out;
}

std::size_t EucLength(std::string_view sjis) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < sjis.size();) {
        const WireChar ch = NextWireChar(sjis, i);
        n += ch.eucBytes;
        i += ch.sjisBytes;
    }
    return n;
}

void EucDecoder::Feed(std::string_view euc, std::string& out) {
    for (const char ch : euc) {
        const auto b = static_cast<unsigned char>(ch);
        if (m_pendingLen == 0) {
            if (b == 0x0A) {
                out += "\r\n";
            } else if (b == 0x0D) {
                // dropped: line ends are rebuilt from LF
            } else if (b < 0x81) {
                out.push_back(char(b));
            } else {
                m_pending[0] = b;
                m_pendingLen = 1;
            }
            continue;
        }
        const unsigned lead = m_pending[0];
        if (m_pendingLen == 2) {
            // Third byte of a JIS X 0212 character, which Shift-JIS cannot
            // hold: its accented letters fold, anything else is a geta mark.
            m_pendingLen = 0;
            if (b >= 0x80) {
                out += JisX0212ToSjis(m_pending[1], b);
                continue;
            }
            // An incomplete three-byte character: drop it, keep this byte.
            if (b == 0x0A)
                out += "\r\n";
            else if (b != 0x0D)
                out.push_back(char(b));
            continue;
        }
        if (lead == 0x8F && b >= 0xA1) {
            m_pending[1] = b;
            m_pendingLen = 2;
            continue;
        }
        m_pendingLen = 0;
        if (b < 0x80)
            continue; // the pair is dropped
        if (lead == 0x8E && b >= 0xA1 && b <= 0xDF) {
            out.push_back(char(b)); // standard EUC-JP half-width katakana
            continue;
        }
        JisPairToSjis(lead - 0x80, b - 0x80, out);
    }
}

std::string EucToSjis(std::string_view euc) {
    std::string out;
    out.reserve(euc.size() + euc.size() / 8);
    EucDecoder d;
    d.Feed(euc, out);
    d.Finish();
    return out;
}

} // namespace dm
