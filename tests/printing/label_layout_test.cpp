// SPDX-License-Identifier: GPL-3.0-or-later
// The cassette card: numbering, rows, fold lines, info items, spine title
// and the three places on the sheet.
#include "printing/label_page.h"
#include "printing/layout_fixture.h"

#include <gtest/gtest.h>

using namespace dm;
using namespace dmtest;
using Kind = LabelElement::Kind;

namespace {

// Lays out cassette cards with FixedMetrics, so that expected positions and text widths are plain
// arithmetic, and checks the resulting list of elements. A test starts from the default settings,
// changes the fields it is about, takes its content from Sides() and hands both to Layout(). It
// then picks elements out of the flat list by kind, by text prefix or by line width. The case
// shapes and the info items are parameterised, and the last test formats a single element as a
// line of text.
LabelSettings Cassette() { return DefaultLabelSettings(LabelKind::Cassette); }

std::vector<LabelElement> Layout(const LabelSettings& s, const LabelContent& c) {
    return LayoutCassetteLabel(s, c, FixedMetrics());
}

// Titles read A1, A2 and B1, B2. The default mark stands before "Album/Band", so the prefix "A"
// finds just the tracks; with TitleMark 0 the spine title would match too unless side A is empty.
LabelContent Sides(int a, int b) {
    LabelContent c;
    c.title = "Album";
    c.artist = "Band";
    c.sideA = Rows(a, "A");
    c.sideB = Rows(b, "B");
    return c;
}

} // namespace

// Five rows on side A and three on side B number 1 to 8 without a gap, while the underlines fill
// both columns of twelve whatever the number of rows.
TEST(CassetteLayout, SideBNumbersFollowSideAAndEveryUnderlinePrints) {
    const auto all = Layout(Cassette(), Sides(5, 3));
    const auto numbers = Numbers(all);
    ASSERT_EQ(numbers.size(), 8u);
    const char* expected[] = {" 1.", " 2.", " 3.", " 4.", " 5.", " 6.", " 7.", " 8."};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const bool b = i >= 5;
        // The row starts again at 0 on side B: number 6 has i = 5, so row 0, and prints at the top
        // of the right column at 8.0.
        const int row = b ? i - 5 : i;
        EXPECT_EQ(numbers[i].text, expected[i]);
        EXPECT_DOUBLE_EQ(numbers[i].left, b ? 51.5 : 1.0);
        EXPECT_DOUBLE_EQ(numbers[i].top, 8.0 + row * 4.5);
        EXPECT_DOUBLE_EQ(numbers[i].width, 4.5);
        // A set box height: FixedMetrics would give 9 x 0.4 = 3.6 for this font.
        EXPECT_DOUBLE_EQ(numbers[i].height, 3.44);
        EXPECT_EQ(numbers[i].font.name, FixedGothicName());
        EXPECT_EQ(numbers[i].font.size, 9);
    }

    std::vector<LabelElement> underlines;
    for (const auto& l : OfKind(all, Kind::Line))
        if (l.width == 49.0)
            underlines.push_back(l);
    ASSERT_EQ(underlines.size(), 24u);
    for (int i = 0; i < 24; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(underlines[i].left, i < 12 ? 1.0 : 51.5);
        // Compared with a tolerance, because a sum of steps such as 10.8 + 11 x 4.5 need not give
        // the same last bit as the layout's own arithmetic.
        EXPECT_NEAR(underlines[i].top, 10.8 + (i % 12) * 4.5, 1e-9);
    }

    const auto a = TextsStarting(all, "A"), b = TextsStarting(all, "B");
    ASSERT_EQ(a.size(), 5u);
    ASSERT_EQ(b.size(), 3u);
    // The text starts 4.8 mm after the number's left edge, 1.0 + 4.8 here and 51.5 + 4.8 on side
    // B, and ends at 50.3.
    EXPECT_DOUBLE_EQ(a[0].left, 5.8);
    EXPECT_DOUBLE_EQ(a[0].width, 44.5);
    EXPECT_DOUBLE_EQ(b[0].left, 56.3);
    EXPECT_EQ(b[2].text, "B3");
}

