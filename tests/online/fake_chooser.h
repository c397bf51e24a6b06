// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A chooser that answers with a fixed row (or cancels) and remembers the
// rows it was shown.
#include "online/format/match_chooser.h"

namespace dmtest {

class FakeChooser : public dm::MatchChooser {
public:
    explicit FakeChooser(std::optional<std::size_t> answer) : m_answer(answer) {}
    std::optional<std::size_t> Choose(const std::vector<dm::QueryMatch>& rows) override {
        ++calls;
        shown = rows;
        return m_answer;
    }
    int calls = 0;
    std::vector<dm::QueryMatch> shown;

private:
    std::optional<std::size_t> m_answer;
};

} // namespace dmtest
