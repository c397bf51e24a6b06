// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/lookup/cddb_server_lookup.h"

#include "config/settings.h"
#include "core/collection_store.h"
#include "core/known_readings.h"
#include "core/sjis.h"
#include "core/text_rules.h"
#include "desktop/message_box.h"
#include "online/cddb_connection.h"
#include "online/link/get_online.h"
#include "online/network_link.h"
#include "online/lookup/mail_check.h"
#include "online/net_cancel.h"
#include "online/servers/server_order.h"
#include "reading/reading_analyser.h"
#include "reading/reading_proposal.h"

#include <algorithm>

namespace dm {

namespace {

// Clears NetBusy, restores the cursor and the windows however the action ends.
class ActionScope {
public:
    ActionScope(bool& netBusy, NetActionView& view) : m_netBusy(netBusy), m_view(view) {
        m_view.SetWindowsEnabled(false);
        m_view.BeginWait();
        m_netBusy = true;
    }
    ~ActionScope() { End(); }
    // Stops the animation, re-enables the windows, normal cursor.
    void End() {
        if (m_ended)
            return;
        m_ended = true;
        m_view.StopAnimation();
        m_view.SetWindowsEnabled(true);
        m_view.EndWait();
        m_netBusy = false;
    }

private:
    bool& m_netBusy;
    NetActionView& m_view;
    bool m_ended = false;
};

} // namespace

CddbServerLookup::CddbServerLookup(OnlineContext context, NetActionView& view, AlbumSource* extra)
    : m_ctx(std::move(context)), m_view(view), m_extra(extra) {}

CddbServerLookup::~CddbServerLookup() = default;

SourceEnd CddbServerLookup::AskServers(DriveDisc& disc, CddbConnection& web) {
    const OptionSettings& options = m_ctx.settings.option;
    const std::string mail1(Trim(options.Mail1));
    const std::string mail2(Trim(options.Mail2));
    // A host named twice (the built-in list names one public server in
    // every slot) is asked once: its answer would not change.
    std::vector<std::string> hosts;
    for (const std::string& h : LookupHosts(m_ctx.servers, options.Search))
        if (std::find(hosts.begin(), hosts.end(), h) == hosts.end())
            hosts.push_back(h);
    bool reached = false;
    for (std::size_t i = 0; i < hosts.size(); ++i) {
        m_contacted.push_back(hosts[i]);
        if (!web.CddbConnect(hosts[i], mail1, mail2)) {
            if (web.Cancelled())
                return SourceEnd::Cancelled;
            if (m_ctx.link.IsOnline() && i + 1 < hosts.size())
                continue;
            // The line is left as it is on this way out (no Phone hang-up).
            m_endedOnFailedConnect = true;
            return reached ? SourceEnd::NotFound : SourceEnd::Unreachable;
        }
        reached = true;
        AlbumRecord album = disc.CurrentAlbum;
        TrackList tracks = disc.CurrentTracks;
        const bool found = web.CddbLookup(album, tracks, 1);
        web.CddbQuit();
        if (web.Cancelled())
            return SourceEnd::Cancelled;
        disc.AlbumKnown = true;
        if (!found)
            continue;

        album.Sending = ssSent;
        album.DcdbEntry = 0;
        album.FileName.Set("");
        if (album.Foreign == 0) {
            if (!m_readings)
                m_readings = std::make_unique<ReadingAnalyser>();
            const auto known = KnownArtistReadings::Of(m_ctx.settings.CollectionFolder);
            ProposeMissingReadings(*m_readings, album, {}, &known);
        }
        // A failed store goes on without a message; the player still shows
        // the album.
        WriteAlbum(m_ctx.settings.CollectionFolder, album, tracks, /*newName=*/true,
                   /*writeTracks=*/true);
        disc.CurrentAlbum = album;
        disc.CurrentTracks = std::move(tracks);
        return SourceEnd::Found;
    }
    return reached ? SourceEnd::NotFound : SourceEnd::Unreachable;
}

bool CddbServerLookup::Lookup(DriveDisc disc) {
    m_contacted.clear();
    m_lastSource.clear();
    m_endedOnFailedConnect = false;
    const OptionSettings& options = m_ctx.settings.option;
    MessageBox& messages = m_ctx.messages;
    NetworkLink& link = m_ctx.link;

    // A second action started from an event of the first one's waits.
    if (m_ctx.NetBusy)
        return false;
    if (!CheckMailAddress(options, messages))
        return false;

    auto web = MakeConnection(m_ctx);
    ActionScope scope(m_ctx.NetBusy, m_view);
    if (const std::string anim = AnimationPath(m_ctx.programFolder, "connect.avi"); !anim.empty())
        m_view.PlayAnimation(anim);

    const OnlineOutcome online = GetOnline(link, [this](bool wait) {
        if (wait)
            m_view.BeginWait();
        else
            m_view.EndWait();
    });
    // The program is closing: nothing more is tried and nothing is said.
    if (IsCancelled(m_ctx.cancel))
        return false;
    if (online != OnlineOutcome::Online) {
        scope.End();
        link.HangUp();
        ShowDialUpError(online, messages);
        return false;
    }

    m_view.BringToFront();
    if (const std::string anim = AnimationPath(m_ctx.programFolder, "search.avi"); !anim.empty())
        m_view.PlayAnimation(anim);

    AlbumSource* extra = m_extra && m_extra->Enabled() ? m_extra : nullptr;
    const bool extraFirst = extra && extra->AskedFirst();
    bool reached = false;
    std::string foundBy;
    SourceEnd end = SourceEnd::NotFound;
    for (int step = 0; step < 2; ++step) {
        const bool askExtra = (step == 0) == extraFirst;
        if (askExtra && !extra)
            continue;
        end = askExtra ? extra->Find(disc) : AskServers(disc, *web);
        if (end == SourceEnd::Cancelled || IsCancelled(m_ctx.cancel))
            return false;
        if (end != SourceEnd::Unreachable)
            reached = true;
        if (end == SourceEnd::Found) {
            if (askExtra)
                foundBy = extra->Name();
            break;
        }
    }

    if (options.Phone && (end == SourceEnd::Found || !m_endedOnFailedConnect))
        link.HangUp();
    scope.End();
    if (end == SourceEnd::Found) {
        m_lastSource = foundBy;
        // The CDDB servers' find needs no word; another source's is named,
        // so that the user knows where the titles came from.
        if (!foundBy.empty())
            messages.MsgBox(Sjis("ＣＤ情報を") + foundBy + Sjis("から取得しました。"), "", "", mkInfo,
                            MsgButtons::OkCancel);
        return true;
    }
    const std::string asked = extra ? Sjis("（ＣＤＤＢサーバー、") + extra->Name() + Sjis("）") : std::string();
    if (reached) {
        messages.MsgBox(Sjis("現在のＣＤはサーバー上で見つかりませんでした。"), asked, "", mkInfo,
                        MsgButtons::OkCancel);
    } else {
        if (!options.Phone || m_endedOnFailedConnect)
            link.HangUp();
        messages.MsgBox(Sjis("サーバーに接続出来ないか接続中にエラーが発生しました。"), asked, "", mkError,
                        MsgButtons::OkCancel);
    }
    return false;
}

} // namespace dm
