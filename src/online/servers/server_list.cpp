// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/servers/server_list.h"

#include "config/ini_file.h"
#include "config/xdg_paths.h"
#include "core/text_rules.h"

#include <chrono>
#include <memory>
#include <random>
#include <set>

namespace dm {

namespace {

constexpr std::string_view kServer = "Server";
constexpr std::string_view kSupport = "Support";
// The Japanese-album server lives in its own section so that rebuilding the
// mirror list never erases it.
constexpr std::string_view kJapanese = "Japanese";

std::string EntryKey(int32_t n) { return "No" + std::to_string(n); }

} // namespace

const std::vector<std::string>& BuiltInMirrorEntries() {
    // gnudb is the public CDDB service that carries the old freedb data
    // today; it speaks CDDBP on port 8880. It is the only public CDDBP
    // server left, so every built-in slot names it.
    static const std::vector<std::string> entries(9, "gnudb.gnudb.org:8880 / Internet");
    return entries;
}

ServerDraw ClockSeededDraw() {
    auto engine = std::make_shared<std::mt19937>(uint32_t(std::chrono::steady_clock::now().time_since_epoch().count()));
    return [engine](int32_t count) {
        std::uniform_int_distribution<int32_t> d(1, count < 1 ? 1 : count);
        return d(*engine);
    };
}

std::string ServerListFile::DefaultPath() { return DiscMindConfigFolder() + kServerListFileName; }

ServerConfig ServerListFile::Load(const ServerDraw& draw) const {
    IniFile ini(m_path);
    ini.Load();
    bool changed = false;
    ServerConfig config = ReadServerList(ini, draw, changed);
    if (changed)
        ini.Save();
    return config;
}

std::vector<std::string> ServerListFile::Entries() const {
    IniFile ini(m_path);
    ini.Load();
    const int32_t count = ini.ReadInteger(kServer, "Count", 0);
    if (count <= 0)
        return BuiltInMirrorEntries();
    std::vector<std::string> entries;
    // A hostile Count does not make the list endless: past the last
    // entry there is nothing more to show.
    const auto keys = ini.Keys(kServer);
    for (int32_t n = 1; n <= count && std::size_t(n) <= keys.size(); ++n)
        entries.push_back(ini.ReadString(kServer, EntryKey(n), ""));
    return entries;
}

ServerConfig ReadServerList(IniFile& ini, const ServerDraw& draw, bool& changed) {
    changed = false;

    if (ini.ReadInteger(kServer, "Count", 0) == 0) {
        ini.EraseSection(kServer);
        const auto& builtIn = BuiltInMirrorEntries();
        ini.WriteInteger(kServer, "Count", int32_t(builtIn.size()));
        for (std::size_t i = 0; i < builtIn.size(); ++i)
            ini.WriteString(kServer, EntryKey(int32_t(i + 1)), builtIn[i]);
        changed = true;
    }

    ServerConfig config;
    int32_t count = ini.ReadInteger(kServer, "Count", 3);
    if (count < 3)
        count = 3;
    std::set<int32_t> drawn;
    std::size_t next = 0;
    while (next < config.ServerList.size()) {
        int32_t r = draw(count);
        if (r < 1 || r > count || drawn.count(r))
            continue;
        drawn.insert(r);
        config.ServerList[next++] = ini.ReadString(kServer, EntryKey(r), "");
    }

    const std::string japanese = ini.ReadString(kJapanese, "Server", "");
    if (!Trim(japanese).empty())
        config.JapaneseServer = {std::string(Trim(japanese)), std::string(Trim(japanese))};

    const std::string home = ini.ReadString(kSupport, "Home", "");
    if (home.empty() || AsciiLower(home) == AsciiLower(kOlderHomePage)) {
        ini.WriteString(kSupport, "Home", kDefaultHomePage);
        config.HomePageAddress = std::string(kDefaultHomePage);
        changed = true;
    } else {
        config.HomePageAddress = home;
    }

    const std::string mail = ini.ReadString(kSupport, "Mail", "");
    if (mail.empty()) {
        ini.WriteString(kSupport, "Mail", kDefaultSupportMail);
        config.MailAddress = std::string(kDefaultSupportMail);
        changed = true;
    } else {
        config.MailAddress = mail;
    }

    return config;
}

} // namespace dm
