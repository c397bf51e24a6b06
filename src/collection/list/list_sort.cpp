#include "collection/list/list_sort.h"

#include "core/text_rules.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace dm {

std::string SortKey(std::string_view cell) {
    const std::string folded = FoldForSort(cell);
    // Letters are lowered character by character: the trail byte of a
    // double-byte character may lie in 'A'..'Z' and is not a letter.
    return AsciiLower(Trim(folded));
}

void SortRows(ListTable& table, int primaryColumn, int secondaryColumn, bool descending) {
    const std::size_t n = table.rowCount();
    if (n < 2)
        return;
    struct Keys {
        std::string primary;
        std::string secondary;
    };
    std::vector<Keys> keys(n);
    for (std::size_t r = 0; r < n; ++r) {
        if (primaryColumn >= 0)
            keys[r].primary = SortKey(table.cell(r, primaryColumn));
        if (secondaryColumn >= 0)
            keys[r].secondary = SortKey(table.cell(r, secondaryColumn));
    }
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    // std::string compares through char_traits<char>, i.e. memcmp: unsigned.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const Keys& x = keys[descending ? b : a];
        const Keys& y = keys[descending ? a : b];
        const int c = x.primary.compare(y.primary);
        return c != 0 ? c < 0 : x.secondary < y.secondary;
    });
    table.reorder(order);
}

} // namespace dm
