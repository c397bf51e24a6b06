// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/search/search_layout.h"

namespace dm {

namespace {

using F = SearchField;

// The columns every layout ends with; DiscID is shown except per track.
std::vector<SearchColumn> WithTail(std::vector<SearchColumn> head, int discIdWidth) {
    // Columns of width -1 are still real columns: they count in the indexes, and Find and Cell
    // serve them like the visible ones.
    const SearchColumn tail[] = {
        {"ありか", 98, F::Location},         {"リリース", 68, F::ReleaseYear},
        {"発売元", 100, F::Label},           {"備考", 300, F::Remarks},
        {"ホームページＵＲＬ", 185, F::Url}, {"DiscID", discIdWidth, F::DiscId},
        {"Foreign", -1, F::Foreign},         {"Sending", -1, F::Sending},
        {"Title読み", -1, F::TitleReading},  {"Artist読み", -1, F::ArtistReading},
        {"FileName", -1, F::FileName},
    };
    // Takes index 0, so the columns a caller lists start at 1.
    head.insert(head.begin(), {"", 16, F::Empty});
    head.insert(head.end(), std::begin(tail), std::end(tail));
    return head;
}

// Five columns of its own put the tail at index 6 and DiscID at 11, the last visible column and
// the one LastScrollColumn gives.
const std::vector<SearchColumn> kCdColumns = WithTail(
    {
        {"タイトル", 275, F::AlbumTitle},
        {"アーティスト", 175, F::Artist},
        {"カテゴリー", 80, F::Category},
        {"Tr", 34, F::TrackCount},
        {"総時間", 50, F::AlbumLength},
    },
    80);

// One column more than the CD layout moves DiscID to 12, hence the larger LastScrollColumn here.
const std::vector<SearchColumn> kSongCdColumns = WithTail(
    {
        {"タイトル", 275, F::AlbumTitle},
        {"曲名", 275, F::SongTitle},
        {"アーティスト", 175, F::Artist},
        {"カテゴリー", 80, F::Category},
        {"総時間", 50, F::SongLength},
        {"Tr", 34, F::TrackCount},
    },
    80);

// DiscID is at 12 here too but hidden, so the last visible column is the URL at 11.
const std::vector<SearchColumn> kTrackColumns = WithTail(
    {
        {"曲名", 275, F::SongTitle},
        {"アーティスト", 175, F::Artist},
        {"タイトル", 275, F::AlbumTitle},
        {"カテゴリー", 80, F::Category},
        {"TrNo.", 34, F::TrackNo},
        {"曲時間", 50, F::SongLength},
    },
    -1);

} // namespace

SearchLayoutKind LayoutKindOf(SearchMode mode) {
    switch (mode) {
    case SearchMode::SongCd: return SearchLayoutKind::SongCd;
    case SearchMode::ArtistSong: return SearchLayoutKind::Track;
    case SearchMode::ArtistCd:
    case SearchMode::TitleCd: break;
    }
    return SearchLayoutKind::Cd;
}

// Only points at one of the static lists, so copies of a layout share their columns and own
// nothing.
SearchLayout::SearchLayout(SearchLayoutKind kind)
    : m_kind(kind), m_columns(kind == SearchLayoutKind::Cd           ? &kCdColumns
                                  : kind == SearchLayoutKind::SongCd ? &kSongCdColumns
                                                                     : &kTrackColumns) {}

// The whole heading must match, so "Tr" does not find "TrNo."; an empty heading finds column 0.
int SearchLayout::Find(std::string_view h) const {
    for (std::size_t i = 0; i < m_columns->size(); ++i)
        if (h == (*m_columns)[i].heading)
            return int(i);
    return -1;
}

} // namespace dm
