// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/search/search_result.h"

#include "core/disc_id.h"
#include "core/sjis.h"
#include "core/text_rules.h"

#include <cstdio>

namespace dm {

namespace {

// Stores what a scan finds and makes the grid's texts from it on request. The scan adds an album
// first, then rows that refer to it by index, and drops the album again if no row followed. Cell
// and CellView go from a row to its album and optional track, and the layout's field for the
// column decides which value is shown. Sorting moves only the rows, so the album and track indexes
// in them stay valid.
std::string TwoDigits(long v) {
    char buf[24];
    // Pads to at least two digits and never cuts: 7 gives "07", 123 gives "123".
    std::snprintf(buf, sizeof buf, "%.2ld", v);
    return buf;
}

} // namespace

std::string SearchTimeText(int64_t ms) {
    if (ms < 0)
        ms = 0;
    int64_t s = ms / 1000;
    const int64_t rest = ms % 1000;
    // An exact half goes up only from an odd second: 2500 ms stays at 2, 3500 ms becomes 4.
    if (rest > 500 || (rest == 500 && s % 2 == 1))
        ++s;
    char buf[48];
    // Split only after rounding, so 59501 ms becomes 60 seconds and shows "01:00", not "00:60".
    std::snprintf(buf, sizeof buf, "%.2lld:%.2lld", static_cast<long long>(s / 60), static_cast<long long>(s % 60));
    return buf;
}

SearchResult::SearchResult(SearchScope scope, SearchMode mode)
    : m_scope(scope), m_mode(mode), m_layout(LayoutKindOf(mode)) {}

uint32_t SearchResult::AddAlbum(const AlbumRecord& album) {
    m_albums.push_back(album);
    return uint32_t(m_albums.size() - 1);
}

void SearchResult::DropAlbum() {
    // Looking at the last row is enough because an album's rows directly follow its AddAlbum. This
    // holds only while rows stand in the order they were added, so it must not be called after
    // Reorder.
    if (!m_albums.empty() && (m_rows.empty() || m_rows.back().album != m_albums.size() - 1))
        m_albums.pop_back();
}

void SearchResult::AddAlbumRow(uint32_t album) { m_rows.push_back({album, -1}); }

void SearchResult::ReserveTracks(std::size_t tracks) {
    m_tracks.reserve(tracks);
    // Each track row adds one entry to both lists, so both get the same room.
    m_rows.reserve(tracks);
}

void SearchResult::AddTrackRow(uint32_t album, uint8_t trackNo, int32_t length, std::string_view title) {
    SearchTrack t;
    t.Title.Set(title);
    t.Length = length;
    t.TrackNo = trackNo;
    m_tracks.push_back(t);
    // Computed after the push, so it is the index of the track just added.
    m_rows.push_back({album, int32_t(m_tracks.size() - 1)});
}

void SearchResult::AddTrackRow(uint32_t album, const TrackRecord& track) {
    SearchTrack t;
    t.Title = track.Title;
    t.Title.ClearTail();
    t.Length = track.Length;
    t.TrackNo = track.TrackNo;
    m_tracks.push_back(t);
    m_rows.push_back({album, int32_t(m_tracks.size() - 1)});
}

std::string SearchResult::Header(int column) const {
    // Tested before the cast to size_t, which would turn a negative column into a huge index.
    if (column < 0 || column >= m_layout.ColumnCount())
        return {};
    return Sjis(m_layout.Columns()[std::size_t(column)].heading);
}

// With order {2, 0, 1} the third row comes first. A position left out loses its row; one out of
// range makes at() throw before the old rows are replaced.
void SearchResult::Reorder(const std::vector<std::size_t>& order) {
    std::vector<SearchRow> rows;
    rows.reserve(order.size());
    for (std::size_t i : order)
        rows.push_back(m_rows.at(i));
    m_rows = std::move(rows);
}

// No value means "ask Cell", while an empty view is a cell that really is empty. The views point
// into the stored records, so adding albums or tracks can invalidate them.
std::optional<std::string_view> SearchResult::CellView(std::size_t row, int column) const {
    if (row >= RowCount() || column < 0 || column >= m_layout.ColumnCount())
        return std::nullopt;
    const SearchRow& r = m_rows[row];
    const AlbumRecord& a = m_albums[r.album];
    // An album row has track -1 and gets a null pointer here, which makes its song cells empty.
    const SearchTrack* t = r.track >= 0 ? &m_tracks[std::size_t(r.track)] : nullptr;
    // The same texts Cell() makes, for the fields stored as text.
    switch (m_layout.Columns()[std::size_t(column)].field) {
    case SearchField::AlbumTitle: return Trim(a.Title.View());
    case SearchField::SongTitle: return t ? Trim(t->Title.View()) : std::string_view();
    case SearchField::Artist: return Trim(a.Artist.View());
    case SearchField::Category: return a.Category.View();
    case SearchField::TitleReading: return a.TitleReading.View();
    case SearchField::ArtistReading: return a.ArtistReading.View();
    // Also reached by stored texts not listed above, such as the label or the remarks; Cell still
    // makes those.
    default: return std::nullopt;
    }
}

std::string SearchResult::Cell(std::size_t row, int column) const {
    if (row >= RowCount() || column < 0 || column >= m_layout.ColumnCount())
        return {};
    const SearchRow& r = m_rows[row];
    const AlbumRecord& a = m_albums[r.album];
    const SearchTrack* t = r.track >= 0 ? &m_tracks[std::size_t(r.track)] : nullptr;
    switch (m_layout.Columns()[std::size_t(column)].field) {
    case SearchField::Empty: return {};
    // The trimming here and in CellView must stay alike, or the same cell would read differently
    // by the two ways.
    case SearchField::AlbumTitle: return std::string(Trim(a.Title.View()));
    case SearchField::SongTitle: return t ? std::string(Trim(t->Title.View())) : std::string();
    case SearchField::Artist: return std::string(Trim(a.Artist.View()));
    case SearchField::Category: return a.Category.Str();
    case SearchField::TrackCount: return TwoDigits(a.TrackCount);
    case SearchField::TrackNo: return t ? TwoDigits(t->TrackNo) : std::string();
    case SearchField::AlbumLength: return SearchTimeText(a.TotalLength);
    case SearchField::SongLength: return t ? SearchTimeText(t->Length) : std::string();
    case SearchField::Location: return a.Location.Str();
    case SearchField::ReleaseYear: return a.ReleaseYear.Str();
    case SearchField::Label: return a.Label.Str();
    case SearchField::Remarks: return std::string(Trim(a.Remarks.View()));
    case SearchField::Url: return a.Url.Str();
    case SearchField::DiscId: return DiscIdText(a.DiscID);
    case SearchField::Foreign: return std::to_string(a.Foreign);
    case SearchField::Sending: return std::to_string(int32_t(a.Sending));
    case SearchField::TitleReading: return a.TitleReading.Str();
    case SearchField::ArtistReading: return a.ArtistReading.Str();
    case SearchField::FileName: return a.FileName.Str();
    }
    return {};
}

std::string SearchResult::cell(std::size_t row, std::string_view heading) const {
    const int c = m_layout.Find(heading);
    return c < 0 ? std::string() : Cell(row, c);
}

std::string SearchResult::CountText() const {
    const std::string rows = std::to_string(RowCount());
    switch (m_layout.Kind()) {
    case SearchLayoutKind::Cd: return rows + "枚";
    // Three matching songs on two albums give "2枚（3曲）". The first number counts stored albums, so
    // it relies on DropAlbum having removed those without rows.
    case SearchLayoutKind::SongCd: return std::to_string(AlbumCount()) + "枚（" + rows + "曲）";
    case SearchLayoutKind::Track: break;
    }
    return rows + "曲";
}

} // namespace dm
