// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three strips under the transport buttons: which zone a click hits,
// which strip a switch leads to, the animation frames of each switch and the
// Alt keys. Plain arithmetic, so the strip widget only draws and forwards.
#include <cstdint>
#include <optional>

namespace dm {

// StripState: 0 default, 1 menu, 2 mode.
enum class Strip : uint8_t { Default = 0, Menu = 1, Mode = 2 };

enum class StripAction : uint8_t {
    None,
    SwitchLeft, // the left zone: to the next strip (see StripAfter)
    SwitchRight, // the right zone
    ToggleMini, // default strip
    Lookup, // default strip: server lookup
    Tray, // default strip: hide into the task tray
    MenuFile,
    MenuPrint,
    MenuControl,
    MenuOption,
    MenuSearch,
    MenuHelp,
    ModeRandom,
    ModeIntro,
    ModeProgram,
    ModePoint,
    ModeOnce,
    ModeThumb,
};

inline constexpr int kStripWidth = 244;
inline constexpr int kStripHeight = 18;

struct StripZone {
    int left; // strip coordinates, both ends included
    int right;
    StripAction action;
};

// The zone under (x, y) of `strip`; None outside every zone or outside
// 0 <= y <= height.
StripAction StripHit(Strip strip, int x, int y, int height = kStripHeight);

// The zone of `action` on `strip` (for placing a menu at its left edge and
// the mode overlays); nullopt when the strip has no such zone.
std::optional<StripZone> ZoneOf(Strip strip, StripAction action);

// The strip a left or right zone leads to.
Strip StripAfter(Strip from, StripAction side);

// Frame range of "menu.avi" that the switch plays (first, last; 1-based).
struct FrameRange {
    int first;
    int last;
};
FrameRange SwitchFrames(Strip from, StripAction side);

// Mode buttons of the mode strip and the overlay of their lit indicator.
// PlayMode numbers: 1 Random, 2 Intro, 3 Point, 4 Once, 6 Program, 7 Thumb.
std::optional<StripAction> ModeButtonOf(int playMode);
int PlayModeOf(StripAction modeButton); // 0 when not a mode button

// Window keys: only with Alt alone. Down = left zone, Up = right zone; on the
// menu strip F P C O S H open the menus. `key` is an ASCII upper-case letter
// or one of the two arrow codes below.
inline constexpr int kKeyUp = 0x1000013; // Qt::Key_Up
inline constexpr int kKeyDown = 0x1000015; // Qt::Key_Down
StripAction AltKeyAction(Strip strip, int key);

} // namespace dm
