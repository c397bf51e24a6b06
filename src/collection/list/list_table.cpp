// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/list/list_table.h"

#include "core/sjis.h"

namespace dm {

int ListTable::findColumn(std::string_view utf8Header) const { return findColumnSjis(Sjis(utf8Header)); }

int ListTable::findColumnSjis(std::string_view sjisHeader) const {
    if (sjisHeader.empty())
        return -1;
    const int n = columnCount();
    for (int c = 1; c < n; ++c) {
        if (header(c) == sjisHeader)
            return c;
    }
    return -1;
}

} // namespace dm
