// SPDX-License-Identifier: GPL-3.0-or-later
// The lyrics position mark: 95 % of the track spread over the lines.
#include "media/lyrics_marker.h"

#include <gtest/gtest.h>

namespace dm {
namespace {

// Checks the arithmetic that turns a playing position into a line number, then the marker that
// remembers which line is highlighted. A test first tells the marker what is on show, then feeds
// it positions through Mark. Each Change pairs the line losing the mark with the line gaining it,
// -1 standing for none, and a default Change means there is nothing to redraw.
constexpr int32_t kStart = 2000;
constexpr int32_t kLength = 200000; // a 200-second track

TEST(LyricsLine, NineteenLinesOnATwoHundredSecondTrack) {
    struct Case {
        int32_t seconds10; // tenths of a second into the track
        int64_t line;
    };
    const Case cases[] = {{0, 0}, {99, 0}, {100, 1}, {1799, 17}, {1800, 18}, {1899, 18}, {1900, 19}, {2000, 20}};
    for (const Case& c : cases)
        EXPECT_EQ(LyricsLine(19, kLength, kStart, kStart + c.seconds10 * 100), c.line) << c.seconds10;
    EXPECT_EQ(LyricsLine(19, 0, kStart, kStart + 5000), -1); // no span
    EXPECT_EQ(LyricsLine(19, 1, kStart, kStart + 5000), -1); // 0.95 ms truncates to 0
    EXPECT_EQ(LyricsLine(19, kLength, kStart, kStart - 1), -1); // before the track
}

TEST(LyricsMarker, MarksLineByLineAndKeepsTheLastAfterNinetyFivePercent) {
    LyricsMarker m;
    m.ShowText(0x1234, 3, 19, true);
    EXPECT_EQ(m.Mark(0x1234, 3, kLength, kStart, kStart), (LyricsMarker::Change{-1, 0}));
    EXPECT_EQ(m.Mark(0x1234, 3, kLength, kStart, kStart + 9999), LyricsMarker::Change{}); // unchanged
    EXPECT_EQ(m.Mark(0x1234, 3, kLength, kStart, kStart + 10000), (LyricsMarker::Change{0, 1}));
    EXPECT_EQ(m.Mark(0x1234, 3, kLength, kStart, kStart + 185000), (LyricsMarker::Change{1, 18}));
    EXPECT_EQ(m.Mark(0x1234, 3, kLength, kStart, kStart + 195000), LyricsMarker::Change{});
    EXPECT_EQ(m.Marked(), 18);
    EXPECT_EQ(m.Clear(), (LyricsMarker::Change{18, -1}));
    EXPECT_EQ(m.Clear(), LyricsMarker::Change{});
}

TEST(LyricsMarker, AnotherTracksOrDiscsTextIsNeverMarked) {
    LyricsMarker m;
    m.ShowText(0x1234, 4, 10, true);
    EXPECT_EQ(m.Mark(0x1234, 4, kLength, kStart, kStart), (LyricsMarker::Change{-1, 0}));
    // Track 5 plays while track 4's text is shown: the mark goes.
    EXPECT_EQ(m.Mark(0x1234, 5, kLength, kStart, kStart + 50000), (LyricsMarker::Change{0, -1}));
    // The mark is already gone, so a second mismatch reports no change.
    EXPECT_EQ(m.Mark(0x1234, 5, kLength, kStart, kStart + 90000), LyricsMarker::Change{});
    EXPECT_EQ(m.Mark(0x9999, 4, kLength, kStart, kStart + 90000), LyricsMarker::Change{});
    EXPECT_EQ(m.Marked(), -1);
}

TEST(LyricsMarker, PlainTextAndPicturesCarryNoMark) {
    LyricsMarker m;
    m.ShowText(0x1234, 1, 10, false);
    EXPECT_EQ(m.Mark(0x1234, 1, kLength, kStart, kStart + 50000), LyricsMarker::Change{});
    m.ShowText(0x1234, 1, 10, true);
    m.Mark(0x1234, 1, kLength, kStart, kStart + 50000);
    m.ShowPicture();
    EXPECT_EQ(m.Mark(0x1234, 1, kLength, kStart, kStart + 90000), LyricsMarker::Change{});
    // ShowPicture has already dropped the mark made above, so Clear has no line left to report.
    EXPECT_EQ(m.Clear(), LyricsMarker::Change{});
}

TEST(LyricsMarker, AnEmptyTextMarksNothing) {
    LyricsMarker m;
    m.ShowText(0x1234, 1, 0, true);
    // With no lines, even the very start of the track has nothing to mark.
    EXPECT_EQ(m.Mark(0x1234, 1, kLength, kStart, kStart), LyricsMarker::Change{});
}

} // namespace
} // namespace dm
