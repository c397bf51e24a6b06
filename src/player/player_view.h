// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What start-up and shutdown need of the player window. PlayerWindow
// implements it; tests use a recording fake, so the order of start-up
// runs without a display.
#include "config/settings.h"
#include "core/sjis_text.h"

#include <array>
#include <cstdint>
#include <string>

namespace dm {

struct ScreenInfo {
    int width = 1024;
    int height = 768;
    int colorDepth = 24; // bits per pixel times colour planes
};

class PlayerView {
public:
    virtual ~PlayerView() = default;

    virtual ScreenInfo Screen() const = 0;
    virtual void SetClientHeight(int height) = 0;
    virtual int ClientHeight() const = 0;
    virtual int ClientWidth() const = 0;
    virtual void MoveTo(WindowPosition p) = 0;
    // Top/left of the window as it stands (normal or mini).
    virtual WindowPosition Position() const = 0;
    // The time panel's hint: the name of the time mode (may be empty).
    virtual void SetTimeHint(const SjisText& hint) = 0;
    // Strip images, point marks, background images and pattern.
    virtual void BuildControlTables() = 0;
    // Title panel "ﾃﾞﾊﾞｲｽにｱｸｾｽできません", eject shown disabled.
    virtual void ShowDeviceUnavailable() = 0;
    virtual void ApplyColumnWidths(const std::array<int32_t, 4>& widths) = 0;
    virtual std::array<int32_t, 4> ColumnWidths() const = 0;
    virtual void ShowMiniMode(bool on) = 0;
    virtual void StartTimer(int intervalMs) = 0;
    // Property windows, result and list windows, search dialog, editor,
    // lyrics window: whichever are open.
    virtual void CloseSecondaryWindows() = 0;
};

} // namespace dm
