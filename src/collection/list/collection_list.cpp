// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/list/collection_list.h"

#include "collection/list/list_sort.h"
#include "core/album_index.h"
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
    m_index = OpenAlbumIndex(folder, FolderUseOf(kind));
    const FolderIndex& index = *m_index;
    if (index.Size() == 0)
        return LoadResult::NoAlbums;
    bool anyRead = false;
    m_rows.reserve(index.Size());
    // Filtered on the entries' summaries: the headers themselves are only
    // touched when shown.
    for (std::size_t i = 0; i < index.Size(); ++i) {
        if (!index.Readable(i))
            continue;
        anyRead = true;
        const AlbumTag tag = AlbumTagOf(index.Tag(i));
        if (KindAccepts(kind, tag.dcdbEntry, tag.foreign))
            m_rows.push_back(uint32_t(i));
    }
    if (!anyRead) {
        m_index.reset();
        return LoadResult::Unreadable;
    }
    if (m_rows.empty()) {
        m_index.reset();
        return LoadResult::NoMatch;
    }
    m_rows.shrink_to_fit();
    m_kind = kind;
    for (std::size_t r = 0; r < m_rows.size(); ++r)
        m_unsent += IsMarked(r);
    // The filter touched every entry; the rows shown touch only their own.
    m_index->ReleasePages();
    return LoadResult::Loaded;
}

void CollectionList::Clear() {
    DropStaged();
    m_kind = kNoList;
    m_sortOrder = 0;
    m_unsent = 0;
    m_index.reset();
    m_rows.clear();
    m_rows.shrink_to_fit();
}

const AlbumRecord& CollectionList::Album(std::size_t row) const {
    // Rows are only made of readable entries.
    return *IndexedAlbum(*m_index, m_rows.at(row));
}

std::string CollectionList::Header(int column) const {
    return column >= 0 && column < kColumnCount ? Headers()[std::size_t(column)] : std::string();
}

int CollectionList::ColumnWidth(int column) {
    return column >= 0 && column < kColumnCount ? kColumns[std::size_t(column)].width : -1;
}

bool CollectionList::IsMarked(std::size_t row) const {
    return IsCollectionKind(m_kind) && row < m_rows.size() && AlbumTagOf(m_index->Tag(m_rows[row])).unsent;
}

namespace {

// The first block of a run of reads in sequence is small (a repaint reads
// a screenful); later ones grow eightfold up to the most. Each block is
// one pass over the index, however few rows it holds.
constexpr std::size_t kMinStaged = 64;

} // namespace

void CollectionList::SetReadBlock(std::size_t rows) {
    m_readBlock = rows;
    DropStaged();
}

const AlbumRecord* CollectionList::StagedAlbum(std::size_t row, bool& marked) const {
    // An index no bigger than a block may stay mapped whole: its rows are
    // read where they lie.
    if (m_readBlock == 0 || m_index->MappedBytes() <= m_readBlock * sizeof(AlbumRecord))
        return nullptr;
    Staged& s = m_staged;
    if (row != s.lastRow) {
        s.run = row == s.lastRow + 1 ? s.run + 1 : 0;
        s.lastRow = row;
    }
    if (row - s.first >= s.albums.size()) {
        if (s.run == 0)
            return nullptr;
        Stage(row, std::clamp(8 * s.run, std::min(kMinStaged, m_readBlock), m_readBlock));
    }
    marked = s.marked[row - s.first] != 0;
    return &s.albums[row - s.first];
}

