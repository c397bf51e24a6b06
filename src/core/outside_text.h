// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text from outside the program (a server's reply, a record file, CD-Text,
// a MusicBrainz answer) in its stored Shift-JIS form. Every source goes
// through these, so the same title reads the same whichever way it came.
//
// Japanese text passes unchanged. What Shift-JIS cannot hold is folded
// to the nearest form it can: letters with diacritics to their base
// letters ("Björk" -> "Bjork", "Guðmundsdóttir" -> "Gudmundsdottir"),
// ligatures and special letters spelt out ("Æ" -> "AE", "ß" -> "ss"). In
// a text without Japanese characters typographic punctuation becomes
// ASCII too (‘ ’ -> ', “ ” -> ", – — -> -, … -> ...), so a Western title
// stays plain ASCII and can be sent. Only a character with no form left
// becomes the geta mark "〓" (0x81AC).
#include <string>
#include <string_view>

namespace dm {

// UTF-8 text. A broken UTF-8 sequence is one geta mark per byte, so it
// never swallows the ASCII byte (a line end) after it. Control bytes and
// line ends pass as they are.
std::string OutsideTextToSjis(std::string_view utf8);

// One JIS X 0212 character (EUC-JP 0x8F b1 b2), which Shift-JIS lacks:
// its letters fold as above, anything else is the geta mark.
std::string JisX0212ToSjis(unsigned char b1, unsigned char b2);

} // namespace dm
