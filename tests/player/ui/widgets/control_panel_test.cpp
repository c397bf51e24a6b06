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
    ImageButton* play = panel.Button(PlayerButton::Play);

    panel.ShowMini(true, true, QStringLiteral("Album"));
    EXPECT_EQ(panel.size(), QSize(kMiniWidth, kMiniHeight));
    EXPECT_EQ(play->pos(), before[play] + QPoint(0, 11));
    EXPECT_EQ(panel.Strips()->pos(), before[panel.Strips()] + QPoint(0, 12));
    EXPECT_TRUE(panel.Marks()->isHidden());
    EXPECT_TRUE(panel.Bar()->isHidden());
    EXPECT_FALSE(panel.TitleBar()->isHidden());
    EXPECT_FALSE(panel.MiniTitle()->isHidden());
    EXPECT_EQ(panel.MiniTitle()->text(), QStringLiteral("Album"));

    panel.ShowMini(false, true, {});
    for (const auto& [w, pos] : before)
        EXPECT_EQ(w->pos(), pos) << w->objectName().toStdString();
    EXPECT_FALSE(panel.Marks()->isHidden());
    EXPECT_TRUE(panel.TitleBar()->isHidden());
    EXPECT_TRUE(panel.MiniTrack()->isHidden());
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
        ASSERT_NE(panel.Button(b), nullptr) << name;
        EXPECT_EQ(panel.Button(b)->objectName(), QString::fromLatin1(name));
    }
    // Only eject is usable before the first disc.
    EXPECT_EQ(panel.Button(PlayerButton::Eject)->Look(), ButtonLook::Normal);
    EXPECT_EQ(panel.Button(PlayerButton::Play)->Look(), ButtonLook::Disabled);
}

} // namespace
} // namespace dm
