// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/search/search_dialog_model.h"

#include "collection/search/search_texts.h"
#include "core/sjis.h"
#include "core/text_rules.h"

#include <algorithm>

namespace dm {

// Keeps the dialog's choices between searches and turns them into a SearchRequest. Open loads the
// scope's categories with one check flag per row, ToggleCategory flips a flag, and the request and
// the panel text both read the flags through CheckedNames, so they agree on the restriction.
SearchDialogModel::SearchDialogModel() = default;

bool SearchDialogModel::Open(SearchScope scope) {
    // The stored scope starts at 0, which no SearchScope has, so the first Open always goes on to
    // load the lists.
    if (int(scope) == m_scope)
        return false;
    m_scope = int(scope);
    m_categories = ScopeCategories(scope);
    m_checked.assign(m_categories.size(), false);
    restrictCategories = false;
    m_history.clear();
    text.clear();
    return true;
}

void SearchDialogModel::ToggleCategory(std::size_t row) {
    if (row >= m_checked.size())
        return;
    m_checked[row] = !m_checked[row];
    // Unchecking the last row leaves the restriction on; CheckedNames is then empty, which again
    // means all categories.
    if (m_checked[row])
        restrictCategories = true;
}

void SearchDialogModel::Remember(const std::string& typed) {
    const std::string key = AsciiLower(typed);
    // A known text keeps its place and first spelling: "abba" after "ABBA" changes nothing.
    const bool known =
        std::any_of(m_history.begin(), m_history.end(), [&](const std::string& h) { return AsciiLower(h) == key; });
    if (!known)
        m_history.insert(m_history.begin(), typed);
}

std::vector<std::string> SearchDialogModel::CheckedNames() const {
    std::vector<std::string> names;
    if (restrictCategories)
        for (std::size_t i = 0; i < m_categories.size(); ++i)
            if (m_checked[i])
                names.push_back(m_categories[i]);
    return names;
}

SearchRequest SearchDialogModel::Request(int savedOrder) const {
    SearchRequest r;
    r.scope = Scope();
    r.mode = mode;
    r.text = text;
    r.fullName = fullName;
    r.categories = CheckedNames();
    r.order = SearchOrderToApply(mode, sort, savedOrder);
    return r;
}

std::string SearchDialogModel::CategoryPanelText() const {
    std::vector<std::string> names = CheckedNames();
    if (names.empty())
        return std::string(kAllCategoriesText);
    for (std::string& n : names)
        n = SjisToUtf8(n);
    return JoinCategoryNames(names);
}

} // namespace dm
