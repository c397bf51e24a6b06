// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the media-control service asks of the program around the engine.
#include <functional>

namespace dm {

struct MprisHooks {
    std::function<void()> raise; // brings the player window up (from the tray too)
    std::function<void()> quit; // closes the player as its exit command does
    // The player takes commands now: its window is enabled (no list load,
    // search or server talk holds it) and the timer is not held busy.
    std::function<bool()> controllable;
};

} // namespace dm
