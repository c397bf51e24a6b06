// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/engine/display_math.h"

#include "core/sjis.h"
#include "core/track_row.h"

namespace dm {

// Turns positions and lengths in milliseconds into what the panels show: a marker pixel, a time
// text and the thirty point marks. The functions keep nothing between calls and read everything
// from the PlayerState passed in. TimeText picks a value by the time mode and formats it, in
// Program mode from a sum of RowSeconds. The rest length that ComputeRestLength works out must
// already be stored in the state when mode 2 is shown.
std::optional<int> MarkerPixel(int32_t p, int32_t s, int32_t L) {
    // A shorter track would make the step below 0, and the division by it would fail.
    if (L < kMarkerSteps)
        return std::nullopt;
    // With L 240000 a step is 1387, so a position 120000 into the track gives 86. Less than one
    // step before the start still gives 0, because the division cuts towards zero.
    const int64_t x = (int64_t(p) - s) / (L / kMarkerSteps);
    if (x < 0 || x > kMarkerSteps - 1)
        return std::nullopt;
    return int(x);
}

std::string MinSecText(int64_t ms) { return FormatMinSec(int(RoundedSeconds(ms))); }

int RowSeconds(const PlayRow& row) {
    const std::string& s = row.text.length;
    auto num = [&](std::size_t at) {
        if (s.size() < at + 2)
            return 0;
        const char a = s[at], b = s[at + 1];
        if (a < '0' || a > '9' || b < '0' || b > '9')
            return 0;
        return (a - '0') * 10 + (b - '0');
    };
    // The fullwidth colon takes two bytes in Shift-JIS, so the seconds start at byte 4: "03：25"
    // gives 3 * 60 + 25 = 205.
    return num(0) * 60 + num(4);
}

SjisText TimeModeName(int mode) {
    switch (mode) {
    case 1: return SjisText::FromUtf8("総時間");
    case 2: return SjisText::FromUtf8("残り時間");
    case 3: return SjisText::FromUtf8("曲時間");
    case 4: return SjisText::FromUtf8("曲残り時間");
    case 5: return SjisText::FromUtf8("曲経過時間");
    default: return {};
    }
}

namespace {

// A data track's row is shown but never played: no total counts it. Without
// a table of contents read here every row counts.
bool PlayedRow(const PlayerState& state, const PlayRow& row) {
    return state.TrackCount() == 0 || state.Playable(row.track);
}

} // namespace

std::string TimeText(const PlayerState& state, int32_t p, int32_t s, int32_t L) {
    switch (state.TimeMode) {
    case 1:
        if (state.playMode == PlayMode::Program) {
            int seconds = 0;
            for (const PlayRow& row : state.rows)
                if (PlayedRow(state, row))
                    seconds += RowSeconds(row);
            return FormatMinSec(seconds);
        }
        return MinSecText(MusicTotalLength(state));
    // What is left of this track plus the rows after it: s 200000, L 240000, rest 600000 and p
    // 260000 leave 780000, or 13 minutes.
    case 2: return MinSecText(int64_t(s) + L + state.RestLength - p);
    case 3: return MinSecText(L);
    case 4: return MinSecText(int64_t(L) - (int64_t(p) - s));
    case 5: return MinSecText(int64_t(p) - s);
    default: return {};
    }
}

int32_t MusicTotalLength(const PlayerState& state) {
    const int n = state.TrackCount();
    bool allMusic = true;
    for (int t = 1; t <= n && allMusic; ++t)
        allMusic = state.Playable(t);
    if (allMusic)
        return state.CurrentAlbum.TotalLength;
    int64_t sum = 0;
    for (int t = 1; t <= n; ++t)
        if (state.Playable(t))
            sum += state.PlayEnd(t) - state.Start(t);
    return int32_t(sum);
}

int32_t ComputeRestLength(const PlayerState& state) {
    int64_t sum = 0;
    for (int r = state.CurrentTrack + 1; r <= state.RowCount(); ++r) {
        const PlayRow& row = state.rows[std::size_t(r - 1)];
        if (!PlayedRow(state, row))
            continue;
        if (state.playMode == PlayMode::Program) {
            // Program rows are counted as the list shows them, in whole seconds, hence the factor
            // to milliseconds.
            sum += int64_t(RowSeconds(row)) * 1000;
        } else if (row.track >= 1 && row.track <= int(state.CurrentTracks.size())) {
            sum += state.CurrentTracks[std::size_t(row.track - 1)].Length;
        }
    }
    return int32_t(sum);
}

PointMarks ComputePointMarks(const PlayerState& state, int t, int32_t s, int32_t L) {
    PointMarks marks;
    marks.fill(PointMark::Off);
    const int32_t g = L / 30;
    // The remainder of the division goes in front, so that mark 30 falls exactly on s + L: with s
    // 0 and L 100, g is 3, b is 10 and q(30) is 100.
    const int64_t b = int64_t(s) + L % 30;
    auto q = [&](int i) { return b + int64_t(i) * g; };
    int i = 1;
    // An In mark on a later track leaves all 30 off. With In at 50 in the example above, mark 14
    // (52) is the first lit.
    if (state.InTrack >= t) {
        while (i <= 30) {
            if (t == state.InTrack && q(i) >= state.InPosition) {
                marks[std::size_t(i - 1)] = PointMark::Lit;
                ++i;
                break;
            }
            marks[std::size_t(i - 1)] = PointMark::Off;
            ++i;
        }
    }
    // Goes on from the i reached above: Out at 70 lights up to mark 20. Without an Out mark
    // OutTrack is 0 and nothing more is lit.
    if (state.OutTrack >= t) {
        while (i <= 30) {
            marks[std::size_t(i - 1)] = PointMark::Lit;
            const bool reached = q(i) >= state.OutPosition;
            ++i;
            if (reached)
                break;
        }
    }
    for (; i <= 30; ++i)
        marks[std::size_t(i - 1)] = PointMark::Off;
    return marks;
}

} // namespace dm
