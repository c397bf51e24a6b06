// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Proposed readings for the album fields `TitleReading` and
// `ArtistReading`: half-width katakana, at most 8 characters, a kana
// never cut from its voicing mark.
#include "reading/reading_analyser.h"

#include <optional>
#include <string>
#include <string_view>

namespace dm {

inline constexpr std::size_t kReadingFieldChars = 8;

// A half-width reading (UTF-8) cut to at most `maxChars` characters,
// returned as the Shift-JIS bytes the field stores. A voicing mark that
// would open the rest takes its kana out with it.
std::string FitReading(std::string_view halfWidthUtf8, std::size_t maxChars = kReadingFieldChars);

// The proposal for UTF-8 text (a title or an artist), in field bytes.
// Empty when the text gives no reading or the analyser is unavailable.
std::string ProposeReading(const ReadingAnalyser& analyser, std::string_view utf8);

// The same for a field's Shift-JIS bytes.
std::string ProposeReadingForField(const ReadingAnalyser& analyser, std::string_view sjis);

// An artist's proposal (UTF-8 in, field bytes out) with its sort name
// (UTF-8, may be empty): a kana sort name gives it; a romanised one
// ("Yamashita, Tatsuro", or "Tatsuro Yamashita" as English CD-Text has
// it) chooses among the analyser's likeliest readings the one it spells;
// else the analyser's first.
std::string ProposeArtistReading(const ReadingAnalyser& analyser, std::string_view artistUtf8,
                                 std::string_view sortNameUtf8);

// An artist's reading from a katakana (or hiragana) sort name such as
// "ウタダ, ヒカル": the kana in order, separators left out, in field
// bytes. nullopt when the sort name is not kana (a romanised one).
std::optional<std::string> ReadingFromSortName(std::string_view utf8SortName);

} // namespace dm

namespace dm {

struct AlbumRecord;
class KnownArtistReadings;

// A Japanese album (Foreign 0) arriving without readings (a server
// answer, an import): each empty reading whose title or artist is filled
// gets the proposal. For the artist, the reading the collection already
// has for it (`known`, may be null) comes first, then its sort name
// (UTF-8, as MusicBrainz gives it) as ProposeArtistReading takes it. Readings
// already there and Western albums stay.
void ProposeMissingReadings(const ReadingAnalyser& analyser, AlbumRecord& album,
                            std::string_view artistSortNameUtf8 = {}, const KnownArtistReadings* known = nullptr);

} // namespace dm
