// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/servers/server_order.h"

namespace dm {

// Picks server hosts out of a ServerConfig: the order in which a lookup tries them, and the one
// that takes a submission.
std::string HostOfEntry(std::string_view entry) {
    // Only the place is cut off: "gnudb.gnudb.org:8880 / Internet" gives "gnudb.gnudb.org:8880",
    // port included.
    const std::size_t space = entry.find(' ');
    return std::string(space == std::string_view::npos ? entry : entry.substr(0, space));
}

std::array<std::string, 3> LookupHosts(const ServerConfig& servers, int32_t search) {
    const std::string first = HostOfEntry(servers.ServerList[0]);
    const std::string second = HostOfEntry(servers.ServerList[1]);
    if (search == 0)
        return {first, second, servers.JapaneseServer[0]};
    return {servers.JapaneseServer[0], first, second};
}

// The reference points into `servers`, which must outlive it.
const std::string& SubmissionServer(const ServerConfig& servers, uint8_t foreign) {
    return servers.JapaneseServer[foreign == 0 ? 0 : 1];
}

} // namespace dm