// Side A has 15 rows but room for 12. Side B counts on from the 15, not from the 12 printed, so
// its first number is 16, and 12 + 2 numbers are on the card.
TEST(CassetteLayout, SideAPrintsItsFirstTwelveAndSideBCountsOnFromAllOfThem) {
    const auto all = Layout(Cassette(), Sides(15, 2));
    const auto a = TextsStarting(all, "A");
    ASSERT_EQ(a.size(), 12u);
    EXPECT_EQ(a.back().text, "A12");
    EXPECT_DOUBLE_EQ(a.back().top, 8.0 + 11 * 4.5);
    const auto numbers = Numbers(all);
    ASSERT_EQ(numbers.size(), 14u);
    EXPECT_EQ(numbers[11].text, "12.");
    EXPECT_EQ(numbers[12].text, "16.");
    EXPECT_DOUBLE_EQ(numbers[12].left, 51.5);
    EXPECT_EQ(numbers[13].text, "17.");
}

// With Track off the text moves left to 1.0, where the number would stand, and widens from 44.5 to
// 49.0. The remark is appended after a slash, but one of blanks leaves the title alone.
TEST(CassetteLayout, WithoutTrackNumbersTheLineTakesTheWholeRow) {
    LabelSettings s = Cassette();
    s.Track = false;
    s.music = {ProportionalGothicName(), 8, true, true};
    LabelContent c = Sides(1, 1);
    c.sideA[0].subArtist = "Guest";
    c.sideB[0].subArtist = "  ";
    const auto all = Layout(s, c);
    EXPECT_TRUE(Numbers(all).empty());
    const auto a = TextsStarting(all, "A"), b = TextsStarting(all, "B");
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(a[0].text, "A1/Guest");
    EXPECT_EQ(b[0].text, "B1"); // blank remarks add nothing
    EXPECT_DOUBLE_EQ(a[0].left, 1.0);
    EXPECT_DOUBLE_EQ(b[0].left, 51.5);
    EXPECT_DOUBLE_EQ(a[0].width, 49.0);
    EXPECT_EQ(a[0].font, s.music);
}

TEST(CassetteLayout, TrackLinesAreCutToTheirBox) {
    LabelContent c = Sides(0, 0);
    // 9 points: 1.8 mm a byte, so 44.5 mm holds 24 bytes and 49.0 mm 27.
    c.sideA = {{std::string(40, 'x'), "01", "", ""}};
    EXPECT_EQ(TextsStarting(Layout(Cassette(), c), "x")[0].text, std::string(24, 'x'));
    LabelSettings off = Cassette();
    off.Track = false;
    // The cut follows the box in use, so turning the numbers off leaves room for three more bytes
    // of the same title.
    EXPECT_EQ(TextsStarting(Layout(off, c), "x")[0].text, std::string(27, 'x'));
}

struct CaseShape {
    int caseType;
    double height;
    std::vector<double> folds;
    double infoTop;
    double titleTop; // fold + (S - 5.6) / 2 + 0.5 for a 14-point title 5.6 mm high
};

class CassetteCase : public ::testing::TestWithParam<CaseShape> {};

