// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic behind the time panel, the marker and the point marks.
#include "player/engine/display_math.h"

#include "core/sjis.h"
#include "core/track_row.h"

#include <gtest/gtest.h>

using namespace dm;

namespace {

// Checks the display arithmetic against fixed numbers: marker pixels, point marks, panel texts and
// rest lengths. Marks turns a row of point marks into text, so that a failed comparison shows the
// whole row at once. The other tests call the functions directly, on a PlayerState filled by hand
// where one is needed.
std::string Marks(const PointMarks& m) {
    std::string s;
    for (PointMark p : m)
        s += p == PointMark::Lit ? '#' : p == PointMark::Off ? '.' : 'x';
    return s;
}

} // namespace

TEST(DisplayMath, MarkerPixel) {
    // 173000 ms over 173 pixels is 1000 ms each, counted from the track's start at 2000: 2999 is
    // still pixel 0 and 3000 is pixel 1.
    EXPECT_EQ(MarkerPixel(2000, 2000, 173000), 0);
    EXPECT_EQ(MarkerPixel(2999, 2000, 173000), 0);
    EXPECT_EQ(MarkerPixel(3000, 2000, 173000), 1);
    EXPECT_EQ(MarkerPixel(2000 + 172999, 2000, 173000), 172);
    EXPECT_EQ(MarkerPixel(2000 + 173000, 2000, 173000), std::nullopt); // x 173 is off the bar
    EXPECT_EQ(MarkerPixel(1000, 2000, 173000), std::nullopt);
    EXPECT_EQ(MarkerPixel(2100, 2000, 172), std::nullopt); // too short a track: skipped
}

TEST(DisplayMath, RowSecondsReadsTheLengthColumnBack) {
    PlayRow r;
    r.text.length = FormatMinSec(125);
    EXPECT_EQ(RowSeconds(r), 125);
    r.text.length = "x";
    EXPECT_EQ(RowSeconds(r), 0);
    // Minutes that can't be read count as 0 and the seconds still count.
    r.text.length = Sjis("ab：07");
    EXPECT_EQ(RowSeconds(r), 7);
}

TEST(DisplayMath, PointMarksForInAndOutPositions) {
    PlayerState s;
    // Track 2 starts at 10000 and lasts 30037 ms: g = 1001, b = 10007.
    const int32_t start = 10000, len = 30037;
    // The position of mark i, counted from 1. Thirty steps of 1001 make 30030, and the 7 ms left
    // over go before the first step, so q(30) is 40037, exactly the track's end.
    auto q = [&](int i) { return 10007 + i * 1001; };
    struct Case {
        const char* name;
        int inTrack;
        int32_t in;
        int outTrack;
        int32_t out;
        const char* want;
    };
    // A position between two marks belongs to the later one: q(5) - 1 still lights mark 5, while
    // q(9) + 1 lights mark 10 as well. In without Out lights a single mark, and a pair on another
    // track lights none.
    const Case cases[] = {
        {"no marks", 0, -1, 0, -1, ".............................."},
        {"In only", 2, q(5), 0, -1, "....#........................."},
        {"In and Out", 2, q(5), 2, q(9), "....#####....................."},
        {"In between marks", 2, q(5) - 1, 2, q(9) + 1, "....######...................."},
        {"marks on a later track", 3, 0, 3, 1, ".............................."},
        {"marks on an earlier track", 1, 0, 1, 1, ".............................."},
        {"Out at the end", 2, q(1), 2, q(30), "##############################"},
    };
    for (const Case& c : cases) {
        s.InTrack = c.inTrack;
        s.InPosition = c.in;
        s.OutTrack = c.outTrack;
        s.OutPosition = c.out;
        EXPECT_EQ(Marks(ComputePointMarks(s, 2, start, len)), c.want) << c.name;
    }
}

TEST(DisplayMath, TimeTextByMode) {
    PlayerState s;
    s.CurrentAlbum.TotalLength = 3723400;
    s.RestLength = 100000;
    // The position is 20499 ms into the track, which leaves 41001. Mode 2 adds that to RestLength:
    // 141001 ms, shown as 02：21.
    const int32_t start = 2000, len = 61500, p = 2000 + 20499;
    // 61.5 s shows as 62: an exact half rounds to even, as in the list.
    const char* want[] = {"62：03", "02：21", "01：02", "00：41", "00：20"};
    for (int m = 1; m <= 5; ++m) {
        s.TimeMode = m;
        EXPECT_EQ(SjisToUtf8(TimeText(s, p, start, len)), want[m - 1]) << m;
    }
    // A mode outside 1 to 5 gives an empty text.
    s.TimeMode = 9;
    EXPECT_EQ(TimeText(s, p, start, len), "");
}

TEST(DisplayMath, RestLengthUsesStoredLengthsOrProgramRows) {
    PlayerState s;
    s.CurrentTracks.resize(3, EmptyTrack());
    s.CurrentTracks[0].Length = 10000;
    s.CurrentTracks[1].Length = 20000;
    s.CurrentTracks[2].Length = 30400;
    auto row = [&](int t) {
        PlayRow r;
        r.track = t;
        r.text = MakeTrackRow(s.CurrentTracks[std::size_t(t - 1)]);
        return r;
    };
    // Track 3 is listed twice, so the rows after the first add up to 2 × 30400 = 60800; the stored
    // tracks after the first would give 50400. CurrentTrack counts rows here, so at 3 nothing is
    // left.
    s.rows = {row(1), row(3), row(3)};
    s.CurrentTrack = 1;
    EXPECT_EQ(ComputeRestLength(s), 60800);
    s.playMode = PlayMode::Program;
    EXPECT_EQ(ComputeRestLength(s), 60000); // read back in whole seconds
    s.CurrentTrack = 3;
    EXPECT_EQ(ComputeRestLength(s), 0);
}

// The list's "長さ" and the time panel round the same way, exact halves
// included: a 42 500 ms track reads 00：42 in both.
TEST(DisplayMath, ListLengthAndTimePanelAgreeOnEveryHalfSecond) {
    // Steps of 500 ms meet each whole second and each exact half up to ten minutes. ASSERT ends
    // the run at the first mismatch.
    for (int32_t ms = 0; ms <= 600000; ms += 500) {
        dm::TrackRecord t = dm::EmptyTrack();
        t.Length = ms;
        ASSERT_EQ(dm::MakeTrackRow(t).length, dm::MinSecText(ms)) << ms;
    }
}
