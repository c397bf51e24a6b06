// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/search/search_dialog_model.h"
#include "core/sjis.h"

#include <gtest/gtest.h>

namespace {

using dm::SearchScope;

TEST(SearchDialogModel, HistoryKeptInTheScopeEmptiedOnAChange) {
    dm::SearchDialogModel m;
    EXPECT_TRUE(m.Open(SearchScope::Western));
    m.Remember("Beat");
    m.Remember("love");
    m.Remember("BEAT"); // known, letter case aside
    EXPECT_EQ(m.History(), (std::vector<std::string>{"love", "Beat"}));
    m.text = "love";
    m.fullName = true;
    EXPECT_FALSE(m.Open(SearchScope::Western));
    EXPECT_EQ(m.History().size(), 2u);
    EXPECT_EQ(m.text, "love");
    EXPECT_TRUE(m.Open(SearchScope::Japanese));
    EXPECT_TRUE(m.History().empty());
    EXPECT_TRUE(m.text.empty());
    // Mode and the other two check boxes belong to the dialog, not the scope.
    EXPECT_TRUE(m.fullName);
    EXPECT_TRUE(m.sort);
}

TEST(SearchDialogModel, CategoryChecksAndRestriction) {
    dm::SearchDialogModel m;
    m.Open(SearchScope::Western);
    ASSERT_EQ(m.Categories().size(), 10u);
    EXPECT_EQ(m.CategoryPanelText(), "全てのｶﾃｺﾞﾘｰ");
    m.ToggleCategory(0); // rock
    m.ToggleCategory(2); // jazz
    EXPECT_TRUE(m.restrictCategories);
    EXPECT_EQ(m.Request(3).categories, (std::vector<std::string>{"rock", "jazz"}));
    EXPECT_EQ(m.CategoryPanelText(), "rock　jazz");
    // The restriction off: every category, checks kept for later.
    m.restrictCategories = false;
    EXPECT_TRUE(m.Request(3).categories.empty());
    EXPECT_TRUE(m.Checked(0));
    // Restriction on with nothing checked also means every category.
    m.restrictCategories = true;
    m.ToggleCategory(0);
    m.ToggleCategory(2);
    EXPECT_TRUE(m.Request(3).categories.empty());
    EXPECT_EQ(m.CategoryPanelText(), "全てのｶﾃｺﾞﾘｰ");
    // A new scope: its own list, nothing checked, no restriction.
    m.ToggleCategory(1);
    m.Open(SearchScope::DcdbLocal);
    EXPECT_EQ(m.Categories().size(), 22u); // Japanese then Western
    EXPECT_FALSE(m.restrictCategories);
    EXPECT_FALSE(m.Checked(1));
    m.ToggleCategory(8);
    EXPECT_EQ(m.CategoryPanelText(), "演歌");
}

TEST(SearchDialogModel, RequestCarriesModeTextAndOrder) {
    dm::SearchDialogModel m;
    m.Open(SearchScope::Japanese);
    m.mode = dm::SearchMode::TitleCd;
    m.text = dm::Sjis(" 夏 ");
    EXPECT_EQ(m.Request(7).order, 1);
    m.sort = false;
    const dm::SearchRequest r = m.Request(7);
    EXPECT_EQ(r.order, 0);
    EXPECT_EQ(r.scope, SearchScope::Japanese);
    EXPECT_EQ(r.mode, dm::SearchMode::TitleCd);
    EXPECT_EQ(r.text, dm::Sjis(" 夏 "));
}

} // namespace
