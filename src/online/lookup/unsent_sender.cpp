// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/lookup/unsent_sender.h"

#include "config/settings.h"
#include "core/collection_store.h"
#include "core/sjis.h"
#include "core/text_rules.h"
#include "desktop/message_box.h"
#include "online/cddb_connection.h"
#include "online/link/get_online.h"
#include "online/lookup/server_line.h"
#include "online/network_link.h"
#include "online/lookup/western_rule.h"
#include "online/net_cancel.h"
#include "online/servers/server_order.h"

#include <algorithm>

namespace dm {

namespace {

// The line as the protocol module sees it: offline once the dialog is
// closed, so the wait under way ends at once instead of at its tick limit.
// The program closing ends it the same way (NetCancel).
class CancellableLink final : public NetworkLink {
public:
    // Holds references only, so the real link and the view must outlive this object; in SendUnsent
    // both belong to the caller.
    CancellableLink(NetworkLink& link, const BatchSendView& view) : m_link(link), m_view(view) {}
    bool IsOnline() override { return !m_view.Cancelled() && m_link.IsOnline(); }
    // Hanging up and dialling pass straight through: a closed dialog changes only the answer to
    // IsOnline, so the real line can still be hung up after a cancel.
    void HangUp() override { m_link.HangUp(); }
    int DialUp() override { return m_link.DialUp(); }
    void FillDialEntries(std::vector<std::string>& list) override { m_link.FillDialEntries(list); }

private:
    NetworkLink& m_link;
    const BatchSendView& m_view;
};

// One value sums up the whole batch. A dropped line replaces whatever was recorded before it, a
// server error replaces a Western refusal, and a Western refusal is kept only when nothing else
// has gone wrong.
enum ErrorState { kLineDropped = -1, kNoError = 0, kServerError = 1, kWesternRefused = 2 };

// `refusal`: the line of a server that answered but did not take an
// album (Shift-JIS), empty when the connection itself failed.
void Report(int error, bool someSent, const std::string& refusal, MessageBox& box) {
    // A server error without a reply line falls through to the general wording in the switch.
    if (error == kServerError && !refusal.empty()) {
        const std::string said = ServerLineForMessage(refusal);
        if (someSent)
            box.MsgBox(Sjis("送信に失敗しました。"), said, Sjis("一部のデータは送信しました。"), mkWarning,
                       MsgButtons::OkCancel);
        else
            box.MsgBox(Sjis("送信に失敗しました。"), said, "", mkError, MsgButtons::OkCancel);
        return;
    }
    switch (error) {
    case kLineDropped:
        box.MsgBox(Sjis("ダイアルアップ接続が途中で切断しました。"), "", "", mkError, MsgButtons::OkCancel);
        break;
    case kServerError:
        if (someSent)
            box.MsgBox(Sjis("サーバー接続中にエラーが発生しましたが、"), Sjis("一部のデータは送信しました。"), "",
                       mkWarning, MsgButtons::OkCancel);
        else
            box.MsgBox(Sjis("サーバー接続中にエラーが発生しました。"), "", "", mkError, MsgButtons::OkCancel);
        break;
    case kWesternRefused:
        box.MsgBox(Sjis("一部の洋盤データに全角文字が含まれていたので送信しませんでした。"), "", "", mkWarning,
                   MsgButtons::OkCancel);
        break;
    default: box.MsgBox(Sjis("サーバーへの登録が正常に終了しました。"), "", "", mkInfo, MsgButtons::OkCancel); break;
    }
}

} // namespace

const std::array<BatchCountChoice, 6>& BatchCountChoices() {
    // Built once and static, so the returned reference stays valid. The 9999 is no special case
    // later: SendUnsent takes the smaller of it and the unsent count.
    static const std::array<BatchCountChoice, 6> choices = {{
        {"全て", 9999},
        {"5枚", 5},
        {"10枚", 10},
        {"20枚", 20},
        {"50枚", 50},
        {"100枚", 100},
    }};
    return choices;
}

// The pointer is kept, not owned: a non-null album must stay alive as long as SendUnsent can be
// called.
UnsentSender::UnsentSender(OnlineContext context, AlbumRecord* playerAlbum)
    : m_ctx(std::move(context)), m_playerAlbum(playerAlbum) {}

bool UnsentSender::SendUnsent(const std::vector<BatchRow>& rows, int chosenCount, int unsentCount,
                              BatchSendView& view) {
    // Another network action is running: leave before the window or the shared flag is touched,
    // and without a message.
    if (m_ctx.NetBusy)
        return false;
    NetworkLink& link = m_ctx.link;
    MessageBox& box = m_ctx.messages;
    const std::string& folder = m_ctx.settings.CollectionFolder;

    // The dialog closed, or the program closing.
    const auto stopped = [&] { return view.Cancelled() || IsCancelled(m_ctx.cancel); };
    // Declared before the connection that uses it, so it is destroyed after it.
    CancellableLink lineOfDialog(link, view);
    CddbConnection web(lineOfDialog, nullptr, m_ctx.tickIntervalMs);
    web.SetCancel(m_ctx.cancel);
    // From here on, both ways out must go through finish(), or the flag stays set and every later
    // batch is turned away.
    m_ctx.NetBusy = true;
    view.BeginWait();
    bool animating = false;
    const auto animate = [&](const char* name) {
        // With an empty path nothing is played and `animating` keeps its value, so StopAnimation
        // is called only after something was started.
        if (const std::string anim = AnimationPath(m_ctx.programFolder, name); !anim.empty()) {
            view.PlayAnimation(anim);
            animating = true;
        }
    };
    animate("cdcall.avi");
    view.ProcessEvents();
    const auto finish = [&] {
        view.EndWait();
        m_ctx.NetBusy = false;
    };

    const OnlineOutcome online = GetOnlineShowingWait(link, view);
    if (online != OnlineOutcome::Online) {
        ShowDialUpError(online, box);
        if (online == OnlineOutcome::DialFailed) {
            if (animating)
                view.StopAnimation();
            link.HangUp();
        }
        finish();
        return false;
    }

    view.BringToFront();
    animate("cdsend.avi");
    view.ProcessEvents();

    const std::string mail1(Trim(m_ctx.settings.option.Mail1));
    const std::string mail2(Trim(m_ctx.settings.option.Mail2));
    // With 7 unsent albums, a choice of 9999 gives n = 7 and a choice of 5 gives n = 5.
    const int n = std::min(chosenCount, unsentCount);
    // The number of the album being handled, shared by both passes. With n = 5 and three Japanese
    // albums done, the Western pass starts at k = 4 and takes at most two.
    int k = 1;
    int error = kNoError;
    bool someSent = false;
    std::string refusal;

    // Marks the album in its header (tracks untouched).
    const auto store = [&](AlbumRecord& album, int32_t state) {
        album.Sending = state;
        WriteAlbum(folder, album, {}, false, false);
    };

    // The pass number is also the Foreign value to match and the argument that selects the server:
    // 0 for Japanese albums, 1 for Western ones.
    for (int pass = 0; pass < 2 && !stopped(); ++pass) {
        bool connected = false;
        for (const BatchRow& row : rows) {
            if (row.sending != ssUnsent || row.foreign != pass)
                continue;
            if (k > n || stopped())
                break;
            view.ShowProgress(k, n, row.title);
            view.ProcessEvents();
            // Connecting waits for the first matching row, so a pass with nothing to send never
            // contacts its server.
            if (!connected) {
                connected = web.CddbConnect(SubmissionServer(m_ctx.servers, uint8_t(pass)), mail1, mail2);
                if (!connected) {
                    refusal = web.LastReplyLine();
                    error = kServerError;
                    // Leaves only the row loop: if the line is still up, the next pass goes on to
                    // try its own server.
                    break;
                }
            }
            // A row carries just enough to find the album; what is sent is read from the
            // collection folder. The file name is checked before either read uses it.
            AlbumRecord album = EmptyAlbum();
            album.DiscID = row.discId;
            album.FileName.Set(CutSjis(row.fileName, 12));
            TrackList tracks;
            if (!IsSafeBaseName(album.FileName.View()) || !ReadAlbumHeader(folder, album) ||
                ReadTracks(folder, album, tracks) < 1)
                break;
            // Such an album is never submitted. Its new mark keeps it out of batches that look for
            // ssUnsent, yet it still uses up one of the n places.
            if (BreaksWesternRule(album, tracks)) {
                store(album, ssIncomplete);
                if (error == kNoError)
                    error = kWesternRefused;
            } else if (web.CddbSubmit(album, tracks, /*quitAfter=*/false)) {
                // Written as soon as the server has accepted the album, so a failure further on
                // does not cause this one to be sent again.
                store(album, ssSent);
                if (m_playerAlbum != nullptr && m_playerAlbum->DiscID == album.DiscID)
                    m_playerAlbum->Sending = ssSent;
                someSent = true;
            } else {
                // Whatever the reason, the album stays unsent and is offered
                // again by the next batch: a refusal is never final.
                if (stopped())
                    break;
                // The first album the server does not take ends the pass; the rows after it keep
                // their unsent mark.
                refusal = web.LastReplyLine();
                error = kServerError;
                break;
            }
            if (++k > n)
                break;
        }
        // Albums were submitted with quitAfter false to share one connection, so the goodbye is
        // said here, once per pass.
        if (connected && web.IsOpen())
            web.CddbQuit();
        // Asks the real link, not the dialog's wrapper: through the wrapper a closed dialog would
        // look like a dropped line.
        if (!link.IsOnline()) {
            error = kLineDropped;
            break;
        }
    }

    view.ClearProgress();
    // Hung up before the report, so the line is not held while a message waits for the user.
    link.HangUp();
    if (animating) {
        view.StopAnimation();
        animate("cdcall.avi");
    }
    if (!stopped())
        Report(error, someSent, refusal, box);
    finish();
    // True needs a batch without any recorded error: one refused Western album gives false even if
    // all the others were sent.
    return error == kNoError && !stopped();
}

} // namespace dm
