#include "collection/editor/grid_suggestions.h"

#include "core/categories.h"
#include "core/sjis.h"
#include "core/text_rules.h"

#include <algorithm>
#include <charconv>
#include <new>
#include <unordered_set>
#include <utility>

namespace dm {

namespace {

int ColumnOf(const std::vector<std::string>& header, const char* utf8) {
    const std::string name = Sjis(utf8);
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (header[i] == name)
            return int(i);
    }
    return -1;
}

std::string_view Cell(const std::vector<std::string>& row, int col) {
    return col >= 0 && std::size_t(col) < row.size() ? std::string_view(row[std::size_t(col)]) : std::string_view{};
}

int IntOf(std::string_view text) {
    text = Trim(text);
    int v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

} // namespace

int BuildSuggestionListsFromGrid(const std::vector<std::vector<std::string>>& grid, int foreign,
                                 EditorSuggestions& out) {
    out.artists.clear();
    out.locations.clear();
    if (grid.empty())
        return 0;
    const auto& header = grid.front();
    const int cArtist = ColumnOf(header, "アーティスト");
    const int cReading = ColumnOf(header, "Artist読み");
    const int cCategory = ColumnOf(header, "カテゴリー");
    const int cLocation = ColumnOf(header, "ありか");
    const int cForeign = ColumnOf(header, "Foreign");
    try {
        std::vector<std::pair<std::string, ArtistEntry>> a;
        std::vector<std::pair<std::string, LocationEntry>> l;
        std::unordered_set<std::string> seenArtists, seenLocations;
        for (std::size_t r = 1; r < grid.size(); ++r) {
            const auto& row = grid[r];
            if (IntOf(Cell(row, cForeign)) == foreign) {
                const std::string_view artist = Trim(Cell(row, cArtist));
                if (!artist.empty() && artist != kVariousArtists) {
                    std::string key = AsciiLower(artist);
                    if (!seenArtists.count(key) && a.size() < std::size_t(kMaxArtistEntries)) {
                        ArtistEntry e{};
                        e.artist.set(artist);
                        const std::string_view reading = Trim(Cell(row, cReading));
                        e.reading.set(IsReadingText(reading) ? reading : std::string_view{});
                        e.category.set(Cell(row, cCategory));
                        seenArtists.insert(key);
                        a.emplace_back(std::move(key), e);
                    }
                }
            }
            const std::string_view loc = Trim(Cell(row, cLocation));
            if (!loc.empty()) {
                std::string key = AsciiLower(loc);
                if (!seenLocations.count(key) && l.size() < std::size_t(kMaxLocationEntries)) {
                    LocationEntry e{};
                    e.location.set(loc);
                    seenLocations.insert(key);
                    l.emplace_back(std::move(key), e);
                }
            }
        }
        const auto byKey = [](const auto& x, const auto& y) { return x.first < y.first; };
        std::sort(a.begin(), a.end(), byKey);
        std::sort(l.begin(), l.end(), byKey);
        for (auto& p : a)
            out.artists.push_back(p.second);
        for (auto& p : l)
            out.locations.push_back(p.second);
    } catch (const std::bad_alloc&) {
        out.artists.clear();
        out.locations.clear();
        return -2;
    }
    return 0;
}

} // namespace dm
