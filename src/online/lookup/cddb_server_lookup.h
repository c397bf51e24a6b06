// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lookup of the disc in the drive on the CD database servers: the mail
// check, getting online, up to three servers in the order of Search, the
// chooser among several matches, and a found album stored in the
// collection as sent. It shows its own messages. Refilling the player's
// list from the found album is the caller's (the engine's) part.
#include "online/lookup/net_action_view.h"
#include "online/lookup/online_action.h"
#include "online/server_lookup.h"

namespace dm {

class CddbServerLookup final : public ServerLookup {
public:
    CddbServerLookup(OnlineContext context, NetActionView& view);

    // True when a server knew the disc: state.CurrentAlbum and
    // CurrentTracks then hold its data (Sending = ssSent, FileName the new
    // base name) and the album is in the collection. AlbumKnown is set
    // once a server was asked.
    bool Lookup(DriveDisc disc) override;

    // Hosts contacted by the last lookup, in order (for the tool's report).
    const std::vector<std::string>& ContactedHosts() const { return m_contacted; }

private:
    OnlineContext m_ctx;
    NetActionView& m_view;
    std::vector<std::string> m_contacted;
};

} // namespace dm
