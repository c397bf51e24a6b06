// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/search/search_term.h"

#include "core/sjis.h"
#include "core/text_rules.h"

#include <cstring>

namespace dm {

// Prepares the typed text once, so each field then costs one trim, one lowering and one
// comparison. m_trimmed has to stay declared ahead of m_empty and m_all, which are computed from
// it. Partial matches go through SjisContains, which moves by whole characters.
SearchTerm::SearchTerm(std::string_view text, bool fullName)
    : m_trimmed(Trim(text)), m_fullName(fullName), m_empty(m_trimmed.empty()),
      m_all(!m_empty && m_trimmed.find_first_not_of('*') == std::string::npos) {
    if (m_all)
        m_trimmed = "*";
    m_lowered = AsciiLower(m_trimmed);
}

bool SearchTerm::Matches(std::string_view field) const {
    if (m_all)
        return true;
    if (m_empty)
        return false;
    const std::string_view f = Trim(field);
    // ASCII lowering keeps the length, so a shorter field cannot match.
    if (f.size() < m_lowered.size())
        return false;
    const std::string lowered = AsciiLower(f);
    return m_fullName ? lowered == m_lowered : SjisContains(lowered, m_lowered);
}

bool SjisContains(std::string_view hay, std::string_view needle) {
    if (needle.empty())
        return true;
    const std::size_t n = needle.size();
    for (std::size_t i = 0; i + n <= hay.size();) {
        if (hay[i] == needle[0] && std::memcmp(hay.data() + i, needle.data(), n) == 0) {
            // The match must also end on a boundary: walk its characters.
            std::size_t j = i;
            // A needle ending in a lead byte overshoots to i + n + 1 and is refused.
            while (j < i + n)
                j += IsSjisLead(static_cast<unsigned char>(hay[j])) ? 2 : 1;
            if (j == i + n)
                return true;
        }
        // Stepping by characters keeps a search for "a" (0x61) off the second byte of 0x83 0x61.
        i += IsSjisLead(static_cast<unsigned char>(hay[i])) ? 2 : 1;
    }
    return false;
}

} // namespace dm
