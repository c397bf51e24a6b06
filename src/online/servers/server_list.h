// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The server-list file "DiscMindSVR.INI" (next to "DiscMind.INI"): the
// public mirror servers for Western albums, of which each run picks three,
// the Japanese-album server, and the two support entries (home page and
// support mail address). Read once at start-up; fixed for the whole run.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dm {

inline constexpr const char* kServerListFileName = "DiscMindSVR.INI";

// Built-in values. Every entry is "host / place", the host optionally with
// ":port" (the CDDB client uses 888 without one).
const std::vector<std::string>& BuiltInMirrorEntries(); // nine entries
inline constexpr std::string_view kDefaultJapaneseServer = "gnudb.gnudb.org:8880";
inline constexpr std::string_view kDefaultHomePage = "discmind.example.org/";
inline constexpr std::string_view kOlderHomePage = "www.discmind.example.com/";
inline constexpr std::string_view kDefaultSupportMail = "support@discmind.example.org";

struct ServerConfig {
    // The three mirror entries chosen at start-up, in the order drawn. An
    // entry the file lacks is empty.
    std::array<std::string, 3> ServerList;
    // Indexed by Foreign: slot 0 for Japanese albums, slot 1 for Western
    // albums; both hold the same server.
    std::array<std::string, 2> JapaneseServer{std::string(kDefaultJapaneseServer), std::string(kDefaultJapaneseServer)};
    std::string HomePageAddress{kDefaultHomePage}; // without scheme
    std::string MailAddress{kDefaultSupportMail};
};

// Draws a whole number in 1..count (count >= 1).
using ServerDraw = std::function<int32_t(int32_t count)>;
// A draw from a generator seeded from the clock.
ServerDraw ClockSeededDraw();

class IniFile;

// The loading rules over a file already in memory; the rebuilt list and
// the default support entries are written into `ini`. True in `changed`
// when `ini` must be saved.
ServerConfig ReadServerList(IniFile& ini, const ServerDraw& draw, bool& changed);

class ServerListFile {
public:
    explicit ServerListFile(std::string path) : m_path(std::move(path)) {}
    // DiscMindConfigFolder() + "DiscMindSVR.INI".
    static std::string DefaultPath();

    const std::string& Path() const { return m_path; }

    // Reads the file, rebuilding the mirror list from the built-in one when
    // it holds none and writing the default support entries where they are
    // empty (or hold the older home page). A file that cannot be written
    // back changes nothing of what is returned.
    ServerConfig Load(const ServerDraw& draw) const;
    // Every mirror entry No1..NoCount as the file holds it (the built-in
    // list when it holds none), for the options dialog's list.
    std::vector<std::string> Entries() const;

private:
    std::string m_path;
};

} // namespace dm
