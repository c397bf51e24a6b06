// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Conversion between stored Shift-JIS bytes (code page 932) and UTF-8 for
// display and for our UTF-8 source literals. Always CP932, never glibc's
// "SHIFT_JIS" (which turns 0x5C into a yen sign and rejects NEC extensions).
#include <string>
#include <string_view>

namespace dm {

// Lead byte of a double-byte Shift-JIS character.
constexpr bool IsSjisLead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Undecodable bytes become U+FFFD.
std::string SjisToUtf8(std::string_view sjis);

// The same, for one line of a text output: control bytes and the backslash
// written as escapes ("\r", "\n", "\t", "\\", "\xHH"), so a CR LF or an
// ESC sequence in stored text can neither forge a line nor drive a terminal.
std::string SjisToEscapedUtf8(std::string_view sjis);

// Characters with no CP932 form are dropped (never written as a
// replacement); `lossy` tells whether that happened.
std::string Utf8ToSjis(std::string_view utf8, bool* lossy = nullptr);

// Outside text (a server's UTF-8 reply, a record file): the one
// conversion of outside_text.h, which folds what CP932 cannot hold.
std::string Utf8ToSjisGeta(std::string_view utf8);

// Convenience for UTF-8 source literals that must become stored bytes
// ("ﾛｯｸ", "New CD", messages). Same as Utf8ToSjis.
inline std::string Sjis(std::string_view utf8) { return Utf8ToSjis(utf8); }

// Cuts `sjis` to at most `maxBytes` without splitting a double-byte character.
std::string_view CutSjis(std::string_view sjis, std::size_t maxBytes);

} // namespace dm
