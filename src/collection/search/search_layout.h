// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three grid layouts of the result window. Other windows and commands
// find columns by these headings, so the headings are fixed texts.
#include "collection/search/search_request.h"

#include <string_view>
#include <vector>

namespace dm {

// What a column shows; the cell text is made from it (SearchResult::cell).
enum class SearchField {
    Empty, // column 0
    AlbumTitle,
    SongTitle,
    Artist,
    Category,
    TrackCount, // album's TrackCount, "%.2d"
    TrackNo, // track's TrackNo, "%.2d"
    AlbumLength, // album's TotalLength, m:ss
    SongLength, // track's Length, m:ss
    Location,
    ReleaseYear,
    Label,
    Remarks,
    Url,
    DiscId,
    Foreign,
    Sending,
    TitleReading,
    ArtistReading,
    FileName,
};

struct SearchColumn {
    const char* heading; // UTF-8
    int width; // pixels; -1 hidden
    SearchField field;
};

enum class SearchLayoutKind {
    Cd, // artist -> CDs, CD title -> CDs: one row per album
    SongCd, // song title -> CDs: one row per matching track
    Track, // artist -> songs: one row per track
};

SearchLayoutKind LayoutKindOf(SearchMode mode);

class SearchLayout {
public:
    explicit SearchLayout(SearchLayoutKind kind);

    SearchLayoutKind Kind() const { return m_kind; }
    const std::vector<SearchColumn>& Columns() const { return *m_columns; }
    int ColumnCount() const { return int(m_columns->size()); }
    // Index of the column with this heading (UTF-8), -1 when none.
    int Find(std::string_view heading) const;
    // Right-scrolling stops when the first visible column reaches this.
    int LastScrollColumn() const { return m_kind == SearchLayoutKind::SongCd ? 12 : 11; }

private:
    SearchLayoutKind m_kind;
    const std::vector<SearchColumn>* m_columns;
};

// Headings other code looks columns up by (UTF-8).
namespace heading {
inline constexpr std::string_view kTitle = "タイトル";
inline constexpr std::string_view kSong = "曲名";
inline constexpr std::string_view kArtist = "アーティスト";
inline constexpr std::string_view kCategory = "カテゴリー";
inline constexpr std::string_view kTrackCount = "Tr";
inline constexpr std::string_view kTrackNo = "TrNo.";
inline constexpr std::string_view kUrl = "ホームページＵＲＬ";
inline constexpr std::string_view kDiscId = "DiscID";
inline constexpr std::string_view kTitleReading = "Title読み";
inline constexpr std::string_view kArtistReading = "Artist読み";
inline constexpr std::string_view kFileName = "FileName";
} // namespace heading

} // namespace dm
