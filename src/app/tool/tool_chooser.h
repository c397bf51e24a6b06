// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lookup commands' answer to "several matches": the row given with
// --choose (1-based); without it, or with a number outside the list, it
// cancels and keeps the rows to list them.
#include "online/format/match_chooser.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace dmtool {

class ToolChooser final : public dm::MatchChooser {
public:
    explicit ToolChooser(std::optional<int64_t> choice) : m_choice(choice) {}
    std::optional<std::size_t> Choose(const std::vector<dm::QueryMatch>& rows) override {
        if (m_choice && *m_choice >= 1 && std::size_t(*m_choice) <= rows.size())
            return std::size_t(*m_choice - 1);
        shown = rows;
        return std::nullopt;
    }
    std::vector<dm::QueryMatch> shown;

private:
    std::optional<int64_t> m_choice;
};

} // namespace dmtool
