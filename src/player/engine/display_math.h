// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arithmetic behind the player's displays: the time panel, the
// position marker, the 30 point marks and the rest length.
#include "core/sjis_text.h"
#include "player/engine/player_display.h"
#include "player/engine/player_state.h"

#include <optional>
#include <string>

namespace dm {

inline constexpr int kMarkerSteps = 173; // marker positions 0..172 while following play
inline constexpr int kMarkerDragMax = 171; // leftmost pixel the drag can reach is 171

// Marker pixel for absolute position p in a track starting at s with stored
// length L: (p - s) div (L div 173) when that lies in 0..172. nullopt when L
// is below 173 (the whole time update is then skipped) or x is out of range.
std::optional<int> MarkerPixel(int32_t p, int32_t s, int32_t L);

// "%.2d：%.2d" of ms rounded to whole seconds as the list rounds them
// (an exact half to even), Shift-JIS.
std::string MinSecText(int64_t ms);

// A row's "長さ" read back: minutes from its first two characters, seconds
// from the fifth and sixth (unreadable parts count 0).
int RowSeconds(const PlayRow& row);

// Names of the time modes 1..5 ("総時間" ...), the time panel's hint;
// empty outside.
SjisText TimeModeName(int mode);

// The time panel for position p in track t (start s, stored length L).
std::string TimeText(const PlayerState& state, int32_t p, int32_t s, int32_t L);

// RestLength: the lengths of the rows after the current one; in Program
// mode read back from their "長さ", otherwise the tracks' stored lengths.
int32_t ComputeRestLength(const PlayerState& state);
// The disc's total for the time panel: its length, or on a disc that holds
// data too (an enhanced CD) the length of its music only.
int32_t MusicTotalLength(const PlayerState& state);

// The 30 point marks for track t of the selected row (start s, stored
// length L), the In button being usable.
PointMarks ComputePointMarks(const PlayerState& state, int t, int32_t s, int32_t L);

} // namespace dm
