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

void SortRows(ListTable& table, int primaryColumn, int secondaryColumn, bool descending) {
    const std::size_t n = table.RowCount();
    if (n < 2)
        return;
    struct Row {
        uint64_t head; // of the primary key
        uint64_t head2; // of the secondary key
        KeySpan primary;
        KeySpan secondary;
        uint32_t row;
    };
    // All keys in one buffer: no allocation per row, and the sort reads
    // compact memory.
    std::string keys;
    std::vector<Row> rows(n);
    // A text the previous row showed from the same memory (the album of
    // consecutive song rows) has the same key: it is folded once.
    struct Last {
        const char* data = nullptr;
        std::size_t size = 0;
        KeySpan key{0, 0};
    };
    const auto keyOf = [&](std::size_t r, int column, Last& last) {
        if (column < 0)
            return KeySpan{0, 0};
        const std::optional<std::string_view> view = table.CellView(r, column);
        if (!view)
            return AppendSortKey(keys, table.Cell(r, column));
        if (view->data() == last.data && view->size() == last.size && last.data != nullptr)
            return last.key;
        last = {view->data(), view->size(), AppendSortKey(keys, *view)};
        return last.key;
    };
    Last lastPrimary, lastSecondary;
    for (std::size_t r = 0; r < n; ++r) {
        Row& row = rows[r];
        row.row = uint32_t(r);
        row.primary = keyOf(r, primaryColumn, lastPrimary);
        row.secondary = keyOf(r, secondaryColumn, lastSecondary);
    }
    for (Row& row : rows) {
        row.head = ByteOrderHead(std::string_view(keys).substr(row.primary.offset, row.primary.size));
        row.head2 = ByteOrderHead(std::string_view(keys).substr(row.secondary.offset, row.secondary.size));
    }
    // Rows equal in both keys keep their order: the row number decides
    // last, in either direction.
    std::sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
        const Row& x = descending ? b : a;
        const Row& y = descending ? a : b;
        int c = x.head < y.head ? -1 : x.head > y.head ? 1 : CompareKeys(keys, x.primary, y.primary);
        if (c == 0)
            c = x.head2 < y.head2 ? -1 : x.head2 > y.head2 ? 1 : CompareKeys(keys, x.secondary, y.secondary);
        return c != 0 ? c < 0 : a.row < b.row;
    });
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i)
        order[i] = rows[i].row;
    table.Reorder(order);
}

} // namespace dm
