// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The state of the search dialog apart from its widgets: the mode, the
// three check boxes, the category checks and the history of search texts.
// The dialog lives on after its first use, so all of this is kept while
// the scope stays the same; a change of scope starts the categories, the
// restriction, the history and the text afresh.
#include "collection/search/search_request.h"

#include <string>
#include <vector>

namespace dm {

class SearchDialogModel {
public:
    SearchDialogModel();

    // Opens the dialog on `scope`. Returns true when the scope changed and
    // the categories, the restriction, the history and the text were reset.
    bool Open(SearchScope scope);
    // 0 before the first open.
    int ScopeTag() const { return m_scope; }
    SearchScope Scope() const { return SearchScope(m_scope); }

    SearchMode mode = SearchMode::ArtistCd;
    bool restrictCategories = false; // ChkCategory
    bool fullName = false; // ChkFullName
    bool sort = true; // ChkSort
    std::string text; // CboFind's text, Shift-JIS

    // The scope's category names (Shift-JIS) and their checks.
    const std::vector<std::string>& Categories() const { return m_categories; }
    bool Checked(std::size_t row) const { return row < m_checked.size() && m_checked[row]; }
    // Flips a row; checking one also turns the restriction on.
    void ToggleCategory(std::size_t row);

    // Newest first, Shift-JIS, as typed.
    const std::vector<std::string>& History() const { return m_history; }
    // Puts `typed` at the top unless the history has it already (letter
    // case ignored).
    void Remember(const std::string& typed);

    // The request of a search with the current state; `savedOrder` is the
    // `Find` setting. The categories are the checked ones when the
    // restriction is on and at least one is checked; none means all.
    SearchRequest Request(int savedOrder) const;
    // PnlCategory (UTF-8): the checked names joined by "　", or
    // "全てのｶﾃｺﾞﾘｰ".
    std::string CategoryPanelText() const;

private:
    std::vector<std::string> CheckedNames() const;

    int m_scope = 0;
    std::vector<std::string> m_categories;
    std::vector<bool> m_checked;
    std::vector<std::string> m_history;
};

} // namespace dm
