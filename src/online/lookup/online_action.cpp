// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/lookup/online_action.h"

#include "online/cddb_connection.h"
#include "online/network_link.h"
#include "online/lookup/net_action_view.h"

#include <filesystem>
#include <system_error>

namespace dm {

// Small helpers for the network actions: a connection wired to the context's link, chooser, tick
// and cancel flag, dialling under the view's wait cursor, and the lookup of optional animation
// files.
std::unique_ptr<CddbConnection> MakeConnection(const OnlineContext& context) {
    auto connection = std::make_unique<CddbConnection>(context.link, context.chooser, context.tickIntervalMs);
    connection->SetCancel(context.cancel);
    return connection;
}

OnlineOutcome GetOnlineShowingWait(NetworkLink& link, NetActionView& view) {
    return GetOnline(link, [&view](bool wait) {
        if (wait)
            view.BeginWait();
        else
            view.EndWait();
    });
}

std::string AnimationPath(const std::string& programFolder, const char* name) {
    if (programFolder.empty())
        return {};
    // Joined without a separator: "/opt/dm/" gives "/opt/dm/cdcall.avi", but "/opt/dm" would give
    // "/opt/dmcdcall.avi".
    const std::string path = programFolder + name;
    std::error_code ec;
    // With ec a file that cannot be examined counts as absent instead of throwing.
    return std::filesystem::is_regular_file(path, ec) ? path : std::string();
}

} // namespace dm
