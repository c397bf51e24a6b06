#pragma once
// The command lines the client sends (ASCII, CR LF included).
#include "core/records.h"

#include <optional>
#include <string>
#include <string_view>

namespace dm {

inline constexpr std::string_view kClientNameVersion = "DiscMind v1.50a";

// "cddb hello USER HOST DiscMind v1.50a"; nullopt unless both halves are
// one word of printable ASCII (a space or line break would change the
// command).
std::optional<std::string> HelloCommand(std::string_view mail1, std::string_view mail2);

// "cddb query ID N F1 ... FN SECONDS"; nullopt when the album has no
// tracks or fewer track records than tracks.
std::optional<std::string> QueryCommand(const AlbumRecord& album, const TrackList& tracks);

// Disc length in seconds for the query: TotalLength / 1000 plus the first
// track's StartFrame / 75, each rounded (halves to even) before the sum.
long long QueryDiscSeconds(const AlbumRecord& album, const TrackList& tracks);

std::string ReadCommand(std::string_view category, uint32_t discId);

// "cddb write CODE ID"; nullopt when the album's category code is not one
// plain word.
std::optional<std::string> WriteCommand(const AlbumRecord& album);

inline constexpr std::string_view kQuitCommand = "quit\r\n";

} // namespace dm
