// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/link/default_route_link.h"

#include <fstream>
#include <sstream>

namespace dm {

namespace {

// Decides whether the machine is online by searching the text of the kernel's two route tables for
// a usable default route. IsOnline reads both files, passes their text to the static parsers and
// keeps the combined answer with the clock's time. The parsers split each row into words and share
// Usable as their test of interface and flags.
constexpr unsigned kRouteUp = 0x0001;
constexpr unsigned kRouteReject = 0x0200;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    // A file that cannot be opened gives an empty string, which the parsers take as no default
    // route.
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

unsigned Hex(const std::string& text) {
    try {
        return unsigned(std::stoul(text, nullptr, 16));
    } catch (...) {
        // Flags that are not a number become 0, which lacks the up bit, so Usable refuses the row.
        return 0;
    }
}

bool Usable(const std::string& iface, unsigned flags) {
    return iface != "lo" && (flags & kRouteUp) != 0 && (flags & kRouteReject) == 0;
}

} // namespace

DefaultRouteLink::DefaultRouteLink(std::string ipv4Routes, std::string ipv6Routes, Clock clock)
    : m_ipv4(std::move(ipv4Routes)), m_ipv6(std::move(ipv6Routes)), m_clock(std::move(clock)) {
    if (!m_clock)
        m_clock = [] { return std::chrono::steady_clock::now(); };
}

bool DefaultRouteLink::HasIpv4DefaultRoute(const std::string& table) {
    // Iface Destination Gateway Flags RefCnt Use Metric Mask ...; the
    // first line is the header.
    std::istringstream in(table);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        const auto w = Words(line);
        // Flags "0003" pass, with 0x0001 set and 0x0200 clear; "0201" is a reject route and fails.
        if (w.size() >= 8 && w[1] == "00000000" && w[7] == "00000000" && Usable(w[0], Hex(w[3])))
            return true;
    }
    return false;
}

bool DefaultRouteLink::HasIpv6DefaultRoute(const std::string& table) {
    // dest prefix-length source source-length next-hop metric refcnt use
    // flags iface.
    std::istringstream in(table);
    for (std::string line; std::getline(in, line);) {
        const auto w = Words(line);
        if (w.size() >= 10 && w[0] == std::string(32, '0') && w[1] == "00" && Usable(w[9], Hex(w[8])))
            return true;
    }
    return false;
}

bool DefaultRouteLink::IsOnline() {
    const auto now = m_clock();
    // m_valid makes the first call read the tables, whatever the clock says.
    if (m_valid && now - m_at < std::chrono::seconds(1))
        return m_online;
    m_online = HasIpv4DefaultRoute(ReadFile(m_ipv4)) || HasIpv6DefaultRoute(ReadFile(m_ipv6));
    m_at = now;
    m_valid = true;
    return m_online;
}

} // namespace dm
