// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/lookup/cddb_album_sender.h"

#include "config/settings.h"
#include "core/sjis.h"
#include "core/text_rules.h"
#include "desktop/message_box.h"
#include "online/cddb_connection.h"
#include "online/link/get_online.h"
#include "online/network_link.h"
#include "online/lookup/mail_check.h"
#include "online/lookup/server_line.h"
#include "online/lookup/western_rule.h"
#include "online/net_cancel.h"
#include "online/servers/server_order.h"

namespace dm {

// Sends one album in a single blocking call: checks first, then getting online, connecting,
// submitting and reporting. From the moment the windows are disabled, NetBusy is set in the shared
// context, and each way out has to run finish() to undo both. Failures are told in a message,
// except a cancelled action or a call made while another runs, which return false silently.
CddbAlbumSender::CddbAlbumSender(OnlineContext context) : m_ctx(std::move(context)) {}

bool CddbAlbumSender::SendAlbum(const AlbumRecord& album, const TrackList& tracks, NetActionView& view) {
    MessageBox& messages = m_ctx.messages;
    NetworkLink& link = m_ctx.link;
    const OptionSettings& options = m_ctx.settings.option;

    // The waits below let events run, so a second action could start from inside the first. This
    // must come before anything is changed, as finish() would otherwise clear the flag of the
    // running action.
    if (m_ctx.NetBusy)
        return false;
    if (BreaksWesternRule(album, tracks)) {
        messages.MsgBox(Sjis("洋盤データには全角文字及び半角カタカナは使用できません。"), "", "", mkError,
                        MsgButtons::OkCancel);
        return false;
    }
    // The editor asks for the mail address first; without one the
    // greeting could not be sent at all.
    if (!CheckMailAddress(options, messages))
        return false;

    auto web = MakeConnection(m_ctx);
    view.SetWindowsEnabled(false);
    view.BeginWait();
    m_ctx.NetBusy = true;
    // Remembers whether an animation was started, as the files are optional and finish() stops
    // only what plays.
    bool animating = false;
    if (const std::string anim = AnimationPath(m_ctx.programFolder, "cdcall.avi"); !anim.empty()) {
        view.PlayAnimation(anim);
        animating = true;
    }
    view.ProcessEvents();

    // Windows back, animation off, normal cursor, NetBusy cleared.
    auto finish = [&] {
        view.SetWindowsEnabled(true);
        if (animating)
            view.StopAnimation();
        view.EndWait();
        m_ctx.NetBusy = false;
    };

    const OnlineOutcome online = GetOnlineShowingWait(link, view);
    // The program is closing: nothing more is tried and nothing is said.
    if (IsCancelled(m_ctx.cancel)) {
        finish();
        return false;
    }
    if (online != OnlineOutcome::Online) {
        finish();
        link.HangUp();
        ShowDialUpError(online, messages);
        return false;
    }

    view.BringToFront();
    // Without this file the first animation, if any, simply plays on; animating then keeps its
    // earlier value.
    if (const std::string anim = AnimationPath(m_ctx.programFolder, "cdsend.avi"); !anim.empty()) {
        view.PlayAnimation(anim);
        animating = true;
    }
    view.ProcessEvents();

    // The mail check accepts blanks around a half, so they are cut off before the greeting is
    // sent.
    const std::string mail1(Trim(options.Mail1));
    const std::string mail2(Trim(options.Mail2));
    if (!web->CddbConnect(SubmissionServer(m_ctx.servers, album.Foreign), mail1, mail2)) {
        // Cancelling also makes the connect fail, so it is told apart first; otherwise a closing
        // program would show an error box.
        if (web->Cancelled()) {
            finish();
            return false;
        }
        link.HangUp();
        finish();
        // A server that answered and turned us away says why.
        if (const std::string said = ServerLineForMessage(web->LastReplyLine()); !said.empty())
            messages.MsgBox(Sjis("送信に失敗しました。"), said, "", mkError, MsgButtons::OkCancel);
        else
            messages.MsgBox(Sjis("サーバーに接続出来ないか接続中にエラーが発生しました。"), "", "", mkError,
                            MsgButtons::OkCancel);
        return false;
    }

    // The submit ends the session itself through quitAfter, so no CddbQuit follows, unlike in the
    // lookup.
    const bool sent = web->CddbSubmit(album, tracks, /*quitAfter=*/true);
    if (web->Cancelled()) {
        finish();
        return false;
    }
    link.HangUp();
    // Runs before the messages below, so the windows are enabled and NetBusy is clear while a box
    // is open.
    finish();
    if (!sent) {
        // A server that refused says why in its own words.
        messages.MsgBox(Sjis("送信に失敗しました。"), ServerLineForMessage(web->LastReplyLine()), "", mkError,
                        MsgButtons::OkCancel);
        return false;
    }
    messages.MsgBox(Sjis("送信が正常に終了しました。"), "", "", mkInfo, MsgButtons::OkCancel);
    return true;
}

} // namespace dm
