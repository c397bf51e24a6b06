// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings of ripping, section "Rip" of DiscMind.INI. Paths and the
// name pattern are file-system bytes (UTF-8), not Shift-JIS.
//   [Rip]
//   MusicFolder=        (empty: the desktop's music folder, XDG_MUSIC_DIR)
//   NamePattern={artist}/{album}/{nn} {title}.flac
//   FlacLevel=5         (0..8)
//   ReadOffset=0        (samples, -5880..5880)
//   AccurateRip=http://www.accuraterip.com/accuraterip/   (empty: not asked)
//   HiddenTrack=0       (1: keep audio before track 1 as track 00)
#include <string>

namespace dm {

inline constexpr const char* kDefaultAccurateRipUrl = "http://www.accuraterip.com/accuraterip/";
inline constexpr int kMaxReadOffset = 10 * 588;

struct RipSettings {
    std::string MusicFolder;
    std::string NamePattern;
    int FlacLevel = 5;
    int ReadOffset = 0;
    std::string AccurateRip = kDefaultAccurateRipUrl;
    bool HiddenTrack = false;

    // MusicFolder when set, else XdgMusicDir(); ends in "/".
    std::string EffectiveMusicFolder() const;
};

// Values out of range fall back to their defaults.
RipSettings LoadRipSettings(const std::string& iniPath);
bool SaveRipSettings(const std::string& iniPath, const RipSettings& s);

} // namespace dm