TEST_P(CassetteCase, OutlineFoldLinesAndCentredSpineTitle) {
    const CaseShape& p = GetParam();
    LabelSettings s = Cassette();
    s.CaseType = p.caseType;
    // The tape item is switched on because its top is what shows where the info row lies.
    s.TapeCheck = true;
    const auto all = Layout(s, Sides(1, 1));

    const auto rects = OfKind(all, Kind::Rect);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_DOUBLE_EQ(rects[0].left, 0.0);
    EXPECT_DOUBLE_EQ(rects[0].top, 0.0);
    EXPECT_DOUBLE_EQ(rects[0].width, 102.0);
    EXPECT_DOUBLE_EQ(rects[0].height, p.height);
    EXPECT_EQ(rects[0].pen, 2);

    std::vector<double> folds;
    for (const auto& l : OfKind(all, Kind::Line))
        if (l.width == 102.0)
            folds.push_back(l.top);
    // Compares the number of folds, their order from the top and their exact values at once.
    EXPECT_EQ(folds, p.folds);

    EXPECT_DOUBLE_EQ(TextsStarting(all, "TapeType:")[0].top, p.infoTop);

    // The defaults use mark 1, so its text is a prefix that finds the spine title and nothing
    // else.
    const auto title = TextsStarting(all, TitleMarkText(1));
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0].text, Sjis("■ ") + "Album/Band");
    EXPECT_DOUBLE_EQ(title[0].left, 2.12);
    EXPECT_DOUBLE_EQ(title[0].width, 98.69);
    EXPECT_DOUBLE_EQ(title[0].height, 5.6);
    EXPECT_NEAR(title[0].top, p.titleTop, 1e-9);
    EXPECT_EQ(title[0].font, s.title);
}

INSTANTIATE_TEST_SUITE_P(Cases, CassetteCase,
                         ::testing::Values(CaseShape{0, 91.0, {66.6, 79.4}, 63.8, 70.7},
                                           CaseShape{1, 74.0, {64.5}, 61.7, 66.8}));

// The headings are full-width letters in Shift-JIS, so a search for the plain letter "A" does not
// find them. They stand 50.0 mm apart, the columns below them 50.5.
TEST(CassetteLayout, HeadingsInFixedGothic) {
    const auto all = Layout(Cassette(), Sides(0, 0));
    const auto a = TextsStarting(all, Sjis("Ａ")), b = TextsStarting(all, Sjis("Ｂ"));
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_DOUBLE_EQ(a[0].left, 3.0);
    EXPECT_DOUBLE_EQ(b[0].left, 53.0);
    EXPECT_DOUBLE_EQ(a[0].top, 1.06);
    EXPECT_EQ(a[0].font, (LabelFont{FixedGothicName(), 14, true, false}));
    // No rows: only the underlines, the folds and the outline besides.
    EXPECT_TRUE(Numbers(all).empty());
    // Two columns of 12 underlines and the 2 folds of the default case make 26. The outline is a
    // Rect and does not count.
    EXPECT_EQ(OfKind(all, Kind::Line).size(), 26u);
}

// Which info items are switched on, and where each printed one must end. An item that is off takes
// no room: the next one moves right into its place.
struct InfoCase {
    bool date, nr, tape;
    // Expected right edges, in the order date, N.R., tape type (only the printed ones).
    std::vector<double> rights;
};

class CassetteInfo : public ::testing::TestWithParam<InfoCase> {};

// Each item ends 3.0 mm before the left edge of the one to its right. With all three on, the date
// ends at 100.0, N.R. at 100.0 - 21.0 - 3.0 = 76.0 and the tape type at 76.0 - 16.8 - 3.0 = 56.2.
TEST_P(CassetteInfo, ItemsRunRightToLeftFrom100mm) {
    const InfoCase& p = GetParam();
    LabelSettings s = Cassette();
    s.Date = p.date;
    s.NRCheck = p.nr;
    s.NRType = "DOLBY B";
    s.TapeCheck = p.tape;
    s.TapeType = "METAL";
    LabelContent c = Sides(1, 0);
    c.date = "2026/12/20";
    const auto all = Layout(s, c);
    std::vector<LabelElement> items;
    // Collecting by prefix puts the items in the order of the expected edges, whatever their order
    // in the layout.
    for (const char* prefix : {"DATE:", "N.R.:", "TapeType:"})
        for (const auto& e : TextsStarting(all, prefix))
            items.push_back(e);
    ASSERT_EQ(items.size(), p.rights.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(items[i].text);
        EXPECT_NEAR(items[i].left + items[i].width, p.rights[i], 1e-9);
        EXPECT_DOUBLE_EQ(items[i].width, items[i].text.size() * 7 * 0.2);
        EXPECT_DOUBLE_EQ(items[i].top, 63.8);
        EXPECT_EQ(items[i].font, (LabelFont{ProportionalGothicName(), 7, false, false}));
    }
}

