// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The per-user folders of the XDG base directory rules, read from the
// environment so that tests can redirect every one of them. Each result
// ends in "/".
#include <string>

namespace dm {

// $XDG_CONFIG_HOME or $HOME/.config.
std::string XdgConfigHome();
// $XDG_DATA_HOME or $HOME/.local/share.
std::string XdgDataHome();
// $XDG_CACHE_HOME or $HOME/.cache.
std::string XdgCacheHome();
// $XDG_RUNTIME_DIR when it is a folder of this user's that nobody else may
// enter; otherwise a private folder of the user's own,
// XdgCacheHome() + "DiscMind-runtime-<host>/", made 0700 when missing.
// Never a shared folder. Empty when no private folder can be had.
std::string XdgRuntimeDir();

// A real folder (not a link), owned by this user, without group or other
// permissions.
bool IsPrivateFolder(const std::string& path);
// `path` (absolute), made with its missing parents as 0700; returned with
// a trailing "/" when it is then private, empty otherwise (an existing
// folder's permissions are never changed).
std::string MakePrivateFolder(const std::string& path);
// XDG_DESKTOP_DIR of XdgConfigHome()/user-dirs.dirs (what `xdg-user-dir
// DESKTOP` answers), or $HOME/Desktop.
std::string XdgDesktopDir();
// XDG_MUSIC_DIR of the same file (`xdg-user-dir MUSIC`), or $HOME/Music.
std::string XdgMusicDir();

// Where DiscMind keeps its INI files: XdgConfigHome() + "DiscMind/".
std::string DiscMindConfigFolder();
// The root of the default data folders: XdgDataHome() + "DiscMind/".
std::string DiscMindDataFolder();

// Appends "/" unless `folder` is empty or already ends in one.
std::string WithTrailingSlash(std::string folder);

} // namespace dm
