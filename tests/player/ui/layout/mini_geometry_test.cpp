// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/ui/layout/mini_geometry.h"

#include <gtest/gtest.h>

namespace dm {
namespace {

// Checks the arithmetic behind the mini window: which title zone a point hits, how far a hinted
// panel moves, and where a remembered position lands on the screen. PlaceOnScreen corrects a
// single position, and SwitchPositions returns a position corrected in the same way while it
// stores the place the window is leaving.
TEST(MiniTitle, ThreeZonesOfTheTopThirteenPixels) {
    EXPECT_EQ(MiniTitleHit(0, 0), MiniTitleAction::Normal);
    EXPECT_EQ(MiniTitleHit(16, 12), MiniTitleAction::Normal);
    EXPECT_EQ(MiniTitleHit(17, 5), MiniTitleAction::Move);
    EXPECT_EQ(MiniTitleHit(239, 5), MiniTitleAction::Move);
    EXPECT_EQ(MiniTitleHit(240, 5), MiniTitleAction::Close);
    EXPECT_EQ(MiniTitleHit(255, 5), MiniTitleAction::Close);
    EXPECT_EQ(MiniTitleHit(100, 13), MiniTitleAction::None);
    EXPECT_EQ(MiniTitleHit(256, 5), MiniTitleAction::None);
}

TEST(MiniHints, OneAndThreeMoveDownTwoIsHidden) {
    EXPECT_EQ(MiniShift(MiniHint::Down11), 11);
    EXPECT_EQ(MiniShift(MiniHint::Down12), 12);
    EXPECT_EQ(MiniShift(MiniHint::Hidden), 0);
    EXPECT_EQ(MiniShift(MiniHint::None), 0);
    EXPECT_FALSE(VisibleInMini(MiniHint::Hidden));
    EXPECT_TRUE(VisibleInMini(MiniHint::Down11));
}

TEST(MiniPlacement, PositionsOffTheScreenComeBackAndNegativeTopBecomesZero) {
    const ScreenSize screen{1280, 1024};
    struct Case {
        WindowPosition in, out;
    };
    // Positions are top, then left. The limit lies 20 pixels before the far edge: top 1004 of 1024
    // and left 1260 of 1280 stay, and one pixel more sends that coordinate alone to 0. A negative
    // left is kept.
    for (const Case c : {Case{{-5, -5}, {0, -5}}, Case{{1004, 1260}, {1004, 1260}}, Case{{1005, 100}, {0, 100}},
                         Case{{100, 1261}, {100, 0}}, Case{{300, 400}, {300, 400}}}) {
        EXPECT_EQ(PlaceOnScreen(c.in, screen), c.out) << c.in.top << "," << c.in.left;
    }
}

TEST(MiniPlacement, GoingMiniAndBackRemembersBothPositions) {
    const ScreenSize screen{1280, 1024};
    MiniPositions pos{{100, 200}, {2000, 50}}; // the mini position is off screen
    const WindowPosition mini = SwitchPositions(pos, true, WindowPosition{120, 210}, screen);
    // Top 2000 is past the limit of 1004 and becomes 0, while left 50 fits and stays.
    EXPECT_EQ(mini, (WindowPosition{0, 50}));
    EXPECT_EQ(pos.normal, (WindowPosition{120, 210})); // where the window stood
    const WindowPosition normal = SwitchPositions(pos, false, WindowPosition{30, 40}, screen);
    EXPECT_EQ(normal, (WindowPosition{120, 210}));
    EXPECT_EQ(pos.mini, (WindowPosition{30, 40}));
}

} // namespace
} // namespace dm
