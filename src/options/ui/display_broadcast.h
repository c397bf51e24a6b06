// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The display settings of the program's state reach every open window.
namespace dm {

// Calls ApplyDisplaySettings() of every top-level window that is a
// DisplaySettingsTarget (player, collection list, search results,
// property windows).
void ApplyDisplayToOpenWindows();

} // namespace dm
