// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The server's host text: "name", "name:port", "[v6 address]:port".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dm {

inline constexpr uint16_t kCddbDefaultPort = 888;

struct HostPort {
    std::string host;
    uint16_t port = kCddbDefaultPort;
};

// Without ":port" the port is 888. A bare IPv6 address (more than one ":")
// is a host without a port. nullopt for an empty host or a port that is not
// a decimal number in 1..65535.
std::optional<HostPort> ParseHostPort(std::string_view text);

} // namespace dm
