#pragma once
// The volume command: starts the desktop's mixer detached and does not
// wait for it. The player never sets a volume itself.
#include <string>

namespace dm {

inline constexpr const char* kDefaultMixerCommand = "pavucontrol";

// `command` is a program with optional arguments, split like a shell would
// split words but never run through a shell. False when it cannot start.
bool StartMixer(const std::string& command);

} // namespace dm
