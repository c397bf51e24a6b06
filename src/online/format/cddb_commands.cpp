// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/format/cddb_commands.h"

#include "core/disc_id.h"
#include "core/text_rules.h"
#include "online/format/category_codes.h"
#include "online/format/query_reply.h"
#include "online/format/reply_code.h"
#include "online/format/xmcd_writer.h"

namespace dm {

namespace {

// Accepts bytes 0x21 to 0x7E only. The casts make bytes from 0x80 up compare as large values where
// char is signed.
bool IsPlainWord(std::string_view s) {
    if (s.empty())
        return false;
    for (const char c : s)
        if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7F)
            return false;
    return true;
}

} // namespace

bool IsValidMailHalf(std::string_view half) { return IsPlainWord(Trim(half)); }

// The halves are trimmed before they are joined, so blanks around the user's entry neither fail
// the check nor reach the command, where a space separates the words.
std::optional<std::string> HelloCommand(std::string_view mail1, std::string_view mail2) {
    const std::string_view user = Trim(mail1);
    const std::string_view host = Trim(mail2);
    if (!IsValidMailHalf(user) || !IsValidMailHalf(host))
        return std::nullopt;
    return "cddb hello " + std::string(user) + " " + std::string(host) + " " + std::string(kClientNameVersion) + "\r\n";
}

long long QueryDiscSeconds(const AlbumRecord& album, const TrackList& tracks) {
    const long long first = tracks.empty() ? 0 : int32_t(tracks[0].StartFrame);
    // Rounding each part first can differ from rounding the sum: 180400 ms and a first track at
    // frame 182 give 180 + 2 = 182, while 180.4 + 2.43 would round to 183.
    return RoundHalfEvenDiv(album.TotalLength, 1000) + RoundHalfEvenDiv(first, 75);
}

// Expects one line only, since the search for the last digit would otherwise run into the text
// after it.
int ProtoLevelFromReply(std::string_view firstLine) {
    const int code = ReplyCode(firstLine);
    if (code != 201 && code != 502)
        return 1;
    std::size_t end = firstLine.find_last_of("0123456789");
    // A last digit before index 3 belongs to the reply code itself, so the line names no level.
    if (end == std::string_view::npos || end < 3)
        return 1;
    std::size_t start = end;
    // Walks back to the number's first digit and stops at index 3, which keeps the code out of it.
    // "502 level already 6" gives 6.
    while (start > 3 && firstLine[start - 1] >= '0' && firstLine[start - 1] <= '9')
        --start;
    // Five digits or more count as no level, which also keeps std::stoi within the range of int.
    if (end - start > 3)
        return 1;
    return std::stoi(std::string(firstLine.substr(start, end - start + 1)));
}

std::optional<std::string> QueryCommand(const AlbumRecord& album, const TrackList& tracks) {
    return QueryCommand(album, tracks, uint32_t(album.DiscID));
}

// Offsets come from the first n tracks, and extra track records are ignored. Two tracks at frames
// 150 and 15000 with a TotalLength of 400000 end the line in "2 150 15000 402".
std::optional<std::string> QueryCommand(const AlbumRecord& album, const TrackList& tracks, uint32_t discId) {
    const int n = TrackCountOf(album);
    if (n <= 0 || tracks.size() < std::size_t(n))
        return std::nullopt;
    std::string line = "cddb query " + DiscIdText(discId) + " " + std::to_string(n);
    for (int i = 0; i < n; ++i)
        line += " " + std::to_string(int32_t(tracks[std::size_t(i)].StartFrame));
    line += " " + std::to_string(QueryDiscSeconds(album, tracks)) + "\r\n";
    return line;
}

// The category goes in unchecked, so the caller must pass a single word; ParseQueryReply delivers
// only those that passed IsSafeCategoryWord.
std::string ReadCommand(std::string_view category, uint32_t discId) {
    return "cddb read " + std::string(category) + " " + DiscIdText(discId) + "\r\n";
}

// The identifier is computed from the table of contents, not taken from album.DiscID, which the
// two-argument QueryCommand sends.
std::optional<std::string> WriteCommand(const AlbumRecord& album, const TrackList& tracks) {
    const auto id = StandardDiscID(album, tracks);
    if (!id)
        return std::nullopt;
    return "cddb write " + SubmissionCategory(album) + " " + StandardDiscIdText(*id) + "\r\n";
}

} // namespace dm
