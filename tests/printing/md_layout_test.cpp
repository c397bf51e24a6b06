// SPDX-License-Identifier: GPL-3.0-or-later
// The MD label: the case front, the spine strip, the disc label's one- or
// two-line title and the six places on the sheet.
#include "printing/layout_fixture.h"

#include <gtest/gtest.h>

using namespace dm;
using namespace dmtest;
using Kind = LabelElement::Kind;

namespace {

// Lays out MD labels with FixedMetrics and checks the case front, the spine strip, the disc label
// and the place on the sheet. MdContent() supplies title, artist and tracks, Layout() runs them
// through the layout, and the elements are then picked by kind, prefix or column. Outlines are
// addressed by index, in the order case front, spine, disc label. Text widths follow from bytes x
// points x 0.2 mm, which is how the line breaks and the date's left edge are worked out.
LabelSettings Md() { return DefaultLabelSettings(LabelKind::Md); }

LabelContent MdContent(int n, std::string title = "Album", std::string artist = "Band") {
    LabelContent c;
    c.title = std::move(title);
    c.artist = std::move(artist);
    c.md = Rows(n, "M");
    return c;
}

std::vector<LabelElement> Layout(const LabelSettings& s, const LabelContent& c) {
    return LayoutMdLabel(s, c, FixedMetrics());
}

// Text boxes that lie within the disc label's columns.
std::vector<LabelElement> DiscLabelTexts(const std::vector<LabelElement>& all) {
    // The columns are absolute positions, so this finds the disc label's texts just for a label at
    // one of the places on the left of the sheet; on the right they lie 95 mm further on.
    std::vector<LabelElement> out;
    for (const auto& e : all)
        if (e.kind == Kind::Text && e.left > 58.0 && e.left < 58.5)
            out.push_back(e);
    return out;
}

} // namespace

TEST(MdLayout, OutlinesRuleAndRows) {
    const auto all = Layout(Md(), MdContent(20));
    const auto rects = OfKind(all, Kind::Rect);
    ASSERT_EQ(rects.size(), 3u);
    // Left, top, width and height of the case front, the spine strip and the disc label.
    const double expected[3][4] = {{0, 0, 52.0, 71.5}, {0, 76.0, 59.0, 3.0}, {57.15, 54.0, 32.0, 17.46}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(rects[i].left, expected[i][0]);
        EXPECT_DOUBLE_EQ(rects[i].top, expected[i][1]);
        EXPECT_DOUBLE_EQ(rects[i].width, expected[i][2]);
        EXPECT_DOUBLE_EQ(rects[i].height, expected[i][3]);
    }

    const auto lines = OfKind(all, Kind::Line);
    // Eighteen row underlines come first, then the one rule across the disc label.
    ASSERT_EQ(lines.size(), 19u);
    for (int r = 0; r < 18; ++r) {
        EXPECT_DOUBLE_EQ(lines[r].left, 1.0);
        EXPECT_NEAR(lines[r].top, 10.3 + r * 3.3, 1e-9);
        EXPECT_DOUBLE_EQ(lines[r].width, 49.8);
    }
    EXPECT_DOUBLE_EQ(lines[18].left, 57.15);
    EXPECT_DOUBLE_EQ(lines[18].top, 62.3);
    EXPECT_DOUBLE_EQ(lines[18].width, 31.8);

    // All eighteen rows print; the list's 19th and 20th do not.
    const auto numbers = Numbers(all);
    ASSERT_EQ(numbers.size(), 18u);
    EXPECT_EQ(numbers[0].text, " 1.");
    EXPECT_EQ(numbers[17].text, "18.");
    EXPECT_NEAR(numbers[17].top, 7.9 + 17 * 3.3, 1e-9);
    EXPECT_DOUBLE_EQ(numbers[0].width, 5.0);
    EXPECT_EQ(numbers[0].font, (LabelFont{FixedGothicName(), 7, false, false}));
    const auto tracks = TextsStarting(all, "M");
    ASSERT_EQ(tracks.size(), 18u);
    EXPECT_DOUBLE_EQ(tracks[0].left, 5.8);
    // 5.8 + 45.0 = 50.8, which is also where the underline ends: 1.0 + 49.8.
    EXPECT_DOUBLE_EQ(tracks[0].width, 45.0);
    EXPECT_EQ(tracks[17].text, "M18");
}

