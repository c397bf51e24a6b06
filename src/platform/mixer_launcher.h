// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The volume command: starts the desktop's mixer detached and does not
// wait for it. The player never sets a volume itself.
#include <string>
#include <vector>

namespace dm {

inline constexpr const char* kDefaultMixerCommand = "pavucontrol";

// The mixers tried in turn when none is configured: the sound server's own
// (they need no desktop session), then those of the common desktops.
const std::vector<std::string>& UsualMixerCommands();

// `command` is a program with optional arguments, split like a shell would
// split words but never run through a shell. False when it cannot start.
bool StartMixer(const std::string& command);

// Tries each command in turn until one starts; the result names the one
// that started, or is empty when none did.
std::string StartFirstMixer(const std::vector<std::string>& commands);

} // namespace dm
