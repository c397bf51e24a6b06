// SPDX-License-Identifier: GPL-3.0-or-later
// The player window over the real engine, driven with the mouse and keys.
#include "player/ui/player_window_harness.h"

#include "core/sjis.h"
#include "player/ui/player_tray.h"
#include "player/ui/widgets/banner_menu.h"
#include "player/ui/widgets/image_button.h"
#include "player/ui/widgets/info_panel.h"
#include "player/ui/widgets/mini_title_bar.h"
#include "player/ui/widgets/point_mark_strip.h"
#include "player/ui/widgets/position_bar.h"
#include "player/ui/widgets/strip_area.h"

#include <QAction>
#include <QTextDocument>
#include <QDialog>
#include <QTimer>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace dmtest {
namespace {

using dm::ButtonLook;
using dm::PlayerButton;
using dm::PlayerCommand;

// Plays out user actions against the window, a simulated drive and the engine, then compares
// button looks, panel texts and engine state. The usual path is to insert a disc, click a widget
// found by its object name, let playback run with Wait, and read the outcome from the window, from
// h.player() or from h.drive. Lengths, waits and positions are in milliseconds. Drive positions
// count from the disc, so they are compared with h.Start(n) plus an offset into track n. The order
// matters inside a test, because later steps build on the mode, marker or strip that earlier ones
// left.
class PlayerWindowScenario : public ::testing::Test {
protected:
    ButtonLook Look(PlayerButton b) { return h.window->Button(b)->VisibleLook(); }
    // A command's action and its button are two routes to the same function with separate states,
    // so a test that changes the transport has to look at both.
    bool Enabled(PlayerCommand c) { return h.window->CommandAction(c)->isEnabled(); }
    // The tooltip of the time panel names the current time mode, which lets a test check the mode
    // the user sees apart from the engine's TimeMode number.
    QString Hint() { return h.window->findChild<dm::InfoPanel*>("PnlTime")->toolTip(); }

