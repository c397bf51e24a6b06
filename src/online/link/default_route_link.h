// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The network layer of a machine without NetworkManager: online while the
// kernel has a default route (IPv4 or IPv6, up, not a reject route, not on
// the loopback interface). Nothing to dial, nothing to hang up.
#include "online/network_link.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace dm {

class DefaultRouteLink final : public NetworkLink {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // The kernel's route tables; tests pass their own files.
    explicit DefaultRouteLink(std::string ipv4Routes = "/proc/net/route",
                              std::string ipv6Routes = "/proc/net/ipv6_route", Clock clock = {});

    // Asked in every wait of a server talk: the answer is kept a second.
    bool IsOnline() override;
    void HangUp() override {}
    // Online: 0. Offline: there is no entry to dial.
    int DialUp() override { return IsOnline() ? kDialOk : kDialNoEntry; }
    void FillDialEntries(std::vector<std::string>& list) override { list.clear(); }

    // The tables' text, as the kernel writes it.
    static bool HasIpv4DefaultRoute(const std::string& table);
    static bool HasIpv6DefaultRoute(const std::string& table);

private:
    std::string m_ipv4;
    std::string m_ipv6;
    Clock m_clock;
    bool m_online = false;
    bool m_valid = false;
    std::chrono::steady_clock::time_point m_at{};
};

} // namespace dm
