// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Mini mode's arithmetic: how the controls move when the window shrinks to
// the mini background, where the window goes, and the zones of the mini
// title strip.
#include "config/settings.h"

#include <cstdint>

namespace dm {

inline constexpr int kMiniWidth = 256;
inline constexpr int kMiniHeight = 92;
inline constexpr int kMiniTitleHeight = 13;

// The hint a control carries: "1" moves down 11 pixels in mini mode, "3"
// moves down 12, "2" is hidden (position bar, point marks); 0 stays.
enum class MiniHint : uint8_t { None = 0, Down11 = 1, Hidden = 2, Down12 = 3 };

// Vertical shift of a control with `hint` when going to mini mode (the
// negation when going back).
int MiniShift(MiniHint hint);
bool VisibleInMini(MiniHint hint);

enum class MiniTitleAction : uint8_t { None, Normal, Close, Move };
// A left click on the mini title strip at (x, y).
MiniTitleAction MiniTitleHit(int x, int y);

struct ScreenSize {
    int width = 1024;
    int height = 768;
};

// A remembered position made usable before a switch: a top or left beyond
// the screen size minus 20 becomes 0, a negative top becomes 0 (a negative
// left is kept, so a window may hang off the left edge).
WindowPosition PlaceOnScreen(WindowPosition p, ScreenSize screen);

// The positions a switch keeps: the one being left is remembered, the one
// being entered is clamped and applied.
struct MiniPositions {
    WindowPosition normal;
    WindowPosition mini;
};
// Switching to mini (toMini) or back, with the window standing at `current`.
// Returns the position to move to; `positions` is updated.
WindowPosition SwitchPositions(MiniPositions& positions, bool toMini, WindowPosition current, ScreenSize screen);

} // namespace dm
