// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/link/nmcli_terse.h"

namespace dm {

// Turns nmcli's terse text into records of unescaped fields. ParseTerseOutput cuts the output into
// lines and hands the non-empty ones to SplitTerseLine, which undoes the escapes while it splits,
// so an escaped colon never ends a field.
std::vector<std::string> SplitTerseLine(std::string_view line) {
    std::vector<std::string> fields(1);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // A backslash at the very end escapes nothing and is kept. The line a\:b:c gives "a:b" and
        // "c".
        if (c == '\\' && i + 1 < line.size()) {
            fields.back() += line[++i];
        } else if (c == ':') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

std::vector<std::vector<std::string>> ParseTerseOutput(std::string_view output) {
    std::vector<std::vector<std::string>> records;
    std::size_t start = 0;
    while (start < output.size()) {
        std::size_t end = output.find('\n', start);
        if (end == std::string_view::npos)
            end = output.size();
        std::string_view line = output.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!line.empty())
            records.push_back(SplitTerseLine(line));
        // For a last line without a newline this passes the size and ends the loop.
        start = end + 1;
    }
    return records;
}

} // namespace dm
