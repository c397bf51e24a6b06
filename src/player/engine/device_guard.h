// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Guarded: runs one step of the engine against the drive. A device that
// fails in the background leaves the state as it was; the next tick sees
// what the drive says then.
#include "device/cd_device.h"

#include <utility>

namespace dm {

template <class Action>
void Guarded(Action&& action) {
    try {
        std::forward<Action>(action)();
    } catch (const DeviceError&) {
    }
}

} // namespace dm
