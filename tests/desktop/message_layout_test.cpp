// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/message_layout.h"

#include "desktop/message_box.h"

#include <gtest/gtest.h>

namespace {

using dm::MessageLayouter;

// Checks the sizes, button positions, captions and picture that MessageLayouter works out for a
// box of up to three lines. Line widths go in as plain numbers, so no window or font is needed. A
// layouter carries state from one call to the next: tests of single results take a fresh one,
// while the last two reuse one to pin down what is reset and what stays.
struct Case {
    const char* name;
    std::array<int, 3> widths;
    bool empty2, empty3;
    int window, lineWidth;
    bool centred;
    int okLeft;
};

TEST(MessageLayout, WidthAlignmentAndSingleButton) {
    const Case cases[] = {
        {"one short line is centred in 300", {60, 0, 0}, true, true, 300, 268, true, 106},
        {"two short lines stay left-aligned", {60, 120, 0}, false, true, 300, 120, false, 106},
        {"short third line alone also left-aligned", {60, 0, 90}, true, false, 300, 90, false, 106},
        {"a line of exactly 268 fills 300 without centring", {268, 0, 0}, true, true, 300, 268, false, 106},
        {"a wide line widens the window", {400, 0, 0}, true, true, 432, 400, false, 172},
        {"the widest of three lines counts", {100, 450, 301}, false, false, 482, 450, false, 197},
        {"odd width: integer halving", {269, 0, 0}, true, true, 301, 269, false, 106},
    };
    for (const auto& c : cases) {
        MessageLayouter m;
        const auto& l = m.Layout(c.widths, c.empty2, c.empty3, dm::mkWarning, 0);
        EXPECT_EQ(l.windowWidth, c.window) << c.name;
        EXPECT_EQ(l.lineWidth, c.lineWidth) << c.name;
        EXPECT_EQ(l.line1Centred, c.centred) << c.name;
        EXPECT_EQ(l.okLeft, c.okLeft) << c.name;
        EXPECT_FALSE(l.cancelVisible) << c.name;
    }
}

TEST(MessageLayout, KindsGiveTitlePictureAndButtons) {
    struct K {
        uint8_t kind;
        const char* title;
    };
    const K kinds[] = {
        {dm::mkWarning, "警告！"}, {dm::mkError, "エラー！"}, {dm::mkInfo, "情報！"}, {dm::mkConfirm, "確認！"}};
    for (const auto& k : kinds) {
        MessageLayouter m;
        const auto& l = m.Layout({50, 0, 0}, true, true, k.kind, 0);
        EXPECT_EQ(l.title, k.title);
        EXPECT_EQ(l.picture, k.kind);
        EXPECT_EQ(l.cancelVisible, k.kind == dm::mkConfirm);
        EXPECT_EQ(l.okCaption, "OK");
        // The caption is set even when the button is hidden. A last argument of 0 gives this pair,
        // 1 the yes and no pair.
        EXPECT_EQ(l.cancelCaption, "ｷｬﾝｾﾙ");
    }
}

TEST(MessageLayout, ConfirmationButtonsStandSymmetricAboutTheCentre) {
    MessageLayouter m;
    const auto& l = m.Layout({500, 0, 0}, true, true, dm::mkConfirm, 1);
    EXPECT_EQ(l.windowWidth, 532);
    // The centre is 532 / 2 = 266. OK spans 165 to 254 and Cancel starts at 278, leaving 12 on
    // either side.
    EXPECT_EQ(l.okLeft, 266 - 101);
    EXPECT_EQ(l.cancelLeft, 266 + 12);
    EXPECT_EQ(l.cancelLeft - (l.okLeft + dm::MessageLayout::kButtonWidth), 24);
    EXPECT_EQ(l.okCaption, "はい");
    EXPECT_EQ(l.cancelCaption, "いいえ");
}

TEST(MessageLayout, NothingOfOneMessageLingersInTheNext) {
    MessageLayouter m;
    // Chosen to differ from the next call in width, buttons, captions, centring and picture, so
    // that anything left over would show.
    m.Layout({500, 10, 0}, false, true, dm::mkConfirm, 1);
    const auto& l = m.Layout({40, 0, 0}, true, true, dm::mkWarning, 0);
    EXPECT_FALSE(l.cancelVisible);
    EXPECT_EQ(l.windowWidth, 300);
    EXPECT_EQ(l.okLeft, 106);
    EXPECT_TRUE(l.line1Centred);
    EXPECT_EQ(l.okCaption, "OK");
    EXPECT_EQ(l.picture, dm::mkWarning);
}

TEST(MessageLayout, UnknownKindShowsNoPictureAndKeepsTheLastPlacement) {
    MessageLayouter m;
    m.Layout({40, 0, 0}, true, true, dm::mkConfirm, 0);
    const auto& l = m.Layout({400, 0, 0}, true, true, 7, 0);
    EXPECT_EQ(l.picture, -1);
    EXPECT_EQ(l.title, "確認！");
    EXPECT_TRUE(l.cancelVisible);
    // Still placed for the earlier 300 wide window: 150 - 101 = 49, where a 432 wide one would
    // give 216 - 101 = 115.
    EXPECT_EQ(l.okLeft, 150 - 101);
    EXPECT_EQ(l.windowWidth, 432); // the width still follows the text
}

} // namespace