// The track font has 6 points here, so the header must come out at 7 with the same face and style.
TEST(MdLayout, HeaderLinesUseTheTrackFontOnePointLarger) {
    LabelSettings s = Md();
    s.music = {ProportionalGothicName(), 6, true, true};
    s.Track = false;
    const auto all = Layout(s, MdContent(1));
    const auto title = TextsStarting(all, "Album"), artist = TextsStarting(all, "Band");
    // Title and artist also appear on the disc label, so more than one match is fine; the header
    // lines come first in the layout.
    ASSERT_GE(title.size(), 1u);
    ASSERT_GE(artist.size(), 1u);
    EXPECT_DOUBLE_EQ(title[0].left, 1.06);
    EXPECT_DOUBLE_EQ(title[0].top, 0.53);
    EXPECT_DOUBLE_EQ(title[0].width, 50.27);
    EXPECT_DOUBLE_EQ(artist[0].top, 3.97);
    EXPECT_DOUBLE_EQ(artist[0].width, 49.74);
    EXPECT_EQ(title[0].font, (LabelFont{ProportionalGothicName(), 7, true, true}));

    const auto track = TextsStarting(all, "M1");
    ASSERT_EQ(track.size(), 1u);
    // Without numbers the track starts at 1.0 and its box grows from 45.0 to 50.0.
    EXPECT_DOUBLE_EQ(track[0].left, 1.0);
    EXPECT_DOUBLE_EQ(track[0].width, 50.0);
    EXPECT_TRUE(Numbers(all).empty());
}

TEST(MdLayout, SpineTextAndDate) {
    LabelSettings s = Md();
    s.Date = true;
    s.TitleMark = 3;
    s.title = {FixedGothicName(), 10, false, true};
    LabelContent c = MdContent(1);
    c.date = "26/12/20"; // 13 bytes at 7 points: 18.2 mm of the 19.3
    const auto all = Layout(s, c);
    const auto spine = TextsStarting(all, Sjis("★ "));
    ASSERT_EQ(spine.size(), 1u);
    EXPECT_EQ(spine[0].text, Sjis("★ ") + "Album/Band");
    EXPECT_DOUBLE_EQ(spine[0].left, 1.0);
    EXPECT_DOUBLE_EQ(spine[0].top, 76.15);
    EXPECT_DOUBLE_EQ(spine[0].width, 57.0);
    // The spine takes face and style from the title font but prints at 7 points, not at the 10 set
    // above.
    EXPECT_EQ(spine[0].font, (LabelFont{FixedGothicName(), 7, false, true}));

    const auto date = TextsStarting(all, "DATE:");
    ASSERT_EQ(date.size(), 1u);
    EXPECT_EQ(date[0].text, "DATE:26/12/20");
    EXPECT_EQ(date[0].align, LabelAlign::Right);
    // The box of a right-aligned text is as wide as the text itself: 18.2 mm ending at 50.3, so it
    // starts at 32.1 and not at 31.0.
    EXPECT_DOUBLE_EQ(date[0].left + date[0].width, 31.0 + 19.3); // ends at its box's right edge
    EXPECT_NEAR(date[0].width, 18.2, 1e-9);
    EXPECT_DOUBLE_EQ(date[0].top, 68.5);

    // Longer than the box (21.0 mm): printed whole, growing to the left.
    for (const char* longer : {"2027/01/01", "1 Jan 2027"}) {
        c.date = longer;
        const auto whole = TextsStarting(Layout(s, c), "DATE:");
        ASSERT_EQ(whole.size(), 1u);
        EXPECT_EQ(whole[0].text, std::string("DATE:") + longer);
        // Both dates make 15 bytes with the prefix, 21.0 mm in all, so the left edge moves out to
        // 29.3 while the right edge stays at 50.3.
        EXPECT_NEAR(whole[0].left, 50.3 - 21.0, 1e-9);
        EXPECT_NEAR(whole[0].left + whole[0].width, 50.3, 1e-9);
    }

    // The content still has its date; the setting alone keeps it off the label.
    s.Date = false;
    EXPECT_TRUE(TextsStarting(Layout(s, c), "DATE:").empty());
}

// Sixteen bytes take 28.8 mm and fit; a seventeenth would make 30.6. A title that fits stays one
// centred element.
TEST(MdLayout, DiscLabelTitleThatFitsIsCentredOnOneLine) {
    // 9 points: 1.8 mm a byte, 29.9 mm holds 16 bytes.
    const auto texts = DiscLabelTexts(Layout(Md(), MdContent(0, std::string(16, 't'), "Band")));
    ASSERT_EQ(texts.size(), 2u); // one title line, one artist line
    EXPECT_EQ(texts[0].text, std::string(16, 't'));
    EXPECT_EQ(texts[0].align, LabelAlign::Center);
    EXPECT_DOUBLE_EQ(texts[0].left, 58.21);
    EXPECT_DOUBLE_EQ(texts[0].top, 54.5);
    EXPECT_DOUBLE_EQ(texts[0].width, 29.9);
    EXPECT_DOUBLE_EQ(texts[0].height, 3.6);
    EXPECT_EQ(texts[0].font, Md().title);
    EXPECT_EQ(texts[1].text, "Band");
    EXPECT_EQ(texts[1].align, LabelAlign::Center);
    EXPECT_DOUBLE_EQ(texts[1].top, 63.24);
    EXPECT_EQ(texts[1].font, Md().artist);
}

