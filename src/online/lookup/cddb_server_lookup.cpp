// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/lookup/cddb_server_lookup.h"

#include "config/settings.h"
#include "core/collection_store.h"
#include "core/sjis.h"
#include "core/text_rules.h"
#include "desktop/message_box.h"
#include "online/cddb_connection.h"
#include "online/link/get_online.h"
#include "online/network_link.h"
#include "online/lookup/mail_check.h"
#include "online/net_cancel.h"
#include "online/servers/server_order.h"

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

CddbServerLookup::CddbServerLookup(OnlineContext context, NetActionView& view)
    : m_ctx(std::move(context)), m_view(view) {}

bool CddbServerLookup::Lookup(DriveDisc disc) {
    m_contacted.clear();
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
        if (!web->CddbConnect(hosts[i], mail1, mail2)) {
            if (web->Cancelled())
                return false;
            if (link.IsOnline() && i + 1 < hosts.size())
                continue;
            scope.End();
            if (reached) {
                messages.MsgBox(Sjis("現在のＣＤはサーバー上で見つかりませんでした。"), "", "", mkInfo,
                                MsgButtons::OkCancel);
            } else {
                link.HangUp();
                messages.MsgBox(Sjis("サーバーに接続出来ないか接続中にエラーが発生しました。"), "", "", mkError,
                                MsgButtons::OkCancel);
            }
            return false;
        }
        reached = true;
        AlbumRecord album = disc.CurrentAlbum;
        TrackList tracks = disc.CurrentTracks;
        const bool found = web->CddbLookup(album, tracks, 1);
        web->CddbQuit();
        if (web->Cancelled())
            return false;
        disc.AlbumKnown = true;
        if (!found)
            continue;

        if (options.Phone)
            link.HangUp();
        album.Sending = ssSent;
        album.DcdbEntry = 0;
        album.FileName.Set("");
        // A failed store goes on without a message; the player still shows
        // the album.
        WriteAlbum(m_ctx.settings.CollectionFolder, album, tracks, /*newName=*/true,
                   /*writeTracks=*/true);
        disc.CurrentAlbum = album;
        disc.CurrentTracks = std::move(tracks);
        return true;
    }

    if (options.Phone)
        link.HangUp();
    scope.End();
    messages.MsgBox(Sjis("現在のＣＤはサーバー上で見つかりませんでした。"), "", "", mkInfo, MsgButtons::OkCancel);
    return false;
}

} // namespace dm
