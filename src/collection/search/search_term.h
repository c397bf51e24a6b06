// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The compared text of a search: trimmed, ASCII letters lowered, "*" (any
// run of stars) matching everything. No width folding: full-width and
// half-width forms of a letter stay different.
#include <string>
#include <string_view>

namespace dm {

class SearchTerm {
public:
    // `text` is Shift-JIS as typed.
    SearchTerm(std::string_view text, bool fullName);

    // The typed text was blank.
    bool empty() const { return m_empty; }
    // The text was "*", "***", ...
    bool MatchesAll() const { return m_all; }
    // Trimmed, as typed (for panels and captions).
    const std::string& Trimmed() const { return m_trimmed; }

    // `field` is a stored Shift-JIS field; it is trimmed and lowered here.
    bool Matches(std::string_view field) const;

private:
    std::string m_trimmed;
    std::string m_lowered;
    bool m_fullName;
    bool m_empty;
    bool m_all;
};

// `needle` occurs in `hay` starting and ending on character boundaries of
// `hay` (Shift-JIS), so a trail byte never starts a match.
bool SjisContains(std::string_view hay, std::string_view needle);

} // namespace dm
