// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text rules over Shift-JIS byte strings, character-aware.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace dm {

// Every byte half-width katakana/punctuation (0xA0..0xDF) or an ASCII digit.
// The empty text is true.
bool IsReadingText(std::string_view sjis);

// Some byte is 0x80 or above.
bool HasNonAscii(std::string_view sjis);

// Holds a Japanese character: hiragana, katakana (full or half width),
// kanji, or the kana marks and repeat signs (ー 々 ゝ ...). Greek,
// Cyrillic, symbols and full-width Latin letters do not count.
bool HasJapaneseCharacters(std::string_view sjis);

// Full-width symbols, digits and Latin letters become their ASCII (or
// half-width) forms; kana, kanji and others stay.
std::string FoldToAscii(std::string_view sjis);

// As FoldToAscii, and full-width kana become half-width katakana (voiced
// marks split off): the sort key of the list windows.
std::string FoldForSort(std::string_view sjis);
// The same, appended to `out` (one buffer for the keys of many rows).
void AppendFoldForSort(std::string& out, std::string_view sjis);

// Doubles every '&' so a caption shows it literally.
std::string EscapeAmpersands(std::string_view text);

// Blanks (space, tab, CR, LF and other control bytes <= 0x20) removed from
// both ends, as the store and the editor trim.
std::string_view Trim(std::string_view text);

// Single-byte ASCII letters lower-cased; double-byte characters unchanged.
std::string AsciiLower(std::string_view text);
// The same in place, over `n` bytes at `text`.
void AsciiLowerInPlace(char* text, std::size_t n);

// Sort key of a text: FoldForSort, blanks (bytes 0..32) trimmed from both
// ends, ASCII letters lowered. Keys compare as unsigned bytes; a key that
// is a prefix of another sorts first.
std::string SortKeyOf(std::string_view sjis);

// The first eight bytes of `text` as a big-endian number, zero-padded.
// When the heads of two texts differ they order the texts as a byte-wise
// compare would (a text that is a prefix of another gets the smaller or an
// equal head), so a sort compares most pairs without touching the bytes.
uint64_t ByteOrderHead(std::string_view text);

} // namespace dm
