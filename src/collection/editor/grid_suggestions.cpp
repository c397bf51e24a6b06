// SPDX-License-Identifier: GPL-3.0-or-later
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
    // Keeps a reference, not a copy, so the grid must outlive this object.
    explicit CellGrid(const std::vector<std::vector<std::string>>& grid) : m_grid(grid) {}
    int ColumnCount() const override { return m_grid.empty() ? 0 : int(m_grid.front().size()); }
    std::string Header(int column) const override { return At(0, column); }
    // The header row is not counted: four grid rows give three albums. The empty test prevents
    // size() - 1 from wrapping around.
    std::size_t RowCount() const override { return m_grid.empty() ? 0 : m_grid.size() - 1; }
    std::string Cell(std::size_t row, int column) const override { return At(row + 1, column); }
    void Reorder(const std::vector<std::size_t>&) override {}

private:
    // Rows may be shorter than the header; a cell outside the grid reads as empty.
    std::string At(std::size_t r, int c) const {
        return r < m_grid.size() && c >= 0 && std::size_t(c) < m_grid[r].size() ? m_grid[r][std::size_t(c)]
                                                                                : std::string();
    }
    const std::vector<std::vector<std::string>>& m_grid;
};

// from_chars leaves v untouched when there are no digits or the number overflows, so both give 0.
// "12abc" gives 12.
int IntOf(std::string_view text) {
    text = Trim(text);
    int v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

} // namespace

int BuildSuggestionListsFromGrid(const std::vector<std::vector<std::string>>& grid, int foreign,
                                 EditorSuggestions& out) {
    // The temporary adapter lives until the call returns, which is long enough because the results
    // go into out.
    return BuildSuggestionListsFromGrid(CellGrid(grid), foreign, out);
}

int BuildSuggestionListsFromGrid(const ListTable& table, int foreign, EditorSuggestions& out) {
    // Old suggestions are dropped first, so they are gone even if building fails.
    out.artists.clear();
    out.locations.clear();
    const int cArtist = table.FindColumn("アーティスト");
    const int cReading = table.FindColumn("Artist読み");
    const int cCategory = table.FindColumn("カテゴリー");
    const int cLocation = table.FindColumn("ありか");
    const int cForeign = table.FindColumn("Foreign");
    // A missing column reads as empty (a missing "Foreign" as 0).
    const auto cell = [&table](std::size_t r, int c) { return c >= 0 ? table.Cell(r, c) : std::string(); };
    try {
        // The collector sees every row and receives foreign once; the lists are filled only by
        // Finish.
        SuggestionCollector collector(foreign);
        for (std::size_t r = 0; r < table.RowCount(); ++r)
            collector.Add(IntOf(cell(r, cForeign)), cell(r, cArtist), cell(r, cReading), cell(r, cCategory),
                          cell(r, cLocation));
        collector.Finish(out.artists, out.locations);
    } catch (const std::bad_alloc&) {
        // Finish may have filled part of the lists before memory ran out, so both are emptied
        // again.
        out.artists.clear();
        out.locations.clear();
        return -2;
    }
    return 0;
}

} // namespace dm
