// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/search/category_filter.h"
#include "collection/search/search_term.h"
#include "core/sjis.h"

#include <gtest/gtest.h>

namespace {

using dm::Sjis;

struct TermCase {
    const char* term;
    bool fullName;
    const char* field;
    bool match;
};

void PrintTo(const TermCase& c, std::ostream* os) {
    *os << '"' << c.term << "\" in \"" << c.field << (c.fullName ? "\" (full)" : "\"");
}

class TermTable : public ::testing::TestWithParam<TermCase> {};

TEST_P(TermTable, Matches) {
    const TermCase& c = GetParam();
    const dm::SearchTerm term(Sjis(c.term), c.fullName);
    EXPECT_EQ(term.Matches(Sjis(c.field)), c.match) << c.term << " / " << c.field;
}

INSTANTIATE_TEST_SUITE_P(
    Search, TermTable,
    ::testing::Values(
        // Part match ignores ASCII case; no width folding.
        TermCase{"beat", false, "Heartbeat Club", true}, TermCase{"beat", false, "ＢＥＡＴ", false},
        TermCase{"ＢＥＡＴ", false, "ｂｅａｔ", false}, // full-width letters are not lowered
        TermCase{"BEAT", false, "heartBeat", true},
        // Whole-name match: trimmed field equal to the term in any letter case.
        TermCase{"beat", true, "  BEAT ", true}, TermCase{"beat", true, "Heartbeat Club", false},
        TermCase{" beat ", true, "Beat", true},
        // Stars only mean everything; a star among other text is literal.
        TermCase{"*", false, "", true}, TermCase{"***", true, "anything", true}, TermCase{"* *", false, "a b", false},
        TermCase{"a*", false, "a*b", true},
        // Character-aware: "a" is the trail byte of "ヂ" (0x83 0x61), never a match.
        TermCase{"a", false, "ヂ", false}, TermCase{"A", false, "ヂA", true}, TermCase{"ab", false, "ヂb", false},
        // The trail byte "\" of "ソ" (0x83 0x5C) does not start a match of "\".
        TermCase{"\\", false, "ソ", false}, TermCase{"ア", false, "ガアイ", true}, TermCase{"アイ", true, "アイ", true},
        TermCase{"ｱｲ", false, "アイ", false} // half-width kana differ from full-width
        ));

TEST(SearchTerm, BlankTextIsEmptyAndMatchesNothing) {
    const dm::SearchTerm term("  \t ", false);
    EXPECT_TRUE(term.empty());
    EXPECT_FALSE(term.Matches("x"));
}

TEST(SearchTerm, StarsBecomeOneStar) {
    const dm::SearchTerm term(" *** ", false);
    EXPECT_TRUE(term.MatchesAll());
    EXPECT_EQ(term.Trimmed(), "*");
}

TEST(SjisContains, MatchMustEndOnACharacterBoundary) {
    // A needle ending in a lone lead byte cannot match half a character.
    const std::string hay = Sjis("アイ");
    EXPECT_FALSE(dm::SjisContains(hay, hay.substr(0, 3)));
    EXPECT_TRUE(dm::SjisContains(hay, hay.substr(0, 4)));
}

TEST(CategoryFilter, WesternRestrictionToTwoNames) {
    const dm::CategoryFilter f(dm::SearchScope::Western, {"rock", "jazz"});
    EXPECT_FALSE(f.All());
    EXPECT_TRUE(f.Passes("rock"));
    EXPECT_TRUE(f.Passes("Jazz")); // ASCII letters lowered
    EXPECT_FALSE(f.Passes("blues"));
    EXPECT_FALSE(f.Passes("rock ")); // exact, not trimmed
}

TEST(CategoryFilter, UnknownOrEmptyCategoryNeverPasses) {
    for (const auto& checked : {std::vector<std::string>{}, std::vector<std::string>{"rock"}}) {
        const dm::CategoryFilter f(dm::SearchScope::Western, checked);
        EXPECT_FALSE(f.Passes(""));
        EXPECT_FALSE(f.Passes("pop"));
    }
    const dm::CategoryFilter all(dm::SearchScope::Western, {});
    EXPECT_TRUE(all.All());
    EXPECT_TRUE(all.Passes("misc"));
}

TEST(CategoryFilter, JapaneseScopeUsesTheJapaneseList) {
    const dm::CategoryFilter japanese(dm::SearchScope::Japanese, {});
    EXPECT_EQ(japanese.Names().size(), 12u);
    EXPECT_TRUE(japanese.Passes(Sjis("演歌")));
    EXPECT_FALSE(japanese.Passes("rock"));
    // A checked name of another scope's list cannot widen the filter.
    const dm::CategoryFilter f(dm::SearchScope::Japanese, {"rock", Sjis("ﾛｯｸ")});
    EXPECT_FALSE(f.Passes("rock"));
    EXPECT_TRUE(f.Passes(Sjis("ﾛｯｸ")));
    EXPECT_FALSE(f.Passes(Sjis("演歌")));
}

TEST(CategoryFilter, LocalDatabaseHoldsBothKinds) {
    // Unrestricted, every record of the store is a candidate: a store built
    // from a dump is mostly Western and files some under names of its own.
    const dm::CategoryFilter all(dm::SearchScope::DcdbLocal, {});
    EXPECT_EQ(all.Names().size(), 22u);
    for (const std::string& c :
         {Sjis("演歌"), std::string("rock"), std::string("Jazz"), std::string("data"), std::string("")})
        EXPECT_TRUE(all.Passes(c)) << c;
    // Ticked names of either kind narrow it.
    const dm::CategoryFilter some(dm::SearchScope::DcdbLocal, {"rock", Sjis("演歌")});
    EXPECT_FALSE(some.All());
    EXPECT_TRUE(some.Passes("rock"));
    EXPECT_TRUE(some.Passes(Sjis("演歌")));
    EXPECT_FALSE(some.Passes("jazz"));
    EXPECT_FALSE(some.Passes(Sjis("ﾛｯｸ")));
}

} // namespace
