// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/export/fixed_field.h"

namespace dm {

void AppendFixedField(std::string& out, std::string_view cell, std::size_t width) {
    if (cell.size() >= width) {
        out.append(cell.substr(0, width));
        return;
    }
    const std::size_t pad = width - cell.size();
    out.append(cell);
    out.append(pad < kFieldBlanks ? pad : kFieldBlanks, ' ');
}

} // namespace dm
