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
    ini.load();
    RipSettings s;
    s.MusicFolder = ini.readString(kSection, "MusicFolder", "");
    s.NamePattern = ini.readString(kSection, "NamePattern", kDefaultNamePattern);
    if (s.NamePattern.empty())
        s.NamePattern = kDefaultNamePattern;
    s.FlacLevel = ini.readInteger(kSection, "FlacLevel", 5);
    if (s.FlacLevel < 0 || s.FlacLevel > 8)
        s.FlacLevel = 5;
    s.ReadOffset = ini.readInteger(kSection, "ReadOffset", 0);
    if (s.ReadOffset < -kMaxReadOffset || s.ReadOffset > kMaxReadOffset)
        s.ReadOffset = 0;
    s.AccurateRip = ini.readString(kSection, "AccurateRip", kDefaultAccurateRipUrl);
    s.HiddenTrack = ini.readBool(kSection, "HiddenTrack", false);
    return s;
}

bool SaveRipSettings(const std::string& iniPath, const RipSettings& s) {
    IniFile ini(iniPath);
    ini.load();
    ini.writeString(kSection, "MusicFolder", s.MusicFolder);
    ini.writeString(kSection, "NamePattern", s.NamePattern);
    ini.writeInteger(kSection, "FlacLevel", s.FlacLevel);
    ini.writeInteger(kSection, "ReadOffset", s.ReadOffset);
    ini.writeString(kSection, "AccurateRip", s.AccurateRip);
    ini.writeBool(kSection, "HiddenTrack", s.HiddenTrack);
    return ini.save();
}

} // namespace dm
