// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/rip_settings.h"

#include "config/settings_file.h"
#include "config/xdg_paths.h"

namespace dm {

// Turns the rip settings into a usable folder: "/m" becomes "/m/", while "" or the relative "m"
// gives way to the XDG music folder.
std::string RipMusicFolder(const RipSettings& s) {
    if (s.MusicFolder.empty() || s.MusicFolder[0] != '/')
        return XdgMusicDir();
    return s.MusicFolder.back() == '/' ? s.MusicFolder : s.MusicFolder + "/";
}

RipSettings LoadRipSettings(const std::string& iniPath) { return SettingsFile(iniPath).Load(DiscMindDataFolder()).rip; }

} // namespace dm
