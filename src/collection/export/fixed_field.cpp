// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/export/fixed_field.h"

namespace dm {

namespace {

// Remarks read from a CD database record may hold line breaks; in a field
// of a one-line row they are blanks (no Shift-JIS trail byte is one of them).
void BlankLineBreaks(std::string& out, std::size_t from) {
    for (std::size_t i = from; i < out.size(); ++i)
        if (out[i] == '\n' || out[i] == '\r' || out[i] == '\t')
            out[i] = ' ';
}

} // namespace

void AppendFixedField(std::string& out, std::string_view cell, std::size_t width) {
    const std::size_t from = out.size();
    if (cell.size() >= width) {
        out.append(cell.substr(0, width));
        BlankLineBreaks(out, from);
        return;
    }
    const std::size_t pad = width - cell.size();
    out.append(cell);
    BlankLineBreaks(out, from);
    out.append(pad < kFieldBlanks ? pad : kFieldBlanks, ' ');
}

} // namespace dm
