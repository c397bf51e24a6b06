// SPDX-License-Identifier: GPL-3.0-or-later
// The label window's lists: limits, the remembered row, drags, totals.
#include "core/sjis.h"
#include "printing/label_lists.h"

#include <gtest/gtest.h>

using namespace dm;

namespace {

// Builds short track lists and checks how LabelLists inserts, deletes, pastes, moves and adds up
// rows. A cassette side takes 24 rows and an MD list 18, except for rows that arrive through
// OpenWith. One deleted row is remembered for both sides together, and opening, clearing or moving
// to the other side drops it. Most calls return a place or a success value, which the tests check
// along with the titles in order.
TrackRow Row(const std::string& title, const std::string& length = Sjis("01：00")) { return {title, "01", length, ""}; }

std::vector<TrackRow> Many(int n, const std::string& prefix) {
    std::vector<TrackRow> v;
    for (int i = 0; i < n; ++i)
        v.push_back(Row(prefix + std::to_string(i)));
    return v;
}

// Joins the titles with a comma after each, so one string comparison covers both content and
// order; an empty list gives an empty string.
std::string Titles(const LabelLists& l, LabelList which) {
    std::string s;
    for (const auto& r : l.Rows(which))
        s += r.title + ",";
    return s;
}

constexpr auto A = LabelList::SideA;
constexpr auto B = LabelList::SideB;
constexpr auto M = LabelList::Md;

} // namespace

TEST(LabelLists, RowsArrivingAtOpeningAreNotLimitedButEveryOtherWayIs) {
    LabelLists l(LabelKind::Cassette);
    l.OpenWith(A, Many(30, "a"));
    EXPECT_EQ(l.Count(A), 30);
    // The return value is the number of rows taken, 0 here because side A is already beyond its
    // limit.
    EXPECT_EQ(l.InsertRows(A, 0, {Row("x")}), 0);
    l.OpenWith(B, Many(23, "b"));
    EXPECT_EQ(l.InsertRows(B, -1, {Row("x"), Row("y")}), 1); // room for one
    EXPECT_EQ(l.Count(B), 24);
    // Side B now holds 24 rows and refuses both ways of moving a row over. The row must stay on
    // side A, which is why its count is checked again below.
    EXPECT_FALSE(l.MoveToOtherSide(A, 0));
    EXPECT_EQ(l.MoveRow(A, 0, B, 0), -1);
    EXPECT_EQ(l.Count(A), 30);
    // Within a full list a row still moves.
    EXPECT_EQ(l.MoveRow(B, 0, B, -1), 23);
    EXPECT_EQ(l.Rows(B).back().title, "b0");
    // Deleting and pasting on a full list.
    l.Remove(A, 0);
    EXPECT_FALSE(l.PasteDeleted(B, 0));
    EXPECT_FALSE(l.PasteDeleted(A, 0)); // 29 rows: still beyond the limit
    l.Clear(B);
    // Clearing side B dropped the remembered row, so another one has to be deleted before there is
    // anything to paste.
    l.Remove(A, 0);
    EXPECT_TRUE(l.PasteDeleted(B, 0));

    LabelLists md(LabelKind::Md);
    md.OpenWith(M, Many(17, "m"));
    // With 17 of 18 places taken, just the first of the two rows goes in, at place 3.
    EXPECT_EQ(md.InsertRows(M, 3, {Row("x"), Row("y")}), 1);
    EXPECT_EQ(md.Rows(M)[3].title, "x");
    EXPECT_TRUE(md.Full(M));
}

TEST(LabelLists, DeleteRemembersOneRowAndSelectsItsNeighbour) {
    LabelLists l(LabelKind::Cassette);
    l.OpenWith(A, {Row("1"), Row("2"), Row("3")});
    EXPECT_FALSE(l.CanPaste());
    // Remove returns the row to select next: the one that moved up, or the new last row, or -1
    // when the list is empty.
    EXPECT_EQ(l.Remove(A, 1), 1); // "3" now at that place
    EXPECT_TRUE(l.CanPaste());
    EXPECT_EQ(l.Remove(A, 1), 0); // the last row went: select the new last
    EXPECT_EQ(l.Remove(A, 0), -1);
    // Only the last deleted row is remembered; it pastes before the selection or at the end.
    l.OpenWith(B, {Row("x"), Row("y")});
    EXPECT_FALSE(l.CanPaste()); // opening disables it
    l.Remove(B, 0);
    // Pasting does not use up the remembered row: "x" goes to side A and then to side B as well.
    EXPECT_TRUE(l.PasteDeleted(A, -1));
    EXPECT_TRUE(l.PasteDeleted(B, 0));
    EXPECT_EQ(Titles(l, A), "x,");
    EXPECT_EQ(Titles(l, B), "x,y,");
    l.Clear(B);
    EXPECT_FALSE(l.CanPaste());
    EXPECT_FALSE(l.PasteDeleted(B, -1));
}

