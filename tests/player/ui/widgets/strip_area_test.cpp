// SPDX-License-Identifier: GPL-3.0-or-later
// The strip area plays the animation's frame range of a strip switch.
#include "player/ui/widgets/strip_area.h"

#include <QImage>

#include <gtest/gtest.h>

namespace dm {
namespace {

TEST(StripArea, AStripSwitchPlaysItsFrameRange) {
    AviAnimation anim;
    for (int i = 0; i < 114; ++i) {
        QImage img(8, 2, QImage::Format_RGB32);
        img.fill(qRgb(i, 0, 0));
        anim.frames.push_back(img);
    }
    StripArea area;
    area.SetStripsEnabled(true);
    area.SetAnimationFrames(anim);
    area.SwitchBy(StripAction::SwitchRight); // default -> mode: frames 59..75
    EXPECT_TRUE(area.Switching());
    EXPECT_EQ(area.AviFrame(), 59);
    area.FinishSwitch();
    EXPECT_EQ(area.AviFrame(), 0);
    EXPECT_EQ(area.CurrentStrip(), Strip::Mode);

    // Too few frames for the range: the built-in transition instead.
    anim.frames.resize(60);
    area.SetAnimationFrames(anim);
    area.SwitchBy(StripAction::SwitchRight); // mode -> menu: frames 77..94
    EXPECT_TRUE(area.Switching());
    EXPECT_EQ(area.AviFrame(), 0);
    area.FinishSwitch();
    EXPECT_EQ(area.CurrentStrip(), Strip::Menu);
}

} // namespace
} // namespace dm
