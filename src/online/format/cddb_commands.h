// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command lines the client sends (ASCII, CR LF included).
#include "core/records.h"

#include <optional>
#include <string>
#include <string_view>

namespace dm {

inline constexpr std::string_view kClientNameVersion = "DiscMind v1.50a";

// One half of the user's mail address as the greeting can carry it: after
// trimming, one word of printable ASCII (no blank, no full-width or other
// non-ASCII character, no control byte).
bool IsValidMailHalf(std::string_view half);

// "cddb hello USER HOST DiscMind v1.50a"; nullopt unless both halves are
// valid (a space or line break would change the command).
std::optional<std::string> HelloCommand(std::string_view mail1, std::string_view mail2);

// Asked after the hello of a lookup: servers of today keep UTF-8 records
// and give them only at level 6 (at level 1 they send "?" for them).
inline constexpr std::string_view kProtoCommand = "proto 6\r\n";

// The level a reply to "proto" leaves the conversation at: the number that
// ends a 201 ("level now: 6") or 502 ("level already 6") line, else 1.
int ProtoLevelFromReply(std::string_view firstLine);

// "cddb query ID N F1 ... FN SECONDS"; nullopt when the album has no
// tracks or fewer track records than tracks.
std::optional<std::string> QueryCommand(const AlbumRecord& album, const TrackList& tracks);
// The same offsets and length under another identifier.
std::optional<std::string> QueryCommand(const AlbumRecord& album, const TrackList& tracks, uint32_t discId);

// Disc length in seconds for the query: TotalLength / 1000 plus the first
// track's StartFrame / 75, each rounded (halves to even) before the sum.
long long QueryDiscSeconds(const AlbumRecord& album, const TrackList& tracks);

std::string ReadCommand(std::string_view category, uint32_t discId);

// "cddb write CATEGORY ID": one of the eleven standard categories
// (SubmissionCategory) and the standard identifier of the album's table of
// contents in lower case, as the record's DISCID line has it; nullopt
// when the album has no tracks.
std::optional<std::string> WriteCommand(const AlbumRecord& album, const TrackList& tracks);

inline constexpr std::string_view kQuitCommand = "quit\r\n";

} // namespace dm
