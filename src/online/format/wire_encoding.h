// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The wire encoding of the CDDB conversation: Shift-JIS in memory, EUC-JP
// on the wire. Half-width katakana go out as EUC-JP's single shift 0x8E h,
// which every decoder reads; coming in, that form, the two-byte form an
// older server used (Shift-JIS h + 0x84FE) and JIS X 0212 (0x8F) are read.
#include <cstddef>
#include <string>
#include <string_view>

namespace dm {

inline constexpr std::size_t kWireBufferLen = 8192;

// Outgoing text. Stops at the end of the text or when the output has reached
// `limit` bytes. A lead byte without a valid second byte is dropped, so a
// field cut inside a character never swallows the byte after it.
std::string SjisToEuc(std::string_view sjis, std::size_t limit = kWireBufferLen);

// One character of outgoing text at `pos`: how many Shift-JIS bytes it
// spans and how many bytes SjisToEuc makes of it (0 for a dropped lead).
struct WireChar {
    std::size_t sjisBytes;
    std::size_t eucBytes;
};
WireChar NextWireChar(std::string_view sjis, std::size_t pos);

// Number of bytes SjisToEuc gives for the text (no limit).
std::size_t EucLength(std::string_view sjis);

// Incoming bytes. LF becomes CR LF, CR is dropped, a two-byte character
// becomes its Shift-JIS form (both forms of half-width katakana become
// single bytes again), a JIS X 0212 character is folded as outside text
// (OutsideTextToSjis), a pair whose second byte is below 0x80 is dropped.
// A lead byte left at the very end is dropped.
std::string EucToSjis(std::string_view euc);

// The same conversion fed piece by piece: a character split between two
// pieces is decoded as one character, exactly as EucToSjis of the whole.
class EucDecoder {
public:
    // Appends the Shift-JIS form of every complete character to `out`.
    void Feed(std::string_view euc, std::string& out);
    // Drops an incomplete character left at the end.
    void Finish() { m_pendingLen = 0; }
    void Reset() { m_pendingLen = 0; }

private:
    unsigned char m_pending[2] = {0, 0};
    std::size_t m_pendingLen = 0;
};

} // namespace dm
