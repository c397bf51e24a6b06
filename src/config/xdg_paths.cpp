// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/xdg_paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace dm {
namespace {

// An unset, empty or relative value is ignored, as the XDG rules say.
std::string AbsoluteEnv(const char* name) {
    const char* v = std::getenv(name);
    if (!v || v[0] != '/')
        return {};
    return v;
}

std::string Home() {
    std::string h = AbsoluteEnv("HOME");
    return h.empty() ? std::string("/tmp") : h;
}

} // namespace

std::string WithTrailingSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

std::string XdgConfigHome() {
    std::string v = AbsoluteEnv("XDG_CONFIG_HOME");
    return WithTrailingSlash(v.empty() ? Home() + "/.config" : v);
}

std::string XdgDataHome() {
    std::string v = AbsoluteEnv("XDG_DATA_HOME");
    return WithTrailingSlash(v.empty() ? Home() + "/.local/share" : v);
}

std::string XdgRuntimeDir() {
    std::string v = AbsoluteEnv("XDG_RUNTIME_DIR");
    if (v.empty()) {
        std::error_code ec;
        v = std::filesystem::temp_directory_path(ec).string();
        if (ec || v.empty())
            v = "/tmp";
    }
    return WithTrailingSlash(v);
}

namespace {

// The value of `key` in XdgConfigHome()/user-dirs.dirs (what `xdg-user-dir`
// answers), or $HOME + "/" + fallback. Lines look like:
//   XDG_DESKTOP_DIR="$HOME/Desktop"
std::string UserDir(const std::string& key, const char* fallback) {
    std::ifstream in(XdgConfigHome() + "user-dirs.dirs");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(key + "=", 0) != 0)
            continue;
        std::string v = line.substr(key.size() + 1);
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"')
            v = v.substr(1, v.size() - 2);
        if (v.rfind("$HOME", 0) == 0)
            v = Home() + v.substr(5);
        if (!v.empty() && v[0] == '/')
            return WithTrailingSlash(v);
    }
    return Home() + "/" + fallback + "/";
}

} // namespace

std::string XdgDesktopDir() { return UserDir("XDG_DESKTOP_DIR", "Desktop"); }

std::string XdgMusicDir() { return UserDir("XDG_MUSIC_DIR", "Music"); }

std::string DiscMindConfigFolder() { return XdgConfigHome() + "DiscMind/"; }
std::string DiscMindDataFolder() { return XdgDataHome() + "DiscMind/"; }

} // namespace dm
