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

// A grid of cells whose row 0 holds the header texts, as a ListTable.
class CellGrid final : public ListTable {
public:
    explicit CellGrid(const std::vector<std::vector<std::string>>& grid) : m_grid(grid) {}
    int columnCount() const override { return m_grid.empty() ? 0 : int(m_grid.front().size()); }
    std::string header(int column) const override { return at(0, column); }
    std::size_t rowCount() const override { return m_grid.empty() ? 0 : m_grid.size() - 1; }
    std::string cell(std::size_t row, int column) const override { return at(row + 1, column); }
    void reorder(const std::vector<std::size_t>&) override {}

private:
    std::string at(std::size_t r, int c) const {
        return r < m_grid.size() && c >= 0 && std::size_t(c) < m_grid[r].size() ? m_grid[r][std::size_t(c)]
                                                                               : std::string();
    }
    const std::vector<std::vector<std::string>>& m_grid;
};

int IntOf(std::string_view text) {
    text = Trim(text);
    int v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

} // namespace

int BuildSuggestionListsFromGrid(const std::vector<std::vector<std::string>>& grid, int foreign,
                                 EditorSuggestions& out) {
    return BuildSuggestionListsFromGrid(CellGrid(grid), foreign, out);
}

int BuildSuggestionListsFromGrid(const ListTable& table, int foreign, EditorSuggestions& out) {
    out.artists.clear();
    out.locations.clear();
    const int cArtist = table.findColumn("アーティスト");
    const int cReading = table.findColumn("Artist読み");
    const int cCategory = table.findColumn("カテゴリー");
    const int cLocation = table.findColumn("ありか");
    const int cForeign = table.findColumn("Foreign");
    // A missing column reads as empty (a missing "Foreign" as 0).
    const auto cell = [&table](std::size_t r, int c) { return c >= 0 ? table.cell(r, c) : std::string(); };
    try {
        std::vector<std::pair<std::string, ArtistEntry>> a;
        std::vector<std::pair<std::string, LocationEntry>> l;
        std::unordered_set<std::string> seenArtists, seenLocations;
        for (std::size_t r = 0; r < table.rowCount(); ++r) {
            const std::string artistCell = cell(r, cArtist);
            if (IntOf(cell(r, cForeign)) == foreign) {
                const std::string_view artist = Trim(artistCell);
                if (!artist.empty() && artist != kVariousArtists) {
                    std::string key = AsciiLower(artist);
                    if (!seenArtists.count(key) && a.size() < std::size_t(kMaxArtistEntries)) {
                        ArtistEntry e{};
                        e.artist.set(artist);
                        const std::string readingCell = cell(r, cReading);
                        const std::string_view reading = Trim(readingCell);
                        e.reading.set(IsReadingText(reading) ? reading : std::string_view{});
                        e.category.set(cell(r, cCategory));
                        seenArtists.insert(key);
                        a.emplace_back(std::move(key), e);
                    }
                }
            }
            const std::string locationCell = cell(r, cLocation);
            const std::string_view loc = Trim(locationCell);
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