TEST(MdLayout, DiscLabelTitleTooLongSplitsIntoTwoLeftAlignedLines) {
    // 40 bytes: 16 on the first line, 16 of the remaining 24 on the second.
    std::string title;
    for (int i = 0; i < 40; ++i)
        title += char('a' + i % 26);
    LabelSettings s = Md();
    s.artist.size = 6; // 1.2 mm a byte: 24 bytes a line
    const std::string artist = std::string(24, 'x') + "yyy";
    const auto texts = DiscLabelTexts(Layout(s, MdContent(0, title, artist)));
    // Two title lines and two artist lines. The title's last 8 bytes are not printed, as there is
    // no third line.
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].text, title.substr(0, 16));
    EXPECT_EQ(texts[1].text, title.substr(16, 16));
    EXPECT_DOUBLE_EQ(texts[0].top, 54.5);
    EXPECT_DOUBLE_EQ(texts[1].top, 58.47);
    // The artist splits by the same rule: 27 bytes need 32.4 mm, and the first 24 take 28.8.
    EXPECT_EQ(texts[2].text, std::string(24, 'x'));
    EXPECT_EQ(texts[3].text, "yyy");
    EXPECT_DOUBLE_EQ(texts[2].top, 63.24);
    EXPECT_DOUBLE_EQ(texts[3].top, 67.2);
    EXPECT_DOUBLE_EQ(texts[3].height, 6 * 0.4);
    // Once a text is split, both its lines are left-aligned; here title and artist are both too
    // long.
    for (const auto& t : texts)
        EXPECT_EQ(t.align, LabelAlign::Left);
}

// The leading "x" shifts the two-byte characters to odd offsets, so a cut at the 16 bytes that
// would fit falls inside the eighth one.
TEST(MdLayout, DiscLabelSplitNeverHalvesADoubleByteCharacter) {
    // "あ" is two bytes, 3.6 mm at 9 points: eight fit on the first line.
    std::string title;
    for (int i = 0; i < 10; ++i)
        title += Sjis("あ");
    const auto texts = DiscLabelTexts(Layout(Md(), MdContent(0, "x" + title, "")));
    ASSERT_GE(texts.size(), 2u);
    // "x" and seven characters. The eighth would bring the line to 17 bytes, or 30.6 mm, so it
    // goes to the second line whole.
    EXPECT_EQ(texts[0].text, "x" + title.substr(0, 14)); // 15 bytes: 27.0 mm
    EXPECT_EQ(texts[1].text, title.substr(14));
}

// Two columns 95 mm apart and three rows 93 mm apart, filled left to right and then down. The
// offset of 3 moves the tops only, and the seventh label is back at the first place.
TEST(MdLayout, SixPlacesInReadingOrder) {
    LabelSettings s = Md();
    s.OffsetY = 3;
    const double expected[7][2] = {{0, 3}, {95, 3}, {0, 96}, {95, 96}, {0, 189}, {95, 189}, {0, 3}};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const auto all = Layout(s, MdContent(1));
        const auto outline = OfKind(all, Kind::Rect).at(0);
        EXPECT_DOUBLE_EQ(outline.left, expected[i][0]);
        EXPECT_DOUBLE_EQ(outline.top, expected[i][1]);
        const auto disc = OfKind(all, Kind::Rect).at(2);
        // The disc label and the tracks keep their distance from the case front, so the whole
        // label moves as one.
        EXPECT_DOUBLE_EQ(disc.left, expected[i][0] + 57.15);
        EXPECT_DOUBLE_EQ(disc.top, expected[i][1] + 54.0);
        EXPECT_DOUBLE_EQ(TextsStarting(all, "M1")[0].left, expected[i][0] + 5.8);
        s.LastPosition = NextPlace(s.kind, s.LastPosition);
    }
}

// A place below 0 or past the last one is treated as place 0, so the one after it is 1.
TEST(LabelPlace, OutsideTheSheetCountsAsTheFirstPlace) {
    LabelSettings s = Md();
    for (int bad : {-1, 6, 99}) {
        s.LastPosition = bad;
        EXPECT_DOUBLE_EQ(PlaceOrigin(s).left, 0.0);
        EXPECT_DOUBLE_EQ(PlaceOrigin(s).top, 0.0);
        EXPECT_EQ(NextPlace(s.kind, bad), 1);
    }
    s.kind = LabelKind::Cassette;
    // A cassette sheet has places 0 to 2, so 3, which would be valid for an MD label, falls back
    // to the first, and the place after 2 is 0.
    s.LastPosition = 3;
    EXPECT_DOUBLE_EQ(PlaceOrigin(s).top, 0.0);
    EXPECT_EQ(NextPlace(LabelKind::Cassette, 2), 0);
}
