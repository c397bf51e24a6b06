// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reply to `cddb query`: which disc to read.
#include "online/format/match_chooser.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dm {

struct QueryResult {
    uint32_t FoundDiscID = 0;
    std::string FoundCategory; // server code, at most 20 bytes
    bool chooserShown = false;
    bool Found() const { return FoundDiscID != 0; }
};

// Words taken from a reply are only ever echoed back to the server when
// they are one plain word: a category of letters, digits, "_" and "-", a
// disc identifier of exactly eight hexadecimal digits.
bool IsSafeCategoryWord(std::string_view word);
bool IsSafeDiscIdWord(std::string_view word);

// Whether a query reply is a list that ends with a "." line (211 inexact
// matches; 210 several exact matches at level 4 and above).
inline bool IsQueryList(int code) { return code == 211 || code == 210; }

// The rows of a 211 (or 210) list after the first line, up to the "." line:
// duplicate titles (ASCII case ignored) skipped, category shown by name.
std::vector<QueryMatch> ParseInexactMatches(std::string_view reply);

// Reply text after EucToSjis. Read mode 1 lets the chooser pick among
// several rows (a null chooser counts as cancelled); read mode 0 takes the
// first row. A category or disc identifier that is not a plain word means
// nothing is found.
QueryResult ParseQueryReply(std::string_view reply, int readMode, MatchChooser* chooser);

} // namespace dm