void CollectionList::Stage(std::size_t first, std::size_t count) const {
    Staged& s = m_staged;
    count = std::min(count, m_rows.size() - first);
    // The rows' entries in ascending order, without sorting them: a bit
    // per entry of the index, and the slot each wanted entry goes to.
    const std::size_t entries = m_index->Size();
    s.wanted.resize((entries + 63) / 64);
    s.slotOf.resize(entries);
    for (std::size_t k = 0; k < count; ++k) {
        const uint32_t e = m_rows[first + k];
        s.wanted[e / 64] |= uint64_t(1) << (e % 64);
        s.slotOf[e] = uint32_t(k);
    }
    s.first = first;
    s.albums.resize(count);
    s.marked.resize(count);
    const bool collection = IsCollectionKind(m_kind);
    FolderIndex::Pass pass(*m_index);
    for (std::size_t w = 0; w < s.wanted.size(); ++w) {
        for (uint64_t bits = s.wanted[w]; bits != 0; bits &= bits - 1) {
            const std::size_t e = w * 64 + std::size_t(__builtin_ctzll(bits));
            const uint32_t slot = s.slotOf[e];
            pass.Step(e);
            // Rows are only made of readable entries.
            s.albums[slot] = *IndexedAlbum(*m_index, e);
            s.marked[slot] = collection && AlbumTagOf(m_index->Tag(e)).unsent;
        }
        s.wanted[w] = 0;
    }
}

void CollectionList::DropStaged() { m_staged = Staged(); }

std::string CollectionList::Cell(std::size_t row, int column) const {
    if (row >= m_rows.size())
        return {};
    bool marked = false;
    const AlbumRecord* staged = StagedAlbum(row, marked);
    if (!staged) {
        // Read where it lies. Writers read the rows in order, and after a
        // sort the records lie scattered over the index: fetching a record
        // a few rows ahead hides most of the wait for memory.
        constexpr std::size_t kAhead = 8;
        if (row + kAhead < m_rows.size()) {
            const char* next = m_index->Payload(m_rows[row + kAhead]).data();
            for (std::size_t b = 0; b < sizeof(AlbumRecord); b += 64)
                __builtin_prefetch(next + b);
        }
        marked = IsMarked(row);
    }
    const AlbumRecord& a = staged ? *staged : Album(row);
    switch (column) {
    case cMark: return marked ? "*" : "";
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
    DropStaged();
}

namespace {

// The index key behind a key column, by its header text.
bool IndexKeyOf(std::string_view header, uint32_t& key) {
    static const std::pair<std::string_view, uint32_t> keys[] = {
        {"タイトル", kKeyTitle},           {"Title読み", kKeyTitleReading}, {"アーティスト", kKeyArtist},
        {"Artist読み", kKeyArtistReading}, {"カテゴリー", kKeyCategory},
    };
    for (const auto& [h, k] : keys)
        if (h == header) {
            key = k;
            return true;
        }
    return false;
}

} // namespace

bool CollectionList::SortByKeys(int order) {
    const SortColumns cols = CollectionSortColumns(order, m_kind);
    uint32_t primary = 0, secondary = 0;
    if (!m_index || !IndexKeyOf(cols.primary, primary) || !IndexKeyOf(cols.secondary, secondary))
        return false;
    // The index ranks every key text: the sort compares numbers, never
    // folds a text. Rows equal in both keys keep their order, in either
    // direction, exactly as SortRows orders them.
    struct Item {
        uint64_t primary;
        uint64_t secondary;
        uint32_t row;
    };
    std::vector<Item> items(m_rows.size());
    for (std::size_t r = 0; r < m_rows.size(); ++r)
        items[r] = {m_index->Key(primary, m_rows[r]), m_index->Key(secondary, m_rows[r]), uint32_t(r)};
    const bool desc = cols.descending;
    std::sort(items.begin(), items.end(), [desc](const Item& a, const Item& b) {
        if (a.primary != b.primary)
            return desc ? a.primary > b.primary : a.primary < b.primary;
        if (a.secondary != b.secondary)
            return desc ? a.secondary > b.secondary : a.secondary < b.secondary;
        return a.row < b.row;
    });
    std::vector<uint32_t> rows(m_rows.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        rows[i] = m_rows[items[i].row];
    m_rows = std::move(rows);
    DropStaged();
    return true;
}

bool CollectionList::SortBy(int order) {
    if (!FindCollectionSortOrder(order) || order == m_sortOrder)
        return false;
    if (SortByKeys(order)) {
        m_sortOrder = order;
        return true;
    }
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
    DropStaged();
}

} // namespace dm
