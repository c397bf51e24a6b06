// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a reading is the one a romanised name spells. MusicBrainz gives
// most Japanese artists a Latin sort name ("Yamashita, Tatsuro"); it tells
// which of an analyser's readings of 山下達郎 is the artist's (ヤマシタタツロウ,
// not ヤマシタタツオ) where the kanji alone cannot. Both sides are brought
// to one spelling first: Hepburn and Kunrei forms alike ("shi"/"si",
// "fu"/"hu", "mb"/"nb"), long vowels written or not ("ō", "ou", "oh", "o").
#include <string>
#include <string_view>
#include <vector>

namespace dm {

// True when `utf8` is a name in Latin letters: ASCII letters (at least
// one), vowels with macrons or circumflexes, blanks, digits and the
// separators , . ' - ; nothing else.
bool IsRomanisedName(std::string_view utf8);

// The spelling key of a romanised name; empty when it is no such name.
std::string RomanisedKey(std::string_view utf8);

// The keys a name may stand for in the family-name-first order of a
// Japanese name: a sort name ("Yamashita, Tatsuro") as written; a name of
// several words without a comma ("Tatsuro Yamashita", as an English
// CD-Text block writes it) also with its last word first. Empty when it is
// no romanised name.
std::vector<std::string> RomanisedKeys(std::string_view utf8);

// The spelling key of a half-width katakana reading (UTF-8, as
// ReadingAnalyser gives it); ASCII letters and digits in it count as they
// are.
std::string ReadingKey(std::string_view halfWidthUtf8);

} // namespace dm
