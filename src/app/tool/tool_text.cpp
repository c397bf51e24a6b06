// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tool/tool_text.h"

#include "core/sjis.h"

#include <cstdio>

namespace dmtool {

std::string Shown(std::string_view sjis) {
    const std::string utf8 = dm::SjisToUtf8(sjis);
    std::string out;
    for (const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20 || c == 0x7F) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02X", c);
                out += hex;
            } else {
                out += ch;
            }
        }
    }
    return out;
}

} // namespace dmtool
