// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/format/host_port.h"

#include "core/text_rules.h"

namespace dm {

namespace {

std::optional<uint16_t> ParsePort(std::string_view s) {
    // Five digits at most keep v at or below 99999, so the sum can't overflow before the range
    // check. Leading zeros are accepted: "00888" is 888.
    if (s.empty() || s.size() > 5)
        return std::nullopt;
    unsigned v = 0;
    for (const char c : s) {
        if (c < '0' || c > '9')
            return std::nullopt;
        v = v * 10 + unsigned(c - '0');
    }
    if (v == 0 || v > 65535)
        return std::nullopt;
    return uint16_t(v);
}

// Control bytes and DEL count as blanks here; bytes from 0x80 up do not.
bool HasBlank(std::string_view s) {
    for (const char c : s)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F)
            return true;
    return false;
}

} // namespace

std::optional<HostPort> ParseHostPort(std::string_view text) {
    const std::string_view t = Trim(text);
    HostPort hp;
    std::string_view host = t;
    // The brackets mark where the address ends, so its own colons aren't taken for the port's.
    // "[::1]:8880" gives host "::1" and port 8880, and "[::1]" keeps the default port.
    if (!t.empty() && t[0] == '[') {
        const std::size_t close = t.find(']');
        if (close == std::string_view::npos)
            return std::nullopt;
        host = t.substr(1, close - 1);
        const std::string_view rest = t.substr(close + 1);
        if (!rest.empty()) {
            if (rest[0] != ':')
                return std::nullopt;
            const auto port = ParsePort(rest.substr(1));
            if (!port)
                return std::nullopt;
            hp.port = *port;
        }
    } else {
        const std::size_t colon = t.find(':');
        // Only a single colon separates a port. "::1" has two and stays whole as the host, while
        // "name:" fails because ParsePort refuses empty text.
        if (colon != std::string_view::npos && t.find(':', colon + 1) == std::string_view::npos) {
            host = t.substr(0, colon);
            const auto port = ParsePort(t.substr(colon + 1));
            if (!port)
                return std::nullopt;
            hp.port = *port;
        }
    }
    // Checked after both branches, so ":888" and "[]" are refused here.
    if (host.empty() || HasBlank(host))
        return std::nullopt;
    hp.host = std::string(host);
    return hp;
}

} // namespace dm
