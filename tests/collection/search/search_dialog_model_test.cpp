// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/search/search_dialog_model.h"
#include "core/sjis.h"

#include <gtest/gtest.h>

namespace {

using dm::SearchScope;

TEST(SearchDialogModel, HistoryKeptInTheScopeEmptiedOnAChange) {
    dm::SearchDialogModel m;
    EXPECT_TRUE(m.open(SearchScope::Western));
    m.remember("Beat");
    m.remember("love");
    m.remember("BEAT"); // known, letter case aside
    EXPECT_EQ(m.history(), (std::vector<std::string>{"love", "Beat"}));
    m.text = "love";
    m.fullName = true;
    EXPECT_FALSE(m.open(SearchScope::Western));
    EXPECT_EQ(m.history().size(), 2u);
    EXPECT_EQ(m.text, "love");
    EXPECT_TRUE(m.open(SearchScope::Japanese));
    EXPECT_TRUE(m.history().empty());
    EXPECT_TRUE(m.text.empty());
    // Mode and the other two check boxes belong to the dialog, not the scope.
    EXPECT_TRUE(m.fullName);
    EXPECT_TRUE(m.sort);
}

TEST(SearchDialogModel, CategoryChecksAndRestriction) {
    dm::SearchDialogModel m;
    m.open(SearchScope::Western);
    ASSERT_EQ(m.categories().size(), 10u);
    EXPECT_EQ(m.categoryPanelText(), "全てのｶﾃｺﾞﾘｰ");
    m.toggleCategory(0); // rock
    m.toggleCategory(2); // jazz
    EXPECT_TRUE(m.restrictCategories);
    EXPECT_EQ(m.request(3).categories, (std::vector<std::string>{"rock", "jazz"}));
    EXPECT_EQ(m.categoryPanelText(), "rock　jazz");
    // The restriction off: every category, checks kept for later.
    m.restrictCategories = false;
    EXPECT_TRUE(m.request(3).categories.empty());
    EXPECT_TRUE(m.checked(0));
    // Restriction on with nothing checked also means every category.
    m.restrictCategories = true;
    m.toggleCategory(0);
    m.toggleCategory(2);
    EXPECT_TRUE(m.request(3).categories.empty());
    EXPECT_EQ(m.categoryPanelText(), "全てのｶﾃｺﾞﾘｰ");
    // A new scope: its own list, nothing checked, no restriction.
    m.toggleCategory(1);
    m.open(SearchScope::DcdbLocal);
    EXPECT_EQ(m.categories().size(), 12u);
    EXPECT_FALSE(m.restrictCategories);
    EXPECT_FALSE(m.checked(1));
    m.toggleCategory(8);
    EXPECT_EQ(m.categoryPanelText(), "演歌");
}

TEST(SearchDialogModel, RequestCarriesModeTextAndOrder) {
    dm::SearchDialogModel m;
    m.open(SearchScope::Japanese);
    m.mode = dm::SearchMode::TitleCd;
    m.text = dm::Sjis(" 夏 ");
    EXPECT_EQ(m.request(7).order, 1);
    m.sort = false;
    const dm::SearchRequest r = m.request(7);
    EXPECT_EQ(r.order, 0);
    EXPECT_EQ(r.scope, SearchScope::Japanese);
    EXPECT_EQ(r.mode, dm::SearchMode::TitleCd);
    EXPECT_EQ(r.text, dm::Sjis(" 夏 "));
}

} // namespace
