// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lookup of the disc in the drive on the CD database servers: the mail
// check, getting online, up to three servers in the order of Search, the
// chooser among several matches, and a found album stored in the
// collection as sent; and, when one is given and the settings want it, a
// further source (MusicBrainz) asked after the servers found nothing or
// before them. It shows its own messages, which name the source that
// answered. Refilling the player's list from the found album is the
// caller's (the engine's) part.
#include "online/lookup/album_source.h"
#include "online/lookup/net_action_view.h"
#include "online/lookup/online_action.h"
#include "online/server_lookup.h"

#include <memory>

namespace dm {

class CddbConnection;
class ReadingAnalyser;

class CddbServerLookup final : public ServerLookup {
public:
    // `extra` may be null and outlives the lookup.
    CddbServerLookup(OnlineContext context, NetActionView& view, AlbumSource* extra = nullptr);
    ~CddbServerLookup() override;

    // True when a server knew the disc: state.CurrentAlbum and
    // CurrentTracks then hold its data (Sending = ssSent, FileName the new
    // base name; a Japanese server answer without readings gets proposed
    // ones) and the album is in the collection. AlbumKnown is set
    // once a server was asked.
    bool Lookup(DriveDisc disc) override;

    // Hosts contacted by the last lookup, in order (for the tool's report).
    const std::vector<std::string>& ContactedHosts() const { return m_contacted; }
    // The name of the source that found the last album ("" for the CDDB servers).
    const std::string& LastSource() const { return m_lastSource; }

private:
    SourceEnd AskServers(DriveDisc& disc, CddbConnection& web);

    OnlineContext m_ctx;
    NetActionView& m_view;
    AlbumSource* m_extra;
    std::vector<std::string> m_contacted;
    std::string m_lastSource;
    bool m_endedOnFailedConnect = false;
    std::unique_ptr<ReadingAnalyser> m_readings; // loaded at the first answer that needs it
};

} // namespace dm
