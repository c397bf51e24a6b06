// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/format/query_reply.h"

#include "core/sjis.h"
#include "core/text_rules.h"
#include "online/format/category_codes.h"
#include "online/format/reply_code.h"
#include "online/format/xmcd_parser.h"

#include <unordered_set>

namespace dm {

namespace {

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Expects hexadecimal digits only, as IsSafeDiscIdWord ensures; eight of them fill the 32 bits
// exactly. Setting bit 0x20 folds capitals, so 'B' and 'b' both give 11.
uint32_t HexValue(std::string_view word) {
    uint32_t v = 0;
    for (const char c : word)
        v = v * 16 + uint32_t(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
    return v;
}

// Leaves pos just behind the word, so repeated calls walk the line. Runs of spaces count as one
// separator, and at the end of the text the result is empty.
std::string_view NextWord(std::string_view s, std::size_t& pos) {
    while (pos < s.size() && s[pos] == ' ')
        ++pos;
    const std::size_t start = pos;
    while (pos < s.size() && s[pos] != ' ')
        ++pos;
    return s.substr(start, pos - start);
}

std::string Cut20(std::string_view s) { return std::string(s.substr(0, s.size() < 20 ? s.size() : 20)); }

// Takes a row's (or the exact match's) category code and identifier.
void Take(QueryResult& r, std::string_view category, std::string_view discId) {
    const std::string code = Cut20(category);
    // Both words are checked before either is stored, so a refused pair leaves the result
    // untouched instead of half filled. CddbLookup puts these two fields into its read command.
    if (!IsSafeCategoryWord(code) || !IsSafeDiscIdWord(discId))
        return;
    r.FoundCategory = code;
    r.FoundDiscID = HexValue(discId);
}

} // namespace

// The permitted characters leave out blanks and line breaks, which would split or end the command
// line that ReadCommand builds from the word.
bool IsSafeCategoryWord(std::string_view word) {
    if (word.empty())
        return false;
    for (const char c : word) {
        const bool ok =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok)
            return false;
    }
    return true;
}

bool IsSafeDiscIdWord(std::string_view word) {
    if (word.size() != 8)
        return false;
    for (const char c : word)
        if (!IsHexDigit(c))
            return false;
    return true;
}

// The status line is skipped and each further line up to the "." line becomes a row, in the
// server's order. A reply without any line end gives no rows.
std::vector<QueryMatch> ParseInexactMatches(std::string_view reply) {
    std::vector<QueryMatch> rows;
    std::unordered_set<std::string> titles;
    std::size_t pos = reply.find("\r\n");
    if (pos == std::string_view::npos)
        return rows;
    pos += 2;
    while (pos < reply.size()) {
        std::size_t end = reply.find("\r\n", pos);
        // A last line without CR LF is still taken as a row; pos then lies past the end and the
        // loop stops.
        if (end == std::string_view::npos)
            end = reply.size();
        const std::string_view line = reply.substr(pos, end - pos);
        pos = end + 2;
        if (!line.empty() && line[0] == '.')
            break;
        if (line.empty())
            continue;
        // "rock 940aac0d Artist / Title" splits at its first two spaces. A line with no space is
        // all category with an empty identifier, which Take refuses if that row is picked.
        const std::size_t sp1 = line.find(' ');
        const std::string_view category = line.substr(0, sp1);
        std::string_view discId;
        std::string_view rest;
        if (sp1 != std::string_view::npos) {
            const std::size_t sp2 = line.find(' ', sp1 + 1);
            discId = line.substr(sp1 + 1, sp2 == std::string_view::npos ? std::string_view::npos : sp2 - sp1 - 1);
            if (sp2 != std::string_view::npos)
                rest = line.substr(sp2 + 1);
        }
        // The same split as the record's DTITLE: "Artist / Title".
        DtitleParts parts = SplitDtitle(rest);
        std::string artist = std::move(parts.artist);
        std::string title = std::move(parts.title);
        // The first row of a title stays and later ones are dropped, ASCII letter case aside, even
        // when their artist or identifier differs.
        if (!titles.insert(AsciiLower(title)).second)
            continue;
        rows.push_back({std::move(title), std::move(artist), CodeToCategory(category).text, std::string(discId)});
    }
    return rows;
}

QueryResult ParseQueryReply(std::string_view reply, int readMode, MatchChooser* chooser) {
    QueryResult r;
    const int code = ReplyCode(reply);
    if (code == 200) {
        const std::string_view first = reply.substr(0, reply.find("\r\n"));
        // Starts behind the three digits of the code, so the next two words are the category and
        // the identifier.
        std::size_t pos = 3;
        const std::string_view category = NextWord(first, pos);
        const std::string_view discId = NextWord(first, pos);
        Take(r, category, discId);
        return r;
    }
    // 210 at level 4 and above: several exact matches, a list like 211's.
    if (!IsQueryList(code) || reply.find("\r\n") == std::string_view::npos)
        return r;
    const std::vector<QueryMatch> rows = ParseInexactMatches(reply);
    if (rows.empty())
        return r;
    const QueryMatch* picked = nullptr;
    // A single row needs no question, and read mode 0 takes the first row without asking.
    if (rows.size() == 1 || readMode == 0) {
        picked = &rows.front();
    } else {
        // Set even when chooser is null, in which case nothing is picked and the found fields stay
        // as they were.
        r.chooserShown = true;
        const std::optional<std::size_t> choice = chooser ? chooser->Choose(rows) : std::nullopt;
        // The index comes from the chooser's implementation, so it is checked against the list
        // before use.
        if (choice && *choice < rows.size())
            picked = &rows[*choice];
    }
    // The rows hold display names, so the category is mapped back to the server's code before Take
    // checks it.
    if (picked)
        Take(r, CategoryToCode(picked->category).text, picked->discId);
    return r;
}

} // namespace dm