    // GoogleTest builds a new fixture for each test, so disc, settings and window state do not
    // carry over from one test to the next.
    PlayerWindowHarness h;
};

// A tick while a modal box waits (the options, a message) goes on: the disc
// is taken in behind it; only what would ask the user waits.
TEST_F(PlayerWindowScenario, TheTimerRunsOnWhileAModalBoxIsOpen) {
    // The disc goes straight into the drive, and the tick sent from inside the box is what has to
    // take it in.
    h.drive.InsertDisc(dm::SimDisc::FromLengths({20000, 20000}));
    QDialog box;
    box.setModal(true);
    // Starts at the value that would fail the check, so a callback that never ran cannot pass as
    // success.
    dm::DiscState during = dm::DiscState::NoDisc;
    // A zero timer fires once box.exec() runs its event loop, which places the tick while the box
    // is open. With the box as context, the callback is dropped if the box goes first.
    QTimer::singleShot(0, &box, [&] {
        // Called by name, so TmrBarTimer must stay known to Qt's meta-object system. On the same
        // thread the call is direct, and the state read on the next line already includes its
        // effect.
        QMetaObject::invokeMethod(h.window.get(), "TmrBarTimer");
        during = h.player().discState;
        // Ends exec(); without it the test would wait for ever. The state was stored before this,
        // so it shows what happened behind the open box.
        box.accept();
    });
    box.exec();
    EXPECT_EQ(during, dm::DiscState::Present);
}

TEST_F(PlayerWindowScenario, WithoutADiscOnlyEjectIsUsable) {
    // The looped checks share one source line, so the button's number is streamed out to tell
    // which one failed.
    for (PlayerButton b :
         {PlayerButton::Stop, PlayerButton::Play, PlayerButton::Pause, PlayerButton::Prev, PlayerButton::Next,
          PlayerButton::Repeat, PlayerButton::In, PlayerButton::Out, PlayerButton::Back, PlayerButton::Step})
        EXPECT_EQ(Look(b), ButtonLook::Disabled) << int(b);
    EXPECT_EQ(Look(PlayerButton::Eject), ButtonLook::Normal);
    for (PlayerCommand c :
         {PlayerCommand::Stop, PlayerCommand::Play, PlayerCommand::Pause, PlayerCommand::Prev, PlayerCommand::Next,
          PlayerCommand::NewJapanese, PlayerCommand::Properties, PlayerCommand::PrintCassette})
        EXPECT_FALSE(Enabled(c)) << int(c);
    EXPECT_EQ(h.window->findChild<dm::PositionBar*>("PnlIndiBack")->CurrentMarkerLook(), dm::MarkerLook::Disabled);
    EXPECT_EQ(h.window->findChild<dm::PointMarkStrip*>("ImgPoints")->Marks()[0], dm::PointMark::Disabled);

    // A click on Play's disabled picture does nothing.
    PlayerWindowHarness::Click(h.window->findChild<dm::ImageButton*>("BtnPlay"));
    // Initial is the transport state before a disc has been taken in; with a disc in and nothing
    // playing it is Stopped. A click that got through would have moved it on.
    EXPECT_EQ(h.player().transportState, dm::TransportState::Initial);
    // The mode strip ignores its buttons without a disc.
    h.window->findChild<dm::StripArea*>("PnlStrip")->SetAnimationEnabled(false);
    // With animation off the strip changes at once, so the click that follows does not meet a
    // strip still on its way.
    h.window->findChild<dm::StripArea*>("PnlStrip")->SwitchBy(dm::StripAction::SwitchRight);
    h.window->findChild<dm::StripArea*>("PnlStrip")->ClickAt(35, 9);
    EXPECT_EQ(h.player().playMode, dm::PlayMode::Normal);
}

TEST_F(PlayerWindowScenario, ATakenOutDiscDisablesTheControlsAgain) {
    h.Insert({30'000, 40'000});
    // Shows that the disc had enabled Play; otherwise the Disabled look after removal would prove
    // nothing.
    ASSERT_EQ(Look(PlayerButton::Play), ButtonLook::Normal);
    EXPECT_EQ(h.window->findChild<QTreeWidget*>("LsvCDData")->topLevelItemCount(), 2);
    PlayerWindowHarness::Click(h.window->findChild<dm::ImageButton*>("BtnPlay"));
    // Two seconds into the 30-second first track, so the disc leaves during playback and the
    // running time, track number and tray animation have something to reset.
    h.Wait(2000);
    h.Remove();
    EXPECT_EQ(Look(PlayerButton::Play), ButtonLook::Disabled);
    EXPECT_EQ(Look(PlayerButton::Stop), ButtonLook::Disabled);
    EXPECT_FALSE(Enabled(PlayerCommand::Play));
    EXPECT_EQ(h.window->findChild<dm::InfoPanel*>("PnlTime")->text(), QStringLiteral("--：--"));
    EXPECT_EQ(h.window->findChild<dm::InfoPanel*>("PnlTrackNo")->text(), QStringLiteral("Tr.--"));
    EXPECT_EQ(h.window->findChild<dm::InfoPanel*>("PnlMode")->text(), QStringLiteral("Normal"));
    EXPECT_EQ(h.window->findChild<QTreeWidget*>("LsvCDData")->topLevelItemCount(), 0);
    EXPECT_FALSE(h.window->findChild<dm::StripArea*>("PnlStrip")->StripsEnabled());
    EXPECT_EQ(h.window->Tray().Animation(), dm::TrayAnimation::Off);
}

TEST_F(PlayerWindowScenario, ButtonLooksFollowPlayPauseAndStop) {
    h.Insert({30'000, 40'000});
    // A disc alone does not enable Stop and Pause; they need a transport that is playing or
    // paused.
    EXPECT_EQ(Look(PlayerButton::Stop), ButtonLook::Disabled);
    EXPECT_EQ(Look(PlayerButton::Pause), ButtonLook::Disabled);

    PlayerWindowHarness::Click(h.window->findChild<dm::ImageButton*>("BtnPlay"));
    // Now marks the button of the state the player is in. The Play command is disabled at the same
    // time, since playback is already running.
    EXPECT_EQ(Look(PlayerButton::Play), ButtonLook::Now);
    EXPECT_EQ(Look(PlayerButton::Stop), ButtonLook::Normal);
    EXPECT_EQ(Look(PlayerButton::Pause), ButtonLook::Normal);
    EXPECT_FALSE(Enabled(PlayerCommand::Play));
    EXPECT_EQ(h.window->Tray().FrameInterval(), 100);

    h.Wait(1500);
    PlayerWindowHarness::Click(h.window->findChild<dm::ImageButton*>("BtnPause"));
    EXPECT_EQ(h.player().transportState, dm::TransportState::Paused);
    // Pausing keeps Play at Now and adds Pause, so two buttons are lit together. Code that expects
    // a single Now button would misread the paused state.
    EXPECT_EQ(Look(PlayerButton::Play), ButtonLook::Now);
    EXPECT_EQ(Look(PlayerButton::Pause), ButtonLook::Now);
    EXPECT_EQ(h.window->CommandAction(PlayerCommand::Pause)->text(), QStringLiteral("一時停止解除"));
    // The tray frames go four times slower while paused, 400 ms against 100 ms in playback.
    EXPECT_EQ(h.window->Tray().FrameInterval(), 400);

    // The control menu's command resumes, as the button would.
    h.window->CommandAction(PlayerCommand::Pause)->trigger();
    EXPECT_EQ(h.player().transportState, dm::TransportState::Playing);
    EXPECT_EQ(Look(PlayerButton::Pause), ButtonLook::Normal);
    EXPECT_EQ(h.window->CommandAction(PlayerCommand::Pause)->text(), QStringLiteral("一時停止"));

    PlayerWindowHarness::Click(h.window->findChild<dm::ImageButton*>("BtnStop"));
    EXPECT_EQ(h.player().transportState, dm::TransportState::Stopped);
    // Stop returns the looks to those of a freshly inserted disc: Play is Normal, Stop and Pause
    // are Disabled.
    EXPECT_EQ(Look(PlayerButton::Stop), ButtonLook::Disabled);
    EXPECT_EQ(Look(PlayerButton::Play), ButtonLook::Normal);
    EXPECT_EQ(Look(PlayerButton::Pause), ButtonLook::Disabled);
    EXPECT_TRUE(Enabled(PlayerCommand::Play));
    EXPECT_EQ(h.window->Tray().Animation(), dm::TrayAnimation::Off);
}

TEST_F(PlayerWindowScenario, TimePanelCyclesBothWaysWithPlainClicksOnly) {
    h.Insert({42'000, 35'000});
    const QStringList names = {QStringLiteral("総時間"), QStringLiteral("残り時間"), QStringLiteral("曲時間"),
                               QStringLiteral("曲残り時間"), QStringLiteral("曲経過時間")};
    // The panel starts on names[0], so click i shows names[i % 5]: the first gives names[1], the
    // fourth names[4], and the fifth wraps to names[0]. TimeMode counts from 1, so it is then back
    // at 1.
    for (int i = 1; i <= 5; ++i) {
        PlayerWindowHarness::Click(h.window->findChild<dm::InfoPanel*>("PnlTime"));
        EXPECT_EQ(Hint(), names[i % 5]) << i;
    }
    EXPECT_EQ(h.player().TimeMode, 1);
    // A modifier key makes the panel ignore the click with either button; a Ctrl click that
    // counted would leave mode 2.
    PlayerWindowHarness::Click(h.window->findChild<dm::InfoPanel*>("PnlTime"), Qt::LeftButton, Qt::ControlModifier);
    PlayerWindowHarness::Click(h.window->findChild<dm::InfoPanel*>("PnlTime"), Qt::RightButton, Qt::ShiftModifier);
    EXPECT_EQ(h.player().TimeMode, 1);
    // Right clicks go backwards. From names[0] the first one wraps to names[4], and the fifth is
    // back at names[0].
    for (int i = 4; i >= 0; --i) {
        PlayerWindowHarness::Click(h.window->findChild<dm::InfoPanel*>("PnlTime"), Qt::RightButton);
        EXPECT_EQ(Hint(), names[i]) << i;
    }
    EXPECT_EQ(h.player().TimeMode, 1);
    // The time is shown again at once: mode 3 is the track's length.
    PlayerWindowHarness::Click(h.window->findChild<dm::InfoPanel*>("PnlTime"));
    PlayerWindowHarness::Click(h.window->findChild<dm::InfoPanel*>("PnlTime"));
    // Two clicks lead from mode 1 to mode 3, and track 1 lasts 42'000 ms, hence 42 seconds. The
    // colon is the full-width character, so an ASCII colon would not match.
    EXPECT_EQ(h.window->findChild<dm::InfoPanel*>("PnlTime")->text(), QStringLiteral("00：42"));
}

TEST_F(PlayerWindowScenario, DraggingTheMarkerToTheRightEndPlaysFromTheEndOfTheTrack) {
    // The marker's right end is 171, so a track of 171'000 ms makes one pixel worth 1000 ms and
    // leaves no rounding in the expected position.
    h.Insert({171'000, 60'000});
    PlayerWindowHarness::Click(h.window->findChild<dm::ImageButton*>("BtnPlay"));
    h.Wait(1000);
    h.DragMarkerTo(171);
    EXPECT_EQ(h.window->findChild<dm::PositionBar*>("PnlIndiBack")->MarkerLeft(), 171);
    EXPECT_EQ(h.window->findChild<dm::PositionBar*>("PnlIndiBack")->CurrentMarkerLook(), dm::MarkerLook::Resting);
    // Once the drag is over, the bar's timer must be running, or the marker would stand still
    // while the disc plays on.
    EXPECT_TRUE(h.window->findChild<QTimer*>("TmrBar")->isActive());
    EXPECT_EQ(h.drive.Position(), h.Start(1) + 171'000);
}

TEST_F(PlayerWindowScenario, DraggingWhileStoppedSetsWherePlayWillStart) {
    h.Insert({171'000, 60'000});
    h.DragMarkerTo(171);
    // ResumeOffset counts from the start of the track, unlike the drive position, which includes
    // h.Start(1). The drag to 171 therefore gives exactly 171'000.
    EXPECT_EQ(h.player().ResumeOffset, 171'000);
    h.DragMarkerTo(200); // beyond the bar: the marker stays
    EXPECT_EQ(h.window->findChild<dm::PositionBar*>("PnlIndiBack")->MarkerLeft(), 171);
}

TEST_F(PlayerWindowScenario, PrevAtTheLeftEndOfTrackOneDoesNothingLaterItRestartsTheTrack) {
    h.Insert({173'000, 60'000});
    // The marker at 0 is the condition for Prev doing nothing on track 1, so the test stops here
    // if it does not hold.
    ASSERT_EQ(h.window->findChild<dm::PositionBar*>("PnlIndiBack")->MarkerLeft(), 0);
    PlayerWindowHarness::Click(h.window->findChild<dm::ImageButton*>("BtnPrev"));
    EXPECT_EQ(h.player().CurrentTrack, 1);
    EXPECT_EQ(h.player().transportState, dm::TransportState::Stopped);

    PlayerWindowHarness::Click(h.window->findChild<dm::ImageButton*>("BtnPlay"));
    h.Wait(5000);
    // Five seconds of a 173-second track move the marker by about five pixels. It has to be off 0,
    // because that is what turns Prev from no action into a restart.
    ASSERT_GT(h.window->findChild<dm::PositionBar*>("PnlIndiBack")->MarkerLeft(), 0);
    PlayerWindowHarness::Click(h.window->findChild<dm::ImageButton*>("BtnPrev"));
    EXPECT_EQ(h.player().CurrentTrack, 1);
    EXPECT_EQ(h.player().transportState, dm::TransportState::Playing);
    // The restart lands on the exact first position of the track, and playback goes on without
    // another click on Play.
    EXPECT_EQ(h.drive.Position(), h.Start(1));
}

TEST_F(PlayerWindowScenario, PointMarksLightBetweenInAndOut) {
    h.Insert({30'000, 40'000});
    PlayerWindowHarness::Click(h.window->findChild<dm::ImageButton*>("BtnPlay"));
    h.Wait(10'000);
    QTest::mousePress(h.window->findChild<dm::ImageButton*>("BtnIn"), Qt::LeftButton); // In and Out act on press
    QTest::mouseRelease(h.window->findChild<dm::ImageButton*>("BtnIn"), Qt::LeftButton);
    h.Wait(10'000);
    QTest::mousePress(h.window->findChild<dm::ImageButton*>("BtnOut"), Qt::LeftButton);
    QTest::mouseRelease(h.window->findChild<dm::ImageButton*>("BtnOut"), Qt::LeftButton);
    // The marks are derived from these two points, so a wrong point ends the test here instead of
    // showing up as up to thirty failed marks.
    ASSERT_EQ(h.player().InPosition, h.Start(1) + 10'000);
    ASSERT_EQ(h.player().OutPosition, h.Start(1) + 20'000);
    EXPECT_EQ(Look(PlayerButton::In), ButtonLook::On);
    EXPECT_EQ(Look(PlayerButton::Out), ButtonLook::On);
    // 30 marks of 1000 ms each: mark i stands for i seconds into the track.
    const dm::PointMarks& marks = h.window->findChild<dm::PointMarkStrip*>("ImgPoints")->Marks();
    // Both ends count as inside: In at 10 s and Out at 20 s light marks 10 to 20, eleven in all.
    // Mark i sits at index i - 1, so the lit range is indexes 9 to 19.
    for (int i = 1; i <= 30; ++i) {
        const bool lit = i >= 10 && i <= 20;
        EXPECT_EQ(marks[std::size_t(i - 1)], lit ? dm::PointMark::Lit : dm::PointMark::Off) << i;
    }
    // Clearing In clears both and the marks go dark.
    QTest::mousePress(h.window->findChild<dm::ImageButton*>("BtnIn"), Qt::LeftButton);
    QTest::mouseRelease(h.window->findChild<dm::ImageButton*>("BtnIn"), Qt::LeftButton);
    // Index 14 is mark 15, the middle of the range that was lit before.
    EXPECT_EQ(h.window->findChild<dm::PointMarkStrip*>("ImgPoints")->Marks()[14], dm::PointMark::Off);
    // Out cannot be set without an In point, so with In cleared its button is Disabled and not
    // merely unlit.
    EXPECT_EQ(Look(PlayerButton::Out), ButtonLook::Disabled);
}

TEST_F(PlayerWindowScenario, ModeStripEntersAndTheLitIndicatorLeaves) {
    h.Insert({30'000, 40'000, 20'000});
    dm::StripArea* strip = h.window->findChild<dm::StripArea*>("PnlStrip");
    // The strip has to arrive before the next click, because the same coordinates mean different
    // buttons on different strips.
    strip->SetAnimationEnabled(false);
    PlayerWindowHarness::ClickAt(strip, QPoint(230, 9)); // right zone: the mode strip
    ASSERT_EQ(strip->CurrentStrip(), dm::Strip::Mode);
    PlayerWindowHarness::ClickAt(strip, QPoint(70, 9)); // Intro
    EXPECT_EQ(h.player().playMode, dm::PlayMode::Intro);
    EXPECT_EQ(h.window->findChild<dm::InfoPanel*>("PnlMode")->text(), QStringLiteral("Intro"));
    // The indicator holds the number of the lit mode, 2 for Intro, and 0 when the player is in
    // Normal mode.
    EXPECT_EQ(strip->Indicator(), 2);
    EXPECT_EQ(Look(PlayerButton::Prev), ButtonLook::Disabled);
    EXPECT_FALSE(strip->ModeAvailable(6)); // no playlist: Program is covered
    // This point lies on the covered Program button. The click must leave Intro running and not
    // fall back to Normal.
    PlayerWindowHarness::ClickAt(strip, QPoint(95, 9));
    EXPECT_EQ(h.player().playMode, dm::PlayMode::Intro);
    PlayerWindowHarness::ClickAt(strip, QPoint(70, 9)); // the lit indicator
    EXPECT_EQ(h.player().playMode, dm::PlayMode::Normal);
    EXPECT_EQ(strip->Indicator(), 0);
    EXPECT_EQ(Look(PlayerButton::Prev), ButtonLook::Normal);
}

TEST_F(PlayerWindowScenario, AltKeysSwitchStripsAndOpenMenusOnTheMenuStrip) {
    // The strip is read right after the key, so the change must not be spread over an animation.
    h.window->findChild<dm::StripArea*>("PnlStrip")->SetAnimationEnabled(false);
    QTest::keyClick(h.window.get(), Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(h.window->findChild<dm::StripArea*>("PnlStrip")->CurrentStrip(), dm::Strip::Menu);
    QTest::keyClick(h.window.get(), Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(h.window->findChild<dm::StripArea*>("PnlStrip")->CurrentStrip(), dm::Strip::Default);
    QTest::keyClick(h.window.get(), Qt::Key_Down); // without Alt: nothing
    EXPECT_EQ(h.window->findChild<dm::StripArea*>("PnlStrip")->CurrentStrip(), dm::Strip::Default);
    h.window->show();
    QTest::keyClick(h.window.get(), Qt::Key_C, Qt::AltModifier); // not on the default strip
    EXPECT_FALSE(h.window->findChild<dm::BannerMenu*>("PopControl")->isVisible());
    // A tree widget uses the Down key to move its own current row. The key is sent to the list
    // here to show that with Alt held it reaches the window and switches the strip.
    QTest::keyClick(h.window->findChild<QTreeWidget*>("LsvCDData"), Qt::Key_Down,
                    Qt::AltModifier); // the list passes Alt keys on
    // The menu strip is also the precondition for Alt+C, which did nothing on the default strip
    // above.
    ASSERT_EQ(h.window->findChild<dm::StripArea*>("PnlStrip")->CurrentStrip(), dm::Strip::Menu);
    QTest::keyClick(h.window.get(), Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(h.window->findChild<dm::BannerMenu*>("PopControl")->isVisible());
    h.window->findChild<dm::BannerMenu*>("PopControl")->hide();
}

TEST_F(PlayerWindowScenario, BackgroundPatternAndAnimationNeedMoreThan256Colours) {
    h.app.settings.option.BackPattern = 3;
    // The setting takes effect when the tables are rebuilt, so a changed BackPattern or colour
    // depth needs this call before it is checked.
    h.window->BuildControlTables();
    EXPECT_TRUE(h.window->BackPatternShown());
    h.window->findChild<dm::StripArea*>("PnlStrip")->SwitchBy(dm::StripAction::SwitchLeft);
    EXPECT_TRUE(h.window->findChild<dm::StripArea*>("PnlStrip")->Switching());
    // Brings the running animation to its end, so that the next switch starts from a settled
    // strip.
    h.window->findChild<dm::StripArea*>("PnlStrip")->FinishSwitch();

    // Eight bits per pixel give 2^8 = 256 colours, which is exactly the limit and not above it, so
    // pattern and animation must both be off.
    h.app.colorDepth = 8;
    h.window->BuildControlTables();
    EXPECT_FALSE(h.window->BackPatternShown());
    h.window->findChild<dm::StripArea*>("PnlStrip")->SwitchBy(dm::StripAction::SwitchLeft);
    EXPECT_FALSE(h.window->findChild<dm::StripArea*>("PnlStrip")->Switching()); // switched at once
    EXPECT_EQ(h.window->findChild<dm::StripArea*>("PnlStrip")->CurrentStrip(), dm::Strip::Mode);

    // The depth goes back up so that BackPattern 0 is the one remaining reason for showing no
    // pattern.
    h.app.colorDepth = 24;
    h.app.settings.option.BackPattern = 0;
    h.window->LoadBackPattern();
    EXPECT_FALSE(h.window->BackPatternShown());
}

TEST_F(PlayerWindowScenario, MiniModeMovesHintedControlsAndComesBack) {
    h.Insert({30'000});
    h.window->show();
    // Read before the switch, because mini mode is checked as an offset from the normal layout and
    // the way back must restore these very values.
    const int playY = h.window->findChild<dm::ImageButton*>("BtnPlay")->y(),
              stripY = h.window->findChild<dm::StripArea*>("PnlStrip")->y(),
              inY = h.window->findChild<dm::ImageButton*>("BtnIn")->y();
    PlayerWindowHarness::ClickAt(h.window->findChild<dm::StripArea*>("PnlStrip"),
                                 QPoint(40, 9)); // the default strip's mini button
    ASSERT_TRUE(h.app.miniMode);
    EXPECT_EQ(h.window->size(), QSize(256, 92));
    // The buttons move down by 11 pixels but the strip by 12, so one common offset would not do
    // for the whole panel.
    EXPECT_EQ(h.window->findChild<dm::ImageButton*>("BtnPlay")->y(), playY + 11);
    EXPECT_EQ(h.window->findChild<dm::ImageButton*>("BtnIn")->y(), inY + 11);
    EXPECT_EQ(h.window->findChild<dm::StripArea*>("PnlStrip")->y(), stripY + 12);
    // isHidden() tells whether the widget itself was hidden, while isVisible() also depends on its
    // parents.
    EXPECT_TRUE(h.window->findChild<dm::PointMarkStrip*>("ImgPoints")->isHidden());
    EXPECT_TRUE(h.window->findChild<dm::PositionBar*>("PnlIndiBack")->isHidden());
    EXPECT_TRUE(h.window->findChild<QTreeWidget*>("LsvCDData")->isHidden());
    EXPECT_FALSE(h.window->findChild<dm::MiniTitleBar*>("ImgMiniBackOn")->isHidden());
    EXPECT_EQ(h.window->findChild<dm::InfoPanel*>("PnlMiniTitle")->text(),
              h.window->findChild<dm::InfoPanel*>("PnlCDTitle")->text());
    EXPECT_EQ(h.window->findChild<dm::InfoPanel*>("PnlMiniMusic")->text(), QStringLiteral(" Tr.01 "));

    PlayerWindowHarness::ClickAt(h.window->findChild<dm::MiniTitleBar*>("ImgMiniBackOn"),
                                 QPoint(5, 5)); // back to normal size
    EXPECT_FALSE(h.app.miniMode);
    EXPECT_EQ(h.window->findChild<dm::ImageButton*>("BtnPlay")->y(), playY);
    EXPECT_EQ(h.window->findChild<dm::StripArea*>("PnlStrip")->y(), stripY);
    EXPECT_FALSE(h.window->findChild<dm::PointMarkStrip*>("ImgPoints")->isHidden());
    EXPECT_FALSE(h.window->findChild<QTreeWidget*>("LsvCDData")->isHidden());
    EXPECT_TRUE(h.window->findChild<dm::MiniTitleBar*>("ImgMiniBackOn")->isHidden());
}

TEST_F(PlayerWindowScenario, MiniTitleStripsRightEndClosesTheProgram) {
    int asked = 0;
    // Mini mode comes first because the strip that is clicked below is hidden at normal size.
    h.window->ShowMiniMode(true);
    h.window->show();
    // The window's own hooks were copied at construction; close() reaches closeEvent.
    QObject::connect(h.window->findChild<dm::MiniTitleBar*>("ImgMiniBackOn"), &dm::MiniTitleBar::closeRequested,
                     [&] { ++asked; });
    // The mini window is 256 pixels wide, so x = 250 is close to its right end. A click at x = 5
    // on the same strip goes back to normal size instead.
    PlayerWindowHarness::ClickAt(h.window->findChild<dm::MiniTitleBar*>("ImgMiniBackOn"), QPoint(250, 5));
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(h.window->isVisible());
}

// A title from a disc or a server is text, never markup, also in the tray
// tip that trays render as rich text.
TEST(PlayerTrayTip, OutsideTextShowsItsOwnCharacters) {
    const QString title = QStringLiteral("<b>x</b><img src=\"file:///etc/passwd\"> & 夏");
    QTextDocument shown;
    // The document parses the tip as rich text, as a tray would. With the title escaped, "<b>"
    // comes back as three characters; unescaped it would turn into bold type and the texts would
    // differ.
    shown.setHtml(dm::PlayerTray::TipMarkup(title));
    EXPECT_EQ(shown.toPlainText(), title);
    // An empty title gives an empty tip and not a piece of markup with nothing in it.
    EXPECT_TRUE(dm::PlayerTray::TipMarkup({}).isEmpty());
}

// Titles line up: a row without the thumbnail mark keeps the mark's space.
TEST_F(PlayerWindowScenario, RowsWithAndWithoutTheThumbnailMarkLineUp) {
    h.Insert({30'000, 30'000});
    // SetRowIcon counts rows from 1, so this marks topLevelItem(0) and leaves the second row
    // without a mark.
    h.window->Display().SetRowIcon(1, 3);
    auto* list = h.window->findChild<QTreeWidget*>("LsvCDData");
    ASSERT_EQ(list->topLevelItemCount(), 2);
    const QIcon marked = list->topLevelItem(0)->icon(0), plain = list->topLevelItem(1)->icon(0);
    EXPECT_FALSE(marked.isNull());
    // Qt leaves no room for a null icon, so the unmarked row needs a real icon of the same size to
    // keep its title in line.
    EXPECT_FALSE(plain.isNull());
    EXPECT_EQ(plain.actualSize(list->iconSize()), marked.actualSize(list->iconSize()));
}

TEST_F(PlayerWindowScenario, TrayHidesTheWindowAndBringsItBack) {
    h.Insert({30'000});
    // Lets the tray path run on a desktop that has no system tray.
    h.window->Tray().SetAssumeAvailable(true);
    h.window->show();
    PlayerWindowHarness::ClickAt(h.window->findChild<dm::StripArea*>("PnlStrip"), QPoint(170, 9)); // the tray button
    EXPECT_FALSE(h.window->isVisible());
    EXPECT_TRUE(h.window->Tray().IsShown());
    // The panel's text may carry padding spaces, as the mini track panel's does, and the tip is
    // expected without them.
    EXPECT_EQ(h.window->Tray().Tip(), h.window->findChild<dm::InfoPanel*>("PnlMusicName")->text().trimmed());
    // The argument asks for mini mode, so the window comes back small although it was hidden at
    // normal size.
    h.window->ShowFromTray(true);
    EXPECT_TRUE(h.window->isVisible());
    EXPECT_TRUE(h.app.miniMode);
    EXPECT_FALSE(h.window->Tray().IsShown());
}

TEST_F(PlayerWindowScenario, WithoutATrayTheWindowIsMinimisedInstead) {
    h.window->show();
    h.window->Tray().SetAssumeAvailable(false);
    // Taking back the assumption does not remove a real tray, and where there is one the minimise
    // path cannot be reached.
    if (h.window->Tray().Available())
        GTEST_SKIP() << "this desktop has a tray";
    h.window->HideToTray();
    EXPECT_FALSE(h.window->Tray().IsShown());
    EXPECT_TRUE(h.window->isMinimized());
}

TEST_F(PlayerWindowScenario, ListClickMakesTheRowCurrentAndDoubleClickPlaysIt) {
    h.Insert({30'000, 40'000, 20'000});
    QTreeWidget* list = h.window->findChild<QTreeWidget*>("LsvCDData");
    h.window->show();
    QTreeWidgetItem* row3 = list->topLevelItem(2);
    // visualItemRect() gives viewport coordinates, so the clicks go to list->viewport() and not to
    // the list itself.
    const QPoint at = list->visualItemRect(row3).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(h.player().CurrentTrack, 3);
    EXPECT_EQ(h.window->findChild<dm::InfoPanel*>("PnlTrackNo")->text(), QStringLiteral("Tr.03"));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(h.player().transportState, dm::TransportState::Playing);
    // No time passes after the double click, so the drive stands exactly at the start of track 3.
    EXPECT_EQ(h.drive.Position(), h.Start(3));
}

} // namespace
} // namespace dmtest
