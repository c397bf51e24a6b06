// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colour values of the settings file: 0x00BBGGRR for a fixed colour, or
// 0x80000000 plus an index for a system colour that follows the desktop's
// palette (the index numbering of the Windows system colours).
#include <cstdint>

namespace dm {

inline constexpr int32_t kSystemColorFlag = int32_t(0x80000000u);

// The system colour indexes the settings use or may meet in old files.
enum SystemColorIndex : int {
    scScrollBar = 0,
    scBackground = 1,
    scActiveCaption = 2,
    scInactiveCaption = 3,
    scMenu = 4,
    scWindow = 5,
    scWindowFrame = 6,
    scMenuText = 7,
    scWindowText = 8,
    scCaptionText = 9,
    scActiveBorder = 10,
    scInactiveBorder = 11,
    scAppWorkspace = 12,
    scHighlight = 13,
    scHighlightText = 14,
    scBtnFace = 15,
    scBtnShadow = 16,
    scGrayText = 17,
    scBtnText = 18,
    scInactiveCaptionText = 19,
    scBtnHighlight = 20,
    sc3DDkShadow = 21,
    sc3DLight = 22,
    scInfoText = 23,
    scInfoBk = 24,
    scHotLight = 26,
    scGradientActiveCaption = 27,
    scGradientInactiveCaption = 28,
    scMenuHilight = 29,
    scMenuBar = 30,
};

inline constexpr int32_t SystemColor(int index) { return int32_t(0x80000000u | uint32_t(index & 0xFF)); }
inline constexpr int32_t clWindowText = SystemColor(scWindowText); // -2147483640
inline constexpr int32_t clWindow = SystemColor(scWindow); // -2147483643
inline constexpr int32_t clRed = 255;

struct ColorValue {
    bool system = false;
    int systemIndex = 0; // when system
    uint8_t r = 0, g = 0, b = 0;
};

constexpr ColorValue DecodeColor(int32_t v) {
    const uint32_t u = uint32_t(v);
    ColorValue c;
    if ((u & 0xFF000000u) == 0x80000000u) {
        c.system = true;
        c.systemIndex = int(u & 0xFFu);
        return c;
    }
    c.r = uint8_t(u);
    c.g = uint8_t(u >> 8);
    c.b = uint8_t(u >> 16);
    return c;
}

constexpr int32_t RgbColor(uint8_t r, uint8_t g, uint8_t b) {
    return int32_t(uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16);
}

} // namespace dm
