// SPDX-License-Identifier: GPL-3.0-or-later
// The player's widgets driven as a user would, asserting on state.
#include "player/ui/widgets/image_button.h"
#include "player/ui/widgets/point_mark_strip.h"
#include "player/ui/widgets/position_bar.h"
#include "player/ui/widgets/strip_area.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace dm {
namespace {

// Drives the player's button, mark strip, position bar and strip area with synthetic mouse events
// or plain coordinates, and checks the state and signals that come back. Signal spies are
// connected before the action they watch, so their counts and argument lists cover just that
// action. The strip area tests share a fixture that turns the animation off, which lets a strip
// change complete within the call. One of them turns it on again and ends the switch itself with
// FinishSwitch, so no test waits for a timer.
TEST(ImageButtonTest, HeldShowsPressedAndReleaseInsideClicks) {
    ImageButton b(art::Glyph::Play, QSize(32, 16));
    QSignalSpy pressed(&b, &ImageButton::pressed), clicked(&b, &ImageButton::clicked);
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(b.VisibleLook(), ButtonLook::On);
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(clicked.count(), 0); // buttons act on release
    QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(b.VisibleLook(), ButtonLook::Normal);
    EXPECT_EQ(clicked.count(), 1);
}

// The button is 32 pixels wide, so a release at x = 50 lies outside it. The press at (5, 5) still
// ties the release to this button.
TEST(ImageButtonTest, ReleaseOutsideIsNoClick) {
    ImageButton b(art::Glyph::Stop, QSize(32, 16));
    QSignalSpy clicked(&b, &ImageButton::clicked), released(&b, &ImageButton::released);
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(50, 5));
    EXPECT_EQ(clicked.count(), 0);
    ASSERT_EQ(released.count(), 1);
    // released is emitted for an outside release too. Its first argument is false here, which lets
    // a listener end a hold without taking it for a click.
    EXPECT_FALSE(released.at(0).at(0).toBool());
}

// The look itself decides whether input is accepted: the test sets no other enabled state, and
// with the Disabled look neither pressed nor released is emitted.
TEST(ImageButtonTest, DisabledPictureSwallowsClicks) {
    ImageButton b(art::Glyph::Next, QSize(32, 16));
    b.SetLook(ButtonLook::Disabled);
    QSignalSpy pressed(&b, &ImageButton::pressed), released(&b, &ImageButton::released);
    QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(pressed.count(), 0);
    EXPECT_EQ(released.count(), 0);
    EXPECT_EQ(b.VisibleLook(), ButtonLook::Disabled);
}

// A press of the right button neither emits pressed nor changes the picture, so the Now look set
// beforehand has to survive it.
TEST(ImageButtonTest, RightButtonDoesNothingAndActiveLookStays) {
    ImageButton b(art::Glyph::Pause, QSize(32, 16));
    b.SetLook(ButtonLook::Now);
    QSignalSpy pressed(&b, &ImageButton::pressed);
    QTest::mousePress(&b, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(pressed.count(), 0);
    EXPECT_EQ(b.VisibleLook(), ButtonLook::Now);
}

TEST(ImageButtonTest, DisablingWhileHeldDropsThePress) {
    ImageButton b(art::Glyph::Step, QSize(32, 16));
    QSignalSpy released(&b, &ImageButton::released);
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5));
    // The look changes between press and release. The press was accepted while the button was
    // enabled, yet its release must stay silent, so setting the Disabled look has to forget the
    // hold.
    b.SetLook(ButtonLook::Disabled);
    QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(released.count(), 0);
}

// Replacements() adds up over calls: 30 for the first set, 2 more for marks 4 and 5, and none when
// the same marks are set again.
TEST(PointMarkStripTest, OnlyChangedMarksAreReplaced) {
    PointMarkStrip s;
    PointMarks marks;
    marks.fill(PointMark::Off);
    s.SetMarks(marks);
    EXPECT_EQ(s.Replacements(), 30);
    marks[4] = PointMark::Lit;
    marks[5] = PointMark::Lit;
    s.SetMarks(marks);
    EXPECT_EQ(s.Replacements(), 32);
    s.SetMarks(marks);
    EXPECT_EQ(s.Replacements(), 32);
    EXPECT_EQ(s.Marks()[4], PointMark::Lit);
}

// The marker sits at 40 and is dragged to x = 14 in its own coordinates. The reported value is
// that 14, neither the distance 10 from the press at 4 nor the bar position 54.
TEST(PositionBarTest, MarkerReportsDragRelativeToItself) {
    PositionBar bar;
    bar.SetMarker(40, MarkerLook::Resting);
    QSignalSpy pressed(&bar, &PositionBar::markerPressed), moved(&bar, &PositionBar::markerMoved),
        released(&bar, &PositionBar::markerReleased);
    QWidget* m = bar.Marker();
    QTest::mousePress(m, Qt::LeftButton, {}, QPoint(4, 8));
    // A move event has no button of its own, so that argument is NoButton, while the held left
    // button goes into the button state.
    QMouseEvent move(QEvent::MouseMove, QPointF(14, 8), m->mapToGlobal(QPointF(14, 8)), Qt::NoButton, Qt::LeftButton,
                     {});
    // sendEvent delivers before it returns, so the move is handled ahead of the release that
    // follows.
    QCoreApplication::sendEvent(m, &move);
    QTest::mouseRelease(m, Qt::LeftButton, {}, QPoint(14, 8));
    EXPECT_EQ(pressed.count(), 1);
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(0).toInt(), 14);
    EXPECT_EQ(released.count(), 1);
    EXPECT_EQ(bar.MarkerLeft(), 40); // the engine moves it, not the bar
}

