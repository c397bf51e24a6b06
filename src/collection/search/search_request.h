// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What one search asks for: where to look, what to compare, how to filter.
#include <string>
#include <vector>

namespace dm {

// Which albums a search looks at; the number is the dialog's and the result
// window's tag.
enum class SearchScope : int {
    Japanese = 1, // collection albums with Foreign 0
    Western = 2, // collection albums with Foreign 1
    DcdbLocal = 3, // DCDB local store, any Foreign
};

enum class SearchMode {
    ArtistCd, // artist -> CDs
    ArtistSong, // artist -> songs (one row per track)
    SongCd, // song title -> CDs (one row per matching track)
    TitleCd, // CD title -> CDs
};

// True for the two modes whose rows are albums.
constexpr bool IsCdMode(SearchMode m) { return m == SearchMode::ArtistCd || m == SearchMode::TitleCd; }

struct SearchRequest {
    SearchScope scope = SearchScope::Japanese;
    SearchMode mode = SearchMode::ArtistCd;
    std::string text; // Shift-JIS, as typed (trimmed here)
    bool fullName = false; // whole-field match instead of part
    std::vector<std::string> categories; // Shift-JIS; empty: every category of the scope
    int order = 0; // order to apply after the scan, 0 none
};

// The scope's category names (Shift-JIS): the 12 Japanese ones for scope 1,
// the 10 Western ones for scope 2, both (Japanese first) for scope 3, in the
// editor's order.
std::vector<std::string> ScopeCategories(SearchScope scope);

// -1 any, else the wanted Foreign value.
int WantedForeign(SearchScope scope);
// DcdbEntry an album of the scope has.
int WantedDcdbEntry(SearchScope scope);

} // namespace dm
