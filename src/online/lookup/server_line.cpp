// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/lookup/server_line.h"

#include "core/sjis.h"
#include "core/text_rules.h"

namespace dm {

namespace {

// A refusal is one line of a few dozen characters; a longer one is cut.
constexpr std::size_t kMaxBytes = 120;

} // namespace

std::string ServerLineForMessage(std::string_view line) {
    std::string s;
    s.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        if (IsSjisLead(c) && i + 1 < line.size()) {
            s.push_back(line[i]);
            s.push_back(line[++i]);
        } else {
            s.push_back(c < 0x20 || c == 0x7F ? ' ' : char(c));
        }
    }
    return std::string(CutSjis(Trim(s), kMaxBytes));
}

} // namespace dm
