// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the settings of ripping (section "Rip" of DiscMind.INI, read with
// the others: config/settings.h) lead.
#include "config/settings.h"

#include <string>

namespace dm {

// MusicFolder when it is an absolute path, else XdgMusicDir(); ends in "/".
std::string RipMusicFolder(const RipSettings& s);

// The section as the settings file holds it (defaults where it has none).
RipSettings LoadRipSettings(const std::string& iniPath);

} // namespace dm
