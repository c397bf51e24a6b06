// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/ui/layout/mini_geometry.h"

namespace dm {

// Holds the mini mode arithmetic without touching a widget, so callers pass in positions and sizes
// and apply the results themselves.
int MiniShift(MiniHint hint) {
    switch (hint) {
    case MiniHint::Down11: return 11;
    case MiniHint::Down12: return 12;
    default: return 0;
    }
}

bool VisibleInMini(MiniHint hint) { return hint != MiniHint::Hidden; }

MiniTitleAction MiniTitleHit(int x, int y) {
    // The far edges are excluded: x 0 to 16 is Normal, 17 to 239 Move and 240 to 255 Close.
    if (y < 0 || y >= kMiniTitleHeight || x < 0 || x >= kMiniWidth)
        return MiniTitleAction::None;
    if (x <= 16)
        return MiniTitleAction::Normal;
    if (x >= 240)
        return MiniTitleAction::Close;
    return MiniTitleAction::Move;
}

WindowPosition PlaceOnScreen(WindowPosition p, ScreenSize screen) {
    // On a 1024 x 768 screen a top of 748 is kept and 749 becomes 0.
    if (p.top > screen.height - 20)
        p.top = 0;
    if (p.left > screen.width - 20)
        p.left = 0;
    if (p.top < 0)
        p.top = 0;
    return p;
}

WindowPosition SwitchPositions(MiniPositions& positions, bool toMini, WindowPosition current, ScreenSize screen) {
    if (toMini) {
        // The position being left is stored as it stands; it is clamped only when it is entered
        // again.
        positions.normal = current;
        positions.mini = PlaceOnScreen(positions.mini, screen);
        return positions.mini;
    }
    positions.mini = current;
    positions.normal = PlaceOnScreen(positions.normal, screen);
    return positions.normal;
}

} // namespace dm
