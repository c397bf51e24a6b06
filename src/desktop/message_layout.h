// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Layout arithmetic of the message box: window width from the measured
// line widths, alignment, title, captions and button places. Kept apart
// from the form so it runs without a display. Texts here are UTF-8 (the
// widget boundary); message lines are measured by the caller.
#include <array>
#include <cstdint>
#include <string>

namespace dm {

struct MessageLayout {
    static constexpr int kDesignWidth = 376;
    static constexpr int kHeight = 146; // never changes
    static constexpr int kMinWidth = 300;
    static constexpr int kLineLeft = 16;
    static constexpr std::array<int, 3> kLineTop = {48, 64, 80};
    static constexpr int kLineHeight = 17;
    static constexpr int kButtonTop = 108;
    static constexpr int kButtonWidth = 89;
    static constexpr int kButtonHeight = 25;

    int windowWidth = kDesignWidth;
    int lineWidth = 353; // width of LblMsg1..LblMsg3
    bool line1Centred = false; // else every line is left-aligned
    int picture = -1; // the kind whose picture shows; -1 none
    std::string title; // LblAType
    std::string okCaption = "OK";
    std::string cancelCaption = "ｷｬﾝｾﾙ";
    int okLeft = 88;
    int cancelLeft = 200;
    bool cancelVisible = true;
};

// Holds the layout between messages, as the one form does: a kind outside
// 0..3 shows no picture and keeps the previous title and button places.
class MessageLayouter {
public:
    // widths: the three lines measured in the message font (0 for an empty
    // line); emptyLine2/3: whether those texts are empty.
    const MessageLayout& Layout(const std::array<int, 3>& widths, bool emptyLine2, bool emptyLine3, uint8_t kind,
                                uint8_t yesNo);
    const MessageLayout& Current() const { return m_layout; }

    static const char* TitleOf(uint8_t kind);

private:
    MessageLayout m_layout;
};

} // namespace dm
