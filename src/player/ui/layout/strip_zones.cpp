// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/ui/layout/strip_zones.h"

#include <array>
#include <span>

namespace dm {
namespace {

using A = StripAction;

// Fixed tables give the clickable zones of each strip, and the functions look them up in both
// directions: StripHit from a point to an action, ZoneOf from an action to its zone. The others
// are switch tables for the order of the strips, their animation frames, the mode numbers and the
// Alt keys. Nothing here keeps state; the caller holds the current strip and passes it in.
constexpr std::array<StripZone, 5> kDefaultZones{{
    {6, 21, A::SwitchLeft},
    {31, 71, A::ToggleMini},
    {97, 138, A::Lookup},
    {163, 210, A::Tray},
    {222, 237, A::SwitchRight},
}};

constexpr std::array<StripZone, 8> kMenuZones{{
    {6, 21, A::SwitchLeft},
    {31, 54, A::MenuFile},
    {67, 84, A::MenuPrint},
    {97, 112, A::MenuControl},
    {127, 144, A::MenuOption},
    {157, 174, A::MenuSearch},
    {187, 210, A::MenuHelp},
    {222, 237, A::SwitchRight},
}};

constexpr std::array<StripZone, 8> kModeZones{{
    {6, 21, A::SwitchLeft},
    {31, 48, A::ModeRandom},
    {62, 79, A::ModeIntro},
    {91, 108, A::ModeProgram},
    {121, 138, A::ModePoint},
    {151, 168, A::ModeOnce},
    {180, 211, A::ModeThumb},
    {222, 237, A::SwitchRight},
}};

// The spans refer to constants with static lifetime, so they stay valid after the return. An
// unknown strip gives an empty span, and the lookups then find nothing.
std::span<const StripZone> ZonesOf(Strip strip) {
    switch (strip) {
    case Strip::Default: return kDefaultZones;
    case Strip::Menu: return kMenuZones;
    case Strip::Mode: return kModeZones;
    }
    return {};
}

} // namespace

StripAction StripHit(Strip strip, int x, int y, int height) {
    if (y < 0 || y > height)
        return A::None;
    // The gaps between zones belong to no action: on the default strip x 71 still hits ToggleMini,
    // while 72 to 96 give None.
    for (const StripZone& z : ZonesOf(strip))
        if (x >= z.left && x <= z.right)
            return z.action;
    return A::None;
}

std::optional<StripZone> ZoneOf(Strip strip, StripAction action) {
    for (const StripZone& z : ZonesOf(strip))
        if (z.action == action)
            return z;
    return std::nullopt;
}

// Left runs Default, Menu, Mode and back to Default; right runs the same ring backwards. Any side
// other than SwitchLeft counts as right.
Strip StripAfter(Strip from, StripAction side) {
    const bool left = side == A::SwitchLeft;
    switch (from) {
    case Strip::Default: return left ? Strip::Menu : Strip::Mode;
    case Strip::Menu: return left ? Strip::Mode : Strip::Default;
    case Strip::Mode: return left ? Strip::Default : Strip::Menu;
    }
    return from;
}

// Must follow the same directions as StripAfter, since the frames show the change to the strip
// named there.
FrameRange SwitchFrames(Strip from, StripAction side) {
    const bool left = side == A::SwitchLeft;
    switch (from) {
    case Strip::Default: return left ? FrameRange{1, 18} : FrameRange{59, 75};
    case Strip::Menu: return left ? FrameRange{19, 38} : FrameRange{98, 114};
    case Strip::Mode: return left ? FrameRange{39, 57} : FrameRange{77, 94};
    }
    return {1, 1};
}

std::optional<StripAction> ModeButtonOf(int playMode) {
    switch (playMode) {
    case 1: return A::ModeRandom;
    case 2: return A::ModeIntro;
    case 3: return A::ModePoint;
    case 4: return A::ModeOnce;
    case 6: return A::ModeProgram;
    case 7: return A::ModeThumb;
    default: return std::nullopt;
    }
}

// The inverse of ModeButtonOf; a change in one table needs the same change in the other. Number 5
// has no button in either.
int PlayModeOf(StripAction modeButton) {
    switch (modeButton) {
    case A::ModeRandom: return 1;
    case A::ModeIntro: return 2;
    case A::ModePoint: return 3;
    case A::ModeOnce: return 4;
    case A::ModeProgram: return 6;
    case A::ModeThumb: return 7;
    default: return 0;
    }
}

StripAction AltKeyAction(Strip strip, int key) {
    // The arrows are tested before the strip, so they switch from all three strips, while the
    // letters work on the menu strip alone.
    if (key == kKeyDown)
        return A::SwitchLeft;
    if (key == kKeyUp)
        return A::SwitchRight;
    if (strip != Strip::Menu)
        return A::None;
    switch (key) {
    case 'F': return A::MenuFile;
    case 'P': return A::MenuPrint;
    case 'C': return A::MenuControl;
    case 'O': return A::MenuOption;
    case 'S': return A::MenuSearch;
    case 'H': return A::MenuHelp;
    default: return A::None;
    }
}

} // namespace dm
