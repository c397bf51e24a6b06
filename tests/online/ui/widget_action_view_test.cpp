// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/ui/net_animation.h"
#include "online/ui/widget_action_view.h"

#include "support/temp_dir.h"

#include <QApplication>
#include <QByteArray>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Checks the widgets that show a running network action: the view disables windows, sets the wait
// cursor and starts or stops the animation in the area it is given. The cursor belongs to the
// whole application, so each begun wait must be ended, at the latest when the view is destroyed.
// The animation tests feed the area a tiny AVI built in memory, a file it cannot read, and a
// changing rectangle.
TEST(WidgetActionView, DisablesItsWindowsNestsTheCursorAndShowsTheAnimation) {
    QWidget player, editor;
    // The player owns the area as its Qt parent and deletes it, so the test does not.
    auto* area = new dm::NetAnimation(&player);
    // A child widget counts as visible only while its parent is shown.
    player.show();
    dm::WidgetActionView view({&player, &editor}, &editor, area);

    view.SetWindowsEnabled(false);
    EXPECT_FALSE(player.isEnabled());
    EXPECT_FALSE(editor.isEnabled());
    // Qt stacks override cursors, so two begun waits need two ends before the application has none
    // again.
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
    EXPECT_TRUE(area->Playing());
    // Only the file name is reported, without its folder.
    EXPECT_EQ(area->Current(), "search.avi");
    view.ProcessEvents();
    view.StopAnimation();
    EXPECT_FALSE(area->isVisible());
    EXPECT_FALSE(area->Playing());
    view.SetWindowsEnabled(true);
    EXPECT_TRUE(player.isEnabled());
}

TEST(WidgetActionView, AWaitLeftOpenIsClosedWithTheView) {
    {
        // The inner scope destroys the view while a wait is still open, which is what the check
        // after it needs.
        dm::WidgetActionView view({}, nullptr, nullptr);
        view.BeginWait();
        view.PlayAnimation("x.avi"); // no area: nothing happens
        view.BringToFront();
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A one-frame, 2 x 1, 32-bit uncompressed AVI.
QByteArray TinyAvi() {
    // Explicit QByteArray everywhere: string-builder temporaries must not
    // outlive their parts.
    auto u32 = [](uint32_t v) -> QByteArray {
        // Least significant byte first, as RIFF requires: 40 becomes 28 00 00 00 in hexadecimal.
        QByteArray b(4, '\0');
        for (int i = 0; i < 4; ++i)
            b[i] = char(v >> (8 * i) & 0xff);
        return b;
    };
    // The size counts the body without the 8 bytes of id and size. RIFF pads odd bodies; the ones
    // built here are all even, so no padding is written.
    auto chunk = [&](const char* id, const QByteArray& body) -> QByteArray {
        return QByteArray(id, 4) + u32(uint32_t(body.size())) + body;
    };
    // A 40-byte bitmap header: five 4-byte values and 20 zero bytes. The fourth value packs two
    // 16-bit fields, 1 plane in the low half and 32 bits per pixel in the high half.
    const QByteArray strf = u32(40) + u32(2) + u32(1) + u32(1 | (32u << 16)) + u32(0) + QByteArray(20, '\0');
    const QByteArray strl = "strl" + chunk("strh", "vids" + QByteArray(52, '\0')) + chunk("strf", strf);
    // The main header starts with the frame time in microseconds; 50,000 means 20 frames a second.
    const QByteArray hdrl = "hdrl" + chunk("avih", u32(50'000) + QByteArray(52, '\0')) + chunk("LIST", strl);
    // One frame of 2 x 1 pixels at 4 bytes each makes 8 bytes.
    const QByteArray movi = "movi" + chunk("00db", QByteArray(8, '\x40'));
    return chunk("RIFF", "AVI " + chunk("LIST", hdrl) + chunk("LIST", movi));
}

TEST(NetAnimation, AFileItCanReadShowsItsFramesAnyOtherTheDrawnDisc) {
    dmtest::TempDir dir;
    const QByteArray avi = TinyAvi();
    dmtest::TempDir::Write(dir.file("connect.avi"), avi.toStdString());
    dmtest::TempDir::Write(dir.file("search.avi"), "not an animation");
    QWidget player;
    dm::NetAnimation area(&player);
    area.resize(100, 40);
    area.Play(dir.file("connect.avi"));
    EXPECT_TRUE(area.ShowsFileFrames());
    area.grab(); // paints a frame
    // Started without a Stop in between, so the frames of the first file must be dropped here.
    area.Play(dir.file("search.avi"));
    EXPECT_FALSE(area.ShowsFileFrames());
    EXPECT_TRUE(area.Playing());
    area.grab();
    area.Stop();
    EXPECT_FALSE(area.ShowsFileFrames());
}

TEST(NetAnimation, TheAreaIsAskedAtEachPlay) {
    QWidget player;
    dm::NetAnimation area(&player);
    QRect where(10, 10, 100, 40);
    // The provider reads the variable by reference, so the later assignment changes what the next
    // Play is told.
    area.SetAreaProvider([&] { return where; });
    area.Play("connect.avi");
    EXPECT_EQ(area.geometry(), QRect(10, 10, 100, 40));
    where = QRect(0, 30, 180, 32); // mini mode
    area.Play("search.avi");
    EXPECT_EQ(area.geometry(), QRect(0, 30, 180, 32));
}

} // namespace