class StripAreaTest : public ::testing::Test {
protected:
    // Runs before each test of the fixture. Without the animation, CurrentStrip() can be read
    // straight after a switch; with strips and search enabled, the default strip's buttons respond
    // until a test disables them.
    void SetUp() override {
        area.SetAnimationEnabled(false);
        area.SetStripsEnabled(true);
        area.SetSearchEnabled(true);
    }
    // Each test gets a new fixture object, so the current strip, indicator and covers never carry
    // over from one test to the next.
    StripArea area;
};

// x = 10 lies in the left switch zone and steps from Default to Menu to Mode. x = 230 lies in the
// right one and steps back from Mode to Menu, which makes three changes.
TEST_F(StripAreaTest, SwitchZonesChangeTheStrip) {
    QSignalSpy changed(&area, &StripArea::stripChanged);
    area.ClickAt(10, 5);
    EXPECT_EQ(area.CurrentStrip(), Strip::Menu);
    area.ClickAt(10, 5);
    EXPECT_EQ(area.CurrentStrip(), Strip::Mode);
    area.ClickAt(230, 5);
    EXPECT_EQ(area.CurrentStrip(), Strip::Menu);
    EXPECT_EQ(changed.count(), 3);
}

// Four clicks give three signals. The second click at x = 100 must add nothing, otherwise the mini
// and tray actions would not be found at places 1 and 2.
TEST_F(StripAreaTest, DefaultStripButtonsAndTheDisabledLookup) {
    QSignalSpy spy(&area, &StripArea::actionTriggered);
    area.ClickAt(100, 5);
    area.SetSearchEnabled(false); // album known: the lookup picture is disabled
    area.ClickAt(100, 5);
    area.ClickAt(40, 5); // mini still works in the disabled picture
    area.SetStripsEnabled(false);
    area.ClickAt(170, 5); // and so does the tray
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy.at(0).at(0).value<StripAction>(), StripAction::Lookup);
    EXPECT_EQ(spy.at(1).at(0).value<StripAction>(), StripAction::ToggleMini);
    EXPECT_EQ(spy.at(2).at(0).value<StripAction>(), StripAction::Tray);
}

// The click is at x = 130 but the second argument is 127, the left edge of the zone hit, so it
// does not depend on where inside the zone the click falls.
TEST_F(StripAreaTest, MenuZonesReportTheirLeftEdge) {
    area.SwitchBy(StripAction::SwitchLeft);
    QSignalSpy spy(&area, &StripArea::actionTriggered);
    area.ClickAt(130, 9);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<StripAction>(), StripAction::MenuOption);
    EXPECT_EQ(spy.at(0).at(1).toInt(), 127);
}

// Three clicks give one signal: the first has no disc, the second meets a covered mode. The third
// repeats the first position with strips enabled and shows that the zone itself works.
TEST_F(StripAreaTest, ModeStripIgnoresClicksWithoutDiscAndOnCovers) {
    area.SwitchBy(StripAction::SwitchRight);
    ASSERT_EQ(area.CurrentStrip(), Strip::Mode);
    QSignalSpy spy(&area, &StripArea::actionTriggered);
    area.SetStripsEnabled(false);
    area.ClickAt(35, 9); // Random, no disc
    area.SetStripsEnabled(true);
    area.SetModeAvailable(6, false);
    area.ClickAt(95, 9); // Program covered: no playlist
    area.ClickAt(35, 9);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<StripAction>(), StripAction::ModeRandom);
}

// While indicator 2 is lit, a click on it emits indicatorClicked(2) in place of actionTriggered,
// so one click cannot both leave and enter the mode. Indicator() is 0 once it is unlit.
TEST_F(StripAreaTest, ClickOnTheLitIndicatorLeavesTheMode) {
    area.SwitchBy(StripAction::SwitchRight);
    area.SetIndicator(2, true);
    QSignalSpy enter(&area, &StripArea::actionTriggered), leave(&area, &StripArea::indicatorClicked);
    area.ClickAt(70, 9);
    EXPECT_EQ(enter.count(), 0);
    ASSERT_EQ(leave.count(), 1);
    EXPECT_EQ(leave.at(0).at(0).toInt(), 2);
    area.SetIndicator(2, false);
    EXPECT_EQ(area.Indicator(), 0);
}

TEST_F(StripAreaTest, AnimatedSwitchShowsTheNewStripOnlyAtTheEnd) {
    area.SetAnimationEnabled(true);
    QSignalSpy spy(&area, &StripArea::actionTriggered);
    // With the animation on, the click only starts the switch: CurrentStrip() keeps the old value
    // until FinishSwitch().
    area.ClickAt(10, 5);
    EXPECT_TRUE(area.Switching());
    EXPECT_EQ(area.CurrentStrip(), Strip::Default);
    area.ClickAt(40, 5); // no clicks while the strips change
    EXPECT_EQ(spy.count(), 0);
    area.FinishSwitch();
    EXPECT_EQ(area.CurrentStrip(), Strip::Menu);
}

} // namespace
} // namespace dm