// Widths at 7 points, 1.4 mm a byte: "DATE:2026/12/20" 21.0, "N.R.:DOLBY B" 16.8.
INSTANTIATE_TEST_SUITE_P(Items, CassetteInfo,
                         ::testing::Values(InfoCase{false, false, true, {100.0}}, InfoCase{false, false, false, {}},
                                           InfoCase{true, false, false, {100.0}},
                                           InfoCase{false, true, true, {100.0, 100.0 - 16.8 - 3.0}},
                                           InfoCase{true, true, true, {100.0, 76.0, 56.2}}));

TEST(CassetteLayout, ItemTextsCarryTheirValues) {
    LabelSettings s = Cassette();
    s.Date = s.NRCheck = s.TapeCheck = true;
    s.NRType = "dbx";
    LabelContent c = Sides(0, 0);
    c.date = "2026/12/20";
    const auto all = Layout(s, c);
    EXPECT_EQ(TextsStarting(all, "DATE:")[0].text, "DATE:2026/12/20");
    EXPECT_EQ(TextsStarting(all, "N.R.:")[0].text, "N.R.:dbx");
    EXPECT_EQ(TextsStarting(all, "TapeType:")[0].text, "TapeType:NORMAL");
}

// Places are 93 mm apart: 0, 93 and 186, each less the offset of 2. The fourth label wraps to the
// first place.
TEST(CassetteLayout, ThreeLabelsGoDownTheSheetAndTheFourthStartsAgain) {
    LabelSettings s = Cassette();
    s.OffsetY = -2;
    std::vector<double> tops;
    for (int i = 0; i < 4; ++i) {
        const auto all = Layout(s, Sides(1, 0));
        const auto outline = OfKind(all, Kind::Rect).at(0);
        tops.push_back(outline.top);
        // Everything moves with the outline.
        EXPECT_DOUBLE_EQ(TextsStarting(all, "A1")[0].top, outline.top + 8.0);
        EXPECT_DOUBLE_EQ(outline.left, 0.0);
        // The layout takes its settings as const and cannot move on by itself, so the caller has
        // to advance the place after each label.
        s.LastPosition = NextPlace(s.kind, s.LastPosition);
    }
    EXPECT_EQ(tops, (std::vector<double>{-2.0, 91.0, 184.0, -2.0}));
}

// An artist of blanks counts as none, so no slash follows the title, and mark 0 puts nothing in
// front. The empty sides keep track titles out of the "Album" search.
TEST(CassetteLayout, SpineTitleWithoutArtistAndWithoutMark) {
    LabelSettings s = Cassette();
    s.TitleMark = 0;
    LabelContent c = Sides(0, 0);
    c.artist = " ";
    const auto all = Layout(s, c);
    ASSERT_EQ(TextsStarting(all, "Album").size(), 1u);
    EXPECT_EQ(TextsStarting(all, "Album")[0].text, "Album");
} // Stored text reaches a terminal through --layout: its control bytes are
// escaped as the tool's show escapes them, and one element stays one line.
TEST(LayoutLines, ControlBytesOfStoredTextAreEscaped) {
    LabelElement e =
        LabelElement::Text(1, 2, 30, 5, LabelAlign::Left, {"Face\tX", 10, false, false}, "a\x1b[2J\r\nb\\c\x7f");
    // Position and text differ from the element's: left 1 prints as 11.00 and top 2 as 10.00,
    // while width and height stay as they are. A backslash in the text is doubled, so it cannot be
    // confused with an escape.
    EXPECT_EQ(FormatLayoutLine(e),
              "text\t11.00\t10.00\t30.00\t5.00\tleft\tFace\\tX\t10\t0\t0\ta\\x1B[2J\\r\\nb\\\\c\\x7F");
}
