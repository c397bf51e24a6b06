// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/ui/layout/strip_zones.h"

#include <gtest/gtest.h>

namespace dm {
namespace {

using A = StripAction;

// Checks the strip under the player through its lookup functions. StripHit turns a point into an
// action, and AltKeyAction reaches such actions from the keyboard. A switch action then goes to
// StripAfter for the next strip and to SwitchFrames for the frames to play, both of which depend
// on the strip being left. ModeButtonOf and PlayModeOf translate between mode actions and play
// mode numbers.
struct HitCase {
    Strip strip;
    int x;
    int y;
    A expected;
};

// The fixture holds nothing because StripHit needs only the row from GetParam; each HitCase in the
// list below runs as a test of its own.
class StripHitTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(StripHitTest, ZoneUnderThePoint) {
    const HitCase c = GetParam();
    // HitCase has no stream operator here, so the coordinates are added to the failure text to
    // show which point went wrong.
    EXPECT_EQ(StripHit(c.strip, c.x, c.y), c.expected) << "x " << c.x << " y " << c.y;
}

// Many rows pair the edge of a zone with the pixel beyond it: on Default, SwitchLeft covers x 6 to
// 21, so 5 and 22 give None. The same x has a different meaning on each strip: 31 is ToggleMini on
// Default, MenuFile on Menu and ModeRandom on Mode. When a zone moves, change both of its edge
// rows.
INSTANTIATE_TEST_SUITE_P(AllStrips, StripHitTest,
                         ::testing::Values(
                             // zone edges are inclusive; the gaps between zones hit nothing
                             HitCase{Strip::Default, 5, 5, A::None}, HitCase{Strip::Default, 6, 5, A::SwitchLeft},
                             HitCase{Strip::Default, 21, 5, A::SwitchLeft}, HitCase{Strip::Default, 22, 5, A::None},
                             HitCase{Strip::Default, 31, 5, A::ToggleMini},
                             HitCase{Strip::Default, 71, 5, A::ToggleMini}, HitCase{Strip::Default, 96, 5, A::None},
                             HitCase{Strip::Default, 97, 5, A::Lookup}, HitCase{Strip::Default, 138, 5, A::Lookup},
                             HitCase{Strip::Default, 163, 5, A::Tray}, HitCase{Strip::Default, 210, 5, A::Tray},
                             HitCase{Strip::Default, 222, 5, A::SwitchRight},
                             HitCase{Strip::Default, 237, 5, A::SwitchRight}, HitCase{Strip::Default, 238, 5, A::None},
                             HitCase{Strip::Menu, 31, 0, A::MenuFile}, HitCase{Strip::Menu, 54, 18, A::MenuFile},
                             HitCase{Strip::Menu, 55, 9, A::None}, HitCase{Strip::Menu, 67, 9, A::MenuPrint},
                             HitCase{Strip::Menu, 100, 9, A::MenuControl}, HitCase{Strip::Menu, 144, 9, A::MenuOption},
                             HitCase{Strip::Menu, 157, 9, A::MenuSearch}, HitCase{Strip::Menu, 210, 9, A::MenuHelp},
                             HitCase{Strip::Menu, 6, 9, A::SwitchLeft}, HitCase{Strip::Menu, 230, 9, A::SwitchRight},
                             HitCase{Strip::Mode, 31, 9, A::ModeRandom}, HitCase{Strip::Mode, 49, 9, A::None},
                             HitCase{Strip::Mode, 62, 9, A::ModeIntro}, HitCase{Strip::Mode, 91, 9, A::ModeProgram},
                             HitCase{Strip::Mode, 138, 9, A::ModePoint}, HitCase{Strip::Mode, 151, 9, A::ModeOnce},
                             HitCase{Strip::Mode, 180, 9, A::ModeThumb}, HitCase{Strip::Mode, 211, 9, A::ModeThumb},
                             HitCase{Strip::Mode, 212, 9, A::None},
                             // outside 0 <= y <= height nothing is hit
                             HitCase{Strip::Mode, 31, -1, A::None}, HitCase{Strip::Mode, 31, 19, A::None},
                             HitCase{Strip::Default, 100, 18, A::Lookup}));

TEST(StripSwitch, LeftAndRightZonesCycleThroughTheThreeStrips) {
    // SwitchLeft runs Default, Menu, Mode and back to Default. SwitchRight runs the other way
    // round, so one step to each side returns to the strip it started from.
    EXPECT_EQ(StripAfter(Strip::Default, A::SwitchLeft), Strip::Menu);
    EXPECT_EQ(StripAfter(Strip::Menu, A::SwitchLeft), Strip::Mode);
    EXPECT_EQ(StripAfter(Strip::Mode, A::SwitchLeft), Strip::Default);
    EXPECT_EQ(StripAfter(Strip::Default, A::SwitchRight), Strip::Mode);
    EXPECT_EQ(StripAfter(Strip::Mode, A::SwitchRight), Strip::Menu);
    EXPECT_EQ(StripAfter(Strip::Menu, A::SwitchRight), Strip::Default);
}

TEST(StripSwitch, EachSwitchPlaysItsOwnFrames) {
    struct Case {
        Strip from;
        A side;
        int first, last;
    };
    // The range follows from the strip being left and the side. Default to Menu by the left zone
    // is 1 to 18, while Menu back to Default by the right zone is 98 to 114, a range of its own
    // and not the first one reversed. The numbers have gaps, for example 58 and 76, so a range
    // cannot be worked out from its neighbour.
    for (const Case c : {Case{Strip::Default, A::SwitchLeft, 1, 18}, Case{Strip::Menu, A::SwitchLeft, 19, 38},
                         Case{Strip::Mode, A::SwitchLeft, 39, 57}, Case{Strip::Default, A::SwitchRight, 59, 75},
                         Case{Strip::Mode, A::SwitchRight, 77, 94}, Case{Strip::Menu, A::SwitchRight, 98, 114}}) {
        const FrameRange f = SwitchFrames(c.from, c.side);
        EXPECT_EQ(f.first, c.first);
        EXPECT_EQ(f.last, c.last);
    }
}

TEST(StripModes, ModeButtonsAndPlayModesMapBothWays) {
    for (int m : {1, 2, 3, 4, 6, 7}) {
        // This has to be an ASSERT, because the next line dereferences the optional, which is
        // undefined when it is empty.
        ASSERT_TRUE(ModeButtonOf(m).has_value()) << m;
        EXPECT_EQ(PlayModeOf(*ModeButtonOf(m)), m);
    }
    EXPECT_FALSE(ModeButtonOf(5).has_value()); // Normal has no indicator
    // An action that is no mode button gives 0, a number outside the modes tried in the loop
    // above.
    EXPECT_EQ(PlayModeOf(A::MenuFile), 0);
}

TEST(StripKeys, AltArrowsSwitchAndLettersOpenMenusOnlyOnTheMenuStrip) {
    // Down stands for the left zone and Up for the right one, so Down on Mode leads on to Default
    // through StripAfter.
    EXPECT_EQ(AltKeyAction(Strip::Mode, kKeyDown), A::SwitchLeft);
    EXPECT_EQ(AltKeyAction(Strip::Default, kKeyUp), A::SwitchRight);
    EXPECT_EQ(AltKeyAction(Strip::Menu, 'F'), A::MenuFile);
    EXPECT_EQ(AltKeyAction(Strip::Menu, 'H'), A::MenuHelp);
    EXPECT_EQ(AltKeyAction(Strip::Menu, 'X'), A::None);
    EXPECT_EQ(AltKeyAction(Strip::Default, 'F'), A::None);
    EXPECT_EQ(AltKeyAction(Strip::Mode, 'C'), A::None);
}

} // namespace
} // namespace dm
