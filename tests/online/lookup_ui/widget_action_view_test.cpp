/*
 * Drives the view with real widgets and checks their state: the windows are disabled together,
 * waits nest over one override cursor, and the animation area shows only while something plays. A
 * second test drops the view with a wait still open.
 */
#include "online/ui/net_animation.h"
#include "online/ui/widget_action_view.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(WidgetActionView, DisablesItsWindowsNestsTheCursorAndShowsTheAnimation) {
    QWidget player, editor;
    auto* area = new dm::NetAnimation(&player);
    // Qt reports a child as visible only when its parents are shown, so the isVisible check below
    // needs the player on screen.
    player.show();
    dm::WidgetActionView view({&player, &editor}, &editor, area);

    view.SetWindowsEnabled(false);
    EXPECT_FALSE(player.isEnabled());
    EXPECT_FALSE(editor.isEnabled());
    view.BeginWait();
    view.BeginWait();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    view.EndWait();
    view.EndWait();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    view.EndWait(); // one too many is harmless

    view.PlayAnimation("/opt/discmind/search.avi");
    EXPECT_TRUE(area->isVisible());
    EXPECT_TRUE(area->playing());
    EXPECT_EQ(area->current(), "search.avi");
    view.ProcessEvents();
    view.StopAnimation();
    EXPECT_FALSE(area->isVisible());
    EXPECT_FALSE(area->playing());
    view.SetWindowsEnabled(true);
    EXPECT_TRUE(player.isEnabled());
}

TEST(WidgetActionView, AWaitLeftOpenIsClosedWithTheView) {
    {
        dm::WidgetActionView view({}, nullptr, nullptr);
        view.BeginWait();
        view.PlayAnimation("x.avi"); // no area: nothing happens
        view.BringToFront();
    }
    // The view has left its scope with one wait open, so its destructor must have restored the
    // cursor.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
