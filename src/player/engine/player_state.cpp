// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/engine/player_state.h"

namespace dm {

// Turns a play mode into its caption and answers per-track lookups for PlayerState. Track numbers
// are 1-based and the arrays 0-based; a number outside the table gives 0 instead of an
// out-of-range read.
const char* PlayModeCaption(PlayMode mode) {
    switch (mode) {
    case PlayMode::Random: return "Random";
    case PlayMode::Intro: return "Intro";
    case PlayMode::Point: return "Point";
    case PlayMode::Once: return "Once";
    case PlayMode::Normal: return "Normal";
    case PlayMode::Program: return "Program";
    case PlayMode::Thumb: return "Thumb";
    }
    return "Normal";
}

} // namespace dm

namespace dm {

int32_t PlayerState::Start(int t) const { return t >= 1 && t <= toc.TrackCount() ? toc.starts[std::size_t(t - 1)] : 0; }

int32_t PlayerState::TL(int t) const { return t >= 1 && t <= toc.TrackCount() ? toc.lengths[std::size_t(t - 1)] : 0; }

int32_t PlayerState::Len(int t) const { return t >= 1 && t <= toc.TrackCount() ? TrackLength(toc, t) : 0; }

int32_t PlayerState::PlayEnd(int t) const {
    // A track starting at 180000 ms with length 60000 would end at 240000; if audio ends at
    // 230000, play stops there.
    const int32_t end = Start(t) + Len(t);
    return end < AudioEnd() ? end : AudioEnd();
}

int32_t PlayerState::Stored(int t) const {
    return t >= 1 && t <= int(CurrentTracks.size()) ? int32_t(CurrentTracks[std::size_t(t - 1)].Length) : 0;
}

} // namespace dm
