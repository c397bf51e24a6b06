// SPDX-License-Identifier: GPL-3.0-or-later
// The control panel into mini mode and back: the controls move down by
// their hint, the point marks and the position bar give way to the mini
// panels, and coming back puts every control where it was.
#include "player/ui/widgets/control_panel.h"

#include "player/ui/widgets/image_button.h"
#include "player/ui/widgets/info_panel.h"
#include "player/ui/widgets/mini_title_bar.h"
#include "player/ui/widgets/point_mark_strip.h"
#include "player/ui/widgets/position_bar.h"
#include "player/ui/widgets/strip_area.h"

#include <gtest/gtest.h>

#include <map>

namespace dm {
namespace {

TEST(ControlPanelTest, MiniModeAndBackKeepEveryControlInPlace) {
    QWidget top;
    ControlPanel panel(&top, true, QStringLiteral("Player"));
    top.show();
    std::map<QWidget*, QPoint> before;
    for (QWidget* w : panel.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        before[w] = w->pos();
    ImageButton* play = panel.button(PlayerButton::Play);

    panel.ShowMini(true, true, QStringLiteral("Album"));
    EXPECT_EQ(panel.size(), QSize(kMiniWidth, kMiniHeight));
    EXPECT_EQ(play->pos(), before[play] + QPoint(0, 11));
    EXPECT_EQ(panel.stripArea()->pos(), before[panel.stripArea()] + QPoint(0, 12));
    EXPECT_TRUE(panel.pointMarks()->isHidden());
    EXPECT_TRUE(panel.positionBar()->isHidden());
    EXPECT_FALSE(panel.miniTitleBar()->isHidden());
    EXPECT_FALSE(panel.miniTitlePanel()->isHidden());
    EXPECT_EQ(panel.miniTitlePanel()->text(), QStringLiteral("Album"));

    panel.ShowMini(false, true, {});
    for (const auto& [w, pos] : before)
        EXPECT_EQ(w->pos(), pos) << w->objectName().toStdString();
    EXPECT_FALSE(panel.pointMarks()->isHidden());
    EXPECT_TRUE(panel.miniTitleBar()->isHidden());
    EXPECT_TRUE(panel.miniTrackPanel()->isHidden());
}

TEST(ControlPanelTest, EveryButtonHasItsControlName) {
    ControlPanel panel(nullptr, false, {});
    const std::pair<PlayerButton, const char*> names[] = {
        {PlayerButton::Eject, "BtnEject"},   {PlayerButton::Stop, "BtnStop"}, {PlayerButton::Play, "BtnPlay"},
        {PlayerButton::Pause, "BtnPause"},   {PlayerButton::Prev, "BtnPrev"}, {PlayerButton::Next, "BtnNext"},
        {PlayerButton::Repeat, "BtnRepeat"}, {PlayerButton::In, "BtnIn"},     {PlayerButton::Out, "BtnOut"},
        {PlayerButton::Back, "BtnBack"},     {PlayerButton::Step, "BtnStep"},
    };
    for (const auto& [b, name] : names) {
        ASSERT_NE(panel.button(b), nullptr) << name;
        EXPECT_EQ(panel.button(b)->objectName(), QString::fromLatin1(name));
    }
    // Only eject is usable before the first disc.
    EXPECT_EQ(panel.button(PlayerButton::Eject)->look(), ButtonLook::Normal);
    EXPECT_EQ(panel.button(PlayerButton::Play)->look(), ButtonLook::Disabled);
}

} // namespace
} // namespace dm
