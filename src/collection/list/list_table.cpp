// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/list/list_table.h"

#include "core/sjis.h"

namespace dm {

// Finds a column by header text, converting UTF-8 to Shift-JIS first so that both forms share one
// exact byte comparison; the leftmost match wins.
int ListTable::FindColumn(std::string_view utf8Header) const { return FindColumnSjis(Sjis(utf8Header)); }

int ListTable::FindColumnSjis(std::string_view sjisHeader) const {
    if (sjisHeader.empty())
        return -1;
    const int n = ColumnCount();
    for (int c = 1; c < n; ++c) {
        if (Header(c) == sjisHeader)
            return c;
    }
    return -1;
}

} // namespace dm
