// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/xdg_paths.h"

#include "core/file_io.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <sstream>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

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
    if (!h.empty())
        return h;
    // Without $HOME, the account's own home: never a shared folder.
    if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/')
        return pw->pw_dir;
    return "/tmp";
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

std::string XdgCacheHome() {
    std::string v = AbsoluteEnv("XDG_CACHE_HOME");
    return WithTrailingSlash(v.empty() ? Home() + "/.cache" : v);
}

bool IsPrivateFolder(const std::string& path) {
    std::string p = path;
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    struct stat st;
    return ::lstat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

std::string MakePrivateFolder(const std::string& path) {
    const std::string folder = WithTrailingSlash(path);
    if (folder.empty() || folder[0] != '/')
        return {};
    // Missing folders on the way are made 0700 too; existing ones are left
    // as they are.
    for (std::size_t slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return {};
    }
    // A folder inside another user's folder could be moved away and
    // replaced by its owner.
    const std::string parent = folder.substr(0, folder.rfind('/', folder.size() - 2));
    struct stat st;
    if (::stat(parent.empty() ? "/" : parent.c_str(), &st) != 0 || (st.st_uid != ::geteuid() && st.st_uid != 0) ||
        (st.st_mode & 002) != 0)
        return {};
    return IsPrivateFolder(folder) ? folder : std::string();
}

std::string XdgRuntimeDir() {
    const std::string v = AbsoluteEnv("XDG_RUNTIME_DIR");
    if (!v.empty() && IsPrivateFolder(v))
        return WithTrailingSlash(v);
    // Never a shared folder such as /tmp, where anyone could plant the
    // files we open. One folder a host: a home may be shared by several.
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) != 0 || host[0] == '\0' ||
        std::string_view(host).find('/') != std::string_view::npos)
        std::snprintf(host, sizeof host, "localhost");
    return MakePrivateFolder(XdgCacheHome() + "DiscMind-runtime-" + host + "/");
}

namespace {

// The value of `key` in XdgConfigHome()/user-dirs.dirs (what `xdg-user-dir`
// answers), or $HOME + "/" + fallback. Lines look like:
//   XDG_DESKTOP_DIR="$HOME/Desktop"
// Read at start-up: never waited on (a FIFO) and bounded.
std::string UserDir(const std::string& key, const char* fallback) {
    const auto text = fileio::ReadWholeFile(XdgConfigHome() + "user-dirs.dirs", 64 * 1024);
    std::istringstream in(text.value_or(std::string()));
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
