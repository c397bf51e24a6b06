// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/list/collection_list.h"

#include "collection/list/list_sort.h"
#include "core/collection_store.h"
#include "core/disc_id.h"
#include "core/sjis.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace dm {

namespace {

enum Col {
    cMark,
    cTitle,
    cArtist,
    cCategory,
    cTracks,
    cTotal,
    cLocation,
    cRelease,
    cLabel,
    cRemarks,
    cUrl,
    cDiscId,
    cFileName,
    cForeign,
    cSending,
    cTitleReading,
    cArtistReading,
};

struct ColumnDef {
    const char* header; // UTF-8
    int width;
};

constexpr std::array<ColumnDef, CollectionList::kColumnCount> kColumns = {{
    {"", 16},
    {"タイトル", 275},
    {"アーティスト", 175},
    {"カテゴリー", 80},
    {"Tr", 34},
    {"総時間", 50},
    {"ありか", 98},
    {"リリース", 68},
    {"発売元", 100},
    {"備考", 300},
    {"ホームページＵＲＬ", 185},
    {"DiscID", 80},
    {"FileName", 100},
    {"Foreign", -1},
    {"Sending", -1},
    {"Title読み", -1},
    {"Artist読み", -1},
}};

const std::array<std::string, CollectionList::kColumnCount>& Headers() {
    static const auto headers = [] {
        std::array<std::string, CollectionList::kColumnCount> h;
        for (std::size_t i = 0; i < h.size(); ++i)
            h[i] = Sjis(kColumns[i].header);
        return h;
    }();
    return headers;
}

// The decimal digits of `v`, at least `minDigits` of them, as printf's
// "%.*lld" writes them, without its cost: a list text of 100,000 rows
// formats 200,000 numbers.
void AppendNumber(std::string& out, long long v, int minDigits) {
    if (v < 0) {
        char buf[32];
        const int n = std::snprintf(buf, sizeof buf, "%.*lld", minDigits, v);
        out.append(buf, std::size_t(n));
        return;
    }
    char digits[24];
    int n = 0;
    do {
        digits[n++] = char('0' + v % 10);
        v /= 10;
    } while (v != 0);
    while (n < minDigits)
        digits[n++] = '0';
    while (n > 0)
        out += digits[--n];
}

std::string Number(long long v, int minDigits = 1) {
    std::string out;
    AppendNumber(out, v, minDigits);
    return out;
}

// Minutes and seconds of the milliseconds rounded to whole seconds, half
// to even; minutes may pass 99. A negative length (damaged file) shows 0.
std::string TotalText(int32_t ms) {
    int64_t s = ms > 0 ? ms / 1000 : 0;
    const int rest = ms > 0 ? ms % 1000 : 0;
    if (rest > 500 || (rest == 500 && s % 2 == 1))
        ++s;
    std::string out;
    AppendNumber(out, s / 60, 2);
    out += ':';
    AppendNumber(out, s % 60, 2);
    return out;
}

} // namespace

CollectionList::LoadResult CollectionList::Load(const std::string& folder, int kind) {
    Clear();
    // Counting first would list the folder twice; only an empty read needs
    // to know whether there were files at all.
    m_albums = ReadAllHeaders(folder);
    if (m_albums.empty())
        return CountAlbums(folder) == 0 ? LoadResult::NoAlbums : LoadResult::Unreadable;
    // Filtered in place: a second array of 100,000 records would double
    // the peak memory of a load.
    std::erase_if(m_albums, [kind](const AlbumRecord& a) { return !KindAccepts(kind, a); });
    if (m_albums.empty())
        return LoadResult::NoMatch;
    m_kind = kind;
    m_rows.resize(m_albums.size());
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        m_rows[i] = uint32_t(i);
    for (std::size_t r = 0; r < m_rows.size(); ++r)
        m_unsent += IsMarked(r);
    return LoadResult::Loaded;
}

void CollectionList::Clear() {
    m_kind = kNoList;
    m_sortOrder = 0;
    m_unsent = 0;
    m_albums.clear();
    m_albums.shrink_to_fit();
    m_rows.clear();
    m_rows.shrink_to_fit();
}

std::string CollectionList::Header(int column) const {
    return column >= 0 && column < kColumnCount ? Headers()[std::size_t(column)] : std::string();
}

int CollectionList::ColumnWidth(int column) {
    return column >= 0 && column < kColumnCount ? kColumns[std::size_t(column)].width : -1;
}

bool CollectionList::IsMarked(std::size_t row) const {
    return IsCollectionKind(m_kind) && Album(row).Sending == ssUnsent;
}

std::string CollectionList::Cell(std::size_t row, int column) const {
    if (row >= m_rows.size())
        return {};
    // Writers and sorts read the rows in order, and after a sort the
    // records lie scattered over some 40 MB: fetching a record a few rows
    // ahead hides most of the wait for memory.
    constexpr std::size_t kAhead = 8;
    if (row + kAhead < m_rows.size()) {
        const char* next = reinterpret_cast<const char*>(&m_albums[m_rows[row + kAhead]]);
        for (std::size_t b = 0; b < sizeof(AlbumRecord); b += 64)
            __builtin_prefetch(next + b);
    }
    const AlbumRecord& a = Album(row);
    switch (column) {
    case cMark: return IsMarked(row) ? "*" : "";
    case cTitle: return a.Title.Str();
    case cArtist: return a.Artist.Str();
    case cCategory: return a.Category.Str();
    case cTracks: return Number(a.TrackCount, 2);
    case cTotal: return TotalText(a.TotalLength);
    case cLocation: return a.Location.Str();
    case cRelease: return a.ReleaseYear.Str();
    case cLabel: return a.Label.Str();
    case cRemarks: return a.Remarks.Str();
    case cUrl: return a.Url.Str();
    case cDiscId: return DiscIdText(a.DiscID);
    case cFileName: return a.FileName.Str(); // the key of the album's files: as on disk
    case cForeign: return Number(a.Foreign);
    case cSending: return Number(int32_t(a.Sending));
    case cTitleReading: return a.TitleReading.Str();
    case cArtistReading: return a.ArtistReading.Str();
    default: return {};
    }
}

void CollectionList::Reorder(const std::vector<std::size_t>& order) {
    std::vector<uint32_t> rows(order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        rows[i] = m_rows.at(order[i]);
    m_rows = std::move(rows);
}

bool CollectionList::SortBy(int order) {
    if (!FindCollectionSortOrder(order) || order == m_sortOrder)
        return false;
    const SortColumns keys = CollectionSortColumns(order, m_kind);
    SortRows(*this, FindColumn(keys.primary), FindColumn(keys.secondary), keys.descending);
    m_sortOrder = order;
    return true;
}

void CollectionList::RemoveRow(std::size_t row) {
    if (row >= m_rows.size())
        return;
    m_unsent -= IsMarked(row);
    m_rows.erase(m_rows.begin() + std::ptrdiff_t(row));
}

} // namespace dm
