// SPDX-License-Identifier: GPL-3.0-or-later
// Windows inside the screen's available area; the title-bar buttons of
// fixed dialogs; list columns wide enough for the font in use.
#include "desktop/ui/column_fit.h"
#include "desktop/ui/screen_fit.h"
#include "desktop/ui/window_buttons.h"

#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QFontMetrics>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(ScreenFit, FramesAreMovedAndShrunkIntoTheArea) {
    const QRect area(0, 0, 1280, 1000);
    struct Case {
        QRect frame, fitted;
    } cases[] = {
        {{100, 100, 640, 500}, {100, 100, 640, 500}}, // inside: unchanged
        {{300, 400, 640, 845}, {300, 155, 640, 845}}, // past the bottom: moved up
        {{-50, -20, 640, 300}, {0, 0, 640, 300}}, // past the top left
        {{900, 10, 640, 300}, {640, 10, 640, 300}}, // past the right
        {{10, 10, 640, 1200}, {10, 0, 640, 1000}}, // taller than the area: shrunk
    };
    for (const Case& c : cases)
        EXPECT_EQ(dm::FitIntoArea(c.frame, area), c.fitted) << c.frame.y() << "," << c.frame.height();
    EXPECT_EQ(dm::FitIntoArea({5, 5, 10, 10}, {}), QRect(5, 5, 10, 10));
}

// The label preview (640×820) opened over a window low on the screen.
TEST(ScreenFit, AWindowOpenedOverAnotherStaysOnTheScreen) {
    QApplication::instance()->installEventFilter(new dm::ScreenFit(QApplication::instance()));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget owner;
    owner.resize(300, 200);
    owner.move(area.left() + 20, area.bottom() - 220);
    owner.show();
    QWidget preview(&owner, Qt::Window);
    preview.setMinimumSize(100, 100);
    preview.resize(640, 820);
    preview.show();
    EXPECT_TRUE(area.contains(preview.frameGeometry()))
        << preview.frameGeometry().y() << " " << preview.frameGeometry().height();
    // Centred over its owner where the screen allows.
    EXPECT_NEAR(preview.frameGeometry().center().x(),
                std::clamp(owner.frameGeometry().center().x(), area.left() + preview.width() / 2,
                           area.right() - preview.width() / 2),
                1);

    // A window the user placed keeps its place when it fits.
    QWidget placed(&owner, Qt::Window);
    placed.resize(200, 100);
    placed.move(area.left() + 5, area.top() + 7);
    placed.show();
    EXPECT_EQ(placed.pos(), QPoint(area.left() + 5, area.top() + 7));
}

TEST(TitleButtons, FixedDialogsOfferNeitherMinimiseNorMaximise) {
    for (const auto buttons : {dm::TitleButtons::None, dm::TitleButtons::CloseOnly}) {
        QDialog d;
        dm::SetTitleButtons(&d, buttons);
        const Qt::WindowFlags f = d.windowFlags();
        EXPECT_EQ(f & Qt::WindowType_Mask, Qt::Dialog);
        EXPECT_FALSE(f & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);
        EXPECT_EQ(bool(f & Qt::WindowCloseButtonHint), buttons == dm::TitleButtons::CloseOnly);
        d.show(); // the hints are written without a display server too
        d.hide();
    }
}

TEST(ColumnFit, ColumnsHoldTheirWidestTextInTheFontInUse) {
    QFont big = QApplication::font();
    big.setPixelSize(24);
    const QFontMetrics m(big);
    EXPECT_GE(dm::FittedColumnWidth(big, big, QStringLiteral("DiscID"), 80),
              m.horizontalAdvance(QStringLiteral("DDDDDDDD")));
    EXPECT_GE(dm::FittedColumnWidth(big, big, QStringLiteral("カテゴリー"), 80),
              m.horizontalAdvance(QStringLiteral("soundtrack")));
    EXPECT_GE(dm::FittedColumnWidth(big, big, QStringLiteral("カテゴリー"), 80),
              m.horizontalAdvance(QStringLiteral("ｻｳﾝﾄﾞﾄﾗｯｸ")));
    EXPECT_GE(dm::FittedColumnWidth(big, big, QStringLiteral("ホームページＵＲＬ"), 20),
              m.horizontalAdvance(QStringLiteral("ホームページＵＲＬ")));
    // Never narrower than designed.
    QFont small = QApplication::font();
    small.setPixelSize(6);
    EXPECT_EQ(dm::FittedColumnWidth(small, small, QStringLiteral("DiscID"), 80), 80);
    EXPECT_EQ(dm::FittedColumnWidth(small, small, QStringLiteral("備考"), 300), 300);
}

} // namespace
