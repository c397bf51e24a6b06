// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/list/list_sort.h"

#include "core/text_rules.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace dm {

namespace {

// Appends the sort key of `cell` to `keys`; returns where it lies there.
struct KeySpan {
    uint32_t offset;
    uint32_t size;
};

KeySpan AppendSortKey(std::string& keys, std::string_view cell) {
    const std::size_t start = keys.size();
    AppendFoldForSort(keys, cell);
    const std::string_view trimmed = Trim(std::string_view(keys).substr(start));
    const std::size_t begin = std::size_t(trimmed.data() - keys.data());
    // Letters are lowered character by character: the trail byte of a
    // double-byte character may lie in 'A'..'Z' and is not a letter.
    AsciiLowerInPlace(keys.data() + begin, trimmed.size());
    return {uint32_t(begin), uint32_t(trimmed.size())};
}

int CompareKeys(const std::string& keys, KeySpan a, KeySpan b) {
    if (a.offset == b.offset && a.size == b.size)
        return 0; // one key shared by both rows
    const int c = std::memcmp(keys.data() + a.offset, keys.data() + b.offset, std::min(a.size, b.size));
    return c != 0 ? c : (a.size < b.size ? -1 : a.size > b.size ? 1 : 0);
}

} // namespace

std::string SortKey(std::string_view cell) { return SortKeyOf(cell); }

namespace {

// The distinct keys of one column and, for each row, which of them it has.
struct ColumnKeys {
    std::vector<KeySpan> spans;
    std::vector<uint32_t> ofRow;
};

// Ranks of the distinct keys in text order: equal keys share a rank, and
// comparing ranks as integers orders rows as comparing their keys would.
// Returns the number of ranks; `ranks` is indexed by distinct key.
uint32_t RankKeys(const std::string& keys, const std::vector<KeySpan>& spans, bool descending,
                  std::vector<uint32_t>& ranks) {
    const std::size_t u = spans.size();
    std::vector<uint64_t> heads(u);
    for (std::size_t i = 0; i < u; ++i)
        heads[i] = ByteOrderHead(std::string_view(keys).substr(spans[i].offset, spans[i].size));
    std::vector<uint32_t> byKey(u);
    for (std::size_t i = 0; i < u; ++i)
        byKey[i] = uint32_t(i);
    std::sort(byKey.begin(), byKey.end(), [&](uint32_t a, uint32_t b) {
        if (heads[a] != heads[b])
            return heads[a] < heads[b];
        return CompareKeys(keys, spans[a], spans[b]) < 0;
    });
    ranks.assign(u, 0);
    uint32_t rank = 0;
    for (std::size_t i = 0; i < u; ++i) {
        if (i > 0 &&
            (heads[byKey[i]] != heads[byKey[i - 1]] || CompareKeys(keys, spans[byKey[i]], spans[byKey[i - 1]]) != 0))
            ++rank;
        ranks[byKey[i]] = rank;
    }
    const uint32_t count = u == 0 ? 0 : rank + 1;
    if (descending)
        for (uint32_t& r : ranks)
            r = count - 1 - r;
    return count;
}

// Stable counting sort of `order` by each row's rank.
void CountingSortByRank(std::vector<uint32_t>& order, const std::vector<uint32_t>& rankOfRow, uint32_t rankCount) {
    std::vector<uint32_t> start(std::size_t(rankCount) + 1, 0);
    for (uint32_t r : order)
        ++start[rankOfRow[r] + 1];
    for (std::size_t i = 1; i < start.size(); ++i)
        start[i] += start[i - 1];
    std::vector<uint32_t> sorted(order.size());
    for (uint32_t r : order)
        sorted[start[rankOfRow[r]]++] = r;
    order = std::move(sorted);
}

} // namespace

void SortRows(ListTable& table, int primaryColumn, int secondaryColumn, bool descending) {
    const std::size_t n = table.RowCount();
    if (n < 2)
        return;
    // All keys in one buffer: no allocation per row, and the sort reads
    // compact memory.
    std::string keys;
    // A text the previous row showed from the same memory (the album of
    // consecutive song rows) has the same key: it is folded once.
    struct Last {
        const char* data = nullptr;
        std::size_t size = 0;
        uint32_t key = 0;
    };
    const auto keyOf = [&](std::size_t r, int column, Last& last, ColumnKeys& out) {
        const std::optional<std::string_view> view = table.CellView(r, column);
        if (!view) {
            out.spans.push_back(AppendSortKey(keys, table.Cell(r, column)));
            return uint32_t(out.spans.size() - 1);
        }
        if (view->data() == last.data && view->size() == last.size && last.data != nullptr)
            return last.key;
        out.spans.push_back(AppendSortKey(keys, *view));
        last = {view->data(), view->size(), uint32_t(out.spans.size() - 1)};
        return last.key;
    };
    // Each column's keys become integer ranks; the rows are then ordered by
    // the ranks alone, with no text compared per row.
    ColumnKeys primary, secondary;
    Last lastPrimary, lastSecondary;
    for (ColumnKeys* c : {&primary, &secondary})
        c->ofRow.resize(n);
    for (std::size_t r = 0; r < n; ++r) {
        primary.ofRow[r] = primaryColumn < 0 ? 0 : keyOf(r, primaryColumn, lastPrimary, primary);
        secondary.ofRow[r] = secondaryColumn < 0 ? 0 : keyOf(r, secondaryColumn, lastSecondary, secondary);
    }
    std::vector<uint32_t> order(n);
    for (std::size_t i = 0; i < n; ++i)
        order[i] = uint32_t(i);
    // Least significant key first: each pass is stable, so rows equal in
    // both keys keep their order, in either direction.
    std::vector<uint32_t> ranks;
    for (ColumnKeys* c : {&secondary, &primary}) {
        if (c->spans.empty())
            continue; // a column of -1: every key empty
        const uint32_t count = RankKeys(keys, c->spans, descending, ranks);
        for (uint32_t& k : c->ofRow)
            k = ranks[k];
        CountingSortByRank(order, c->ofRow, count);
    }
    std::vector<std::size_t> rowOrder(order.begin(), order.end());
    table.Reorder(rowOrder);
}

} // namespace dm
