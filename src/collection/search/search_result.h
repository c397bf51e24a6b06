// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows a search found. Albums are kept once each as their records;
// a row points at its album and, in the song layouts, at one track, and
// its cells are made from them when asked for (a result of many thousand
// rows holds no strings of its own).
#include "collection/list/list_table.h"
#include "collection/search/search_layout.h"
#include "core/records.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dm {

// The fields of a track that the song layouts show.
struct SearchTrack {
    SjisField<64> Title;
    int32_t Length = 0;
    uint8_t TrackNo = 0;
};

struct SearchRow {
    uint32_t album = 0; // index into albums()
    int32_t track = -1; // index into tracks(), -1 in the CD layout
};

class SearchResult final : public ListTable {
public:
    explicit SearchResult(SearchScope scope = SearchScope::Japanese, SearchMode mode = SearchMode::ArtistCd);

    SearchScope Scope() const { return m_scope; }
    SearchMode Mode() const { return m_mode; }
    const SearchLayout& Layout() const { return m_layout; }

    // Adds an album (FileName set) and returns its index.
    uint32_t AddAlbum(const AlbumRecord& album);
    void AddAlbumRow(uint32_t album);
    void AddTrackRow(uint32_t album, const TrackRecord& track);
    void AddTrackRow(uint32_t album, uint8_t trackNo, int32_t length, std::string_view title);
    // Drops albums added last that got no rows.
    void DropAlbum();
    // Makes room for this many song rows.
    void ReserveTracks(std::size_t tracks);

    // ListTable
    int ColumnCount() const override { return m_layout.ColumnCount(); }
    std::size_t RowCount() const override { return m_rows.size(); }
    // Albums with at least one row.
    int AlbumCount() const { return int(m_albums.size()); }
    const AlbumRecord& Album(uint32_t i) const { return m_albums[i]; }
    // Album record of a row.
    const AlbumRecord& AlbumOf(std::size_t row) const { return m_albums[m_rows[row].album]; }
    // Heading of a column, Shift-JIS (empty for column 0).
    std::string Header(int column) const override;
    // Cell text: Shift-JIS for stored text, ASCII for numbers; empty out
    // of range.
    std::string Cell(std::size_t row, int column) const override;
    std::optional<std::string_view> CellView(std::size_t row, int column) const override;
    // As cell(), by heading (UTF-8); empty when the layout has no such column.
    std::string cell(std::size_t row, std::string_view heading) const;
    // Afterwards row i is the row that stood at order[i].
    void Reorder(const std::vector<std::size_t>& order) override;

    // Sorts by order 1..8 (the key columns by heading, readings in the
    // Japanese scope). Returns false and does nothing when the order is
    // invalid, not available in this layout, or already in force.
    bool SortBy(int order);
    // The order the rows are in; 0 when unsorted.
    int SortOrder() const { return m_sortOrder; }

    // The count as the status panel shows it (UTF-8): "N枚", "N枚（M曲）",
    // "M曲".
    std::string CountText() const;

private:
    SearchScope m_scope;
    SearchMode m_mode;
    SearchLayout m_layout;
    std::vector<AlbumRecord> m_albums;
    std::vector<SearchTrack> m_tracks;
    std::vector<SearchRow> m_rows;
    int m_sortOrder = 0;
};

// Length in milliseconds as "m:ss" minutes and seconds ("%.2d:%.2d",
// ASCII colon), whole seconds rounded half to even. Minutes are not
// limited to two digits; a negative length (a damaged record) shows as
// "00:00".
std::string SearchTimeText(int64_t ms);

} // namespace dm
