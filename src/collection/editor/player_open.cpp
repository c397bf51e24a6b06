// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/editor/player_open.h"

#include "collection/editor/disc_lookup.h"
#include "collection/editor/editor_host.h"
#include "core/sjis.h"
#include "desktop/message_box.h"

namespace dm {

// Settles what happens before the player opens the editor. Adding an unknown disc first offers a
// server lookup; accepting it ends here with LookedUp, whether or not an album was found.
// Declining, or any other mode, goes on to the check for an editor already open.
PlayerOpenResult BeforeOpenFromPlayer(EditorMode mode, const EditorEnv& env,
                                      const std::function<bool()>& raiseOpenEditor) {
    const bool adding = mode == EditorMode::AddJapanese || mode == EditorMode::AddWestern;
    if (adding && env.host && !env.host->AlbumKnown()) {
        const MsgAnswer answer =
            env.msg->MsgBox(Sjis("このＣＤの情報はサーバーに登録されているかも知れません。"),
                            Sjis("直ちにサーバーに接続して、検索を行いますか？"), "", mkConfirm, MsgButtons::YesNo);
        if (answer == MsgAnswer::Yes) {
            if (env.lookup && env.lookup->LookUpCurrentDisc())
                env.host->ShowKnownAlbum();
            return PlayerOpenResult::LookedUp;
        }
    }
    // The callback both tests for an open editor and raises it; without one, the editor counts as
    // not open.
    if (raiseOpenEditor && raiseOpenEditor()) {
        env.msg->MsgBox(Sjis("登録・修正画面は既に開いています。"), "", "", mkWarning, MsgButtons::OkCancel);
        return PlayerOpenResult::AlreadyOpen;
    }
    return PlayerOpenResult::Open;
}

} // namespace dm