TEST(LabelLists, MovingToTheOtherSideAppendsAndDisablesPaste) {
    LabelLists l(LabelKind::Cassette);
    l.OpenWith(A, {Row("1"), Row("2")});
    l.OpenWith(B, {Row("b")});
    l.Remove(B, 0);
    ASSERT_TRUE(l.CanPaste());
    EXPECT_TRUE(l.MoveToOtherSide(A, 0));
    EXPECT_EQ(Titles(l, A), "2,");
    EXPECT_EQ(Titles(l, B), "1,");
    EXPECT_FALSE(l.CanPaste());
    EXPECT_TRUE(l.MoveToOtherSide(B, 0));
    EXPECT_EQ(Titles(l, A), "2,1,");
    EXPECT_FALSE(l.MoveToOtherSide(B, 0)); // nothing selected there
}

// One drag. before counts in the list as it was before the drag, with -1 for the end, and at is
// the place where the row lands, or -1 if nothing moved.
struct DragCase {
    LabelList from;
    int index;
    LabelList to;
    int before;
    const char* a; // side A afterwards
    const char* b; // side B afterwards
    int at;
};

class Drag : public ::testing::TestWithParam<DragCase> {};

// Within one list, taking the row out shifts those after it. Row 0 dropped before row 2 turns
// 1,2,3,4 into 2,1,3,4 and lands at 1, not 2. Index 9 names no row, so both sides stay as they
// were.
TEST_P(Drag, InsertsBeforeTheRowUnderTheMouse) {
    const DragCase& p = GetParam();
    LabelLists l(LabelKind::Cassette);
    l.OpenWith(A, {Row("1"), Row("2"), Row("3"), Row("4")});
    l.OpenWith(B, {Row("x"), Row("y")});
    EXPECT_EQ(l.MoveRow(p.from, p.index, p.to, p.before), p.at);
    EXPECT_EQ(Titles(l, A), p.a);
    EXPECT_EQ(Titles(l, B), p.b);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Drag,
    ::testing::Values(DragCase{A, 0, A, 2, "2,1,3,4,", "x,y,", 1}, DragCase{A, 3, A, 0, "4,1,2,3,", "x,y,", 0},
                      DragCase{A, 1, A, -1, "1,3,4,2,", "x,y,", 3}, DragCase{A, 2, A, 2, "1,2,3,4,", "x,y,", 2},
                      DragCase{A, 0, B, 1, "2,3,4,", "x,1,y,", 1}, DragCase{B, 1, A, -1, "1,2,3,4,y,", "x,", 4},
                      DragCase{A, 9, B, 0, "1,2,3,4,", "x,y,", -1}));

// Editing replaces title and remarks but leaves the track number. The caption counts from 1 with
// two digits, so index 4 gives 05, and the MD list has no side letter.
TEST(LabelLists, EditWritesTitleAndRemarks) {
    LabelLists l(LabelKind::Md);
    l.OpenWith(M, {Row("old")});
    l.EditRow(M, 0, "new", "guest");
    EXPECT_EQ(l.Rows(M)[0].title, "new");
    EXPECT_EQ(l.Rows(M)[0].subArtist, "guest");
    EXPECT_EQ(l.Rows(M)[0].number, "01");
    EXPECT_EQ(LabelLists::EditCaption(A, 4), Sjis("Ａ-05"));
    EXPECT_EQ(LabelLists::EditCaption(B, 11), Sjis("Ｂ-12"));
    EXPECT_EQ(LabelLists::EditCaption(M, 0), "01");
}

TEST(LabelLists, TotalsReadMinutesAndSecondsAndCountUnreadablePartsAsZero) {
    EXPECT_EQ(LengthSeconds(Sjis("03：25")), 205);
    EXPECT_EQ(LengthSeconds(Sjis("xx：25")), 25);
    // "-5" is unreadable rather than negative: the result is 180, not 175.
    EXPECT_EQ(LengthSeconds(Sjis("03：-5")), 180);
    // Without a separator the whole text is read as minutes.
    EXPECT_EQ(LengthSeconds("03"), 180);
    EXPECT_EQ(LengthSeconds(""), 0);
    EXPECT_EQ(LengthSeconds(Sjis(" 3： 5")), 185);

    LabelLists l(LabelKind::Md);
    std::vector<TrackRow> rows;
    for (int i = 0; i < 14; ++i)
        rows.push_back(Row("t", Sjis("05：17"))); // 14 x 317 s = 4438 s
    l.OpenWith(M, rows);
    // 4438 = 73 x 60 + 58.
    EXPECT_EQ(l.TotalText(M), Sjis("73：58"));
    EXPECT_FALSE(LabelLists::OverMdLength(l.TotalSeconds(M)));
    l.InsertRows(M, -1, {Row("t", Sjis("00：02"))});
    EXPECT_EQ(l.TotalSeconds(M), 4440);
    EXPECT_FALSE(LabelLists::OverMdLength(4440)); // 74:00 is still black
    // One more second makes 4441, the first total over the limit, since exactly 4440 is still
    // allowed. The list holds 16 rows by now, so the limit of 18 does not stop the insert.
    l.InsertRows(M, -1, {Row("t", Sjis("00：01"))});
    EXPECT_EQ(l.TotalText(M), Sjis("74：01"));
    EXPECT_TRUE(LabelLists::OverMdLength(l.TotalSeconds(M)));
}
