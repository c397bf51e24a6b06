// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/rip_settings.h"

#include "archive/rip_naming.h"
#include "config/ini_file.h"
#include "config/xdg_paths.h"

namespace dm {
namespace {
constexpr const char* kSection = "Rip";
}

std::string RipSettings::EffectiveMusicFolder() const {
    if (MusicFolder.empty() || MusicFolder[0] != '/')
        return XdgMusicDir();
    return MusicFolder.back() == '/' ? MusicFolder : MusicFolder + "/";
}

RipSettings LoadRipSettings(const std::string& iniPath) {
    IniFile ini(iniPath);
    ini.Load();
    RipSettings s;
    s.MusicFolder = ini.ReadString(kSection, "MusicFolder", "");
    s.NamePattern = ini.ReadString(kSection, "NamePattern", kDefaultNamePattern);
    if (s.NamePattern.empty())
        s.NamePattern = kDefaultNamePattern;
    s.FlacLevel = ini.ReadInteger(kSection, "FlacLevel", 5);
    if (s.FlacLevel < 0 || s.FlacLevel > 8)
        s.FlacLevel = 5;
    s.ReadOffset = ini.ReadInteger(kSection, "ReadOffset", 0);
    if (s.ReadOffset < -kMaxReadOffset || s.ReadOffset > kMaxReadOffset)
        s.ReadOffset = 0;
    s.AccurateRip = ini.ReadString(kSection, "AccurateRip", kDefaultAccurateRipUrl);
    s.HiddenTrack = ini.ReadBool(kSection, "HiddenTrack", false);
    return s;
}

bool SaveRipSettings(const std::string& iniPath, const RipSettings& s) {
    IniFile ini(iniPath);
    ini.Load();
    ini.WriteString(kSection, "MusicFolder", s.MusicFolder);
    ini.WriteString(kSection, "NamePattern", s.NamePattern);
    ini.WriteInteger(kSection, "FlacLevel", s.FlacLevel);
    ini.WriteInteger(kSection, "ReadOffset", s.ReadOffset);
    ini.WriteString(kSection, "AccurateRip", s.AccurateRip);
    ini.WriteBool(kSection, "HiddenTrack", s.HiddenTrack);
    return ini.Save();
}

} // namespace dm
