// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/link/get_online.h"

#include "core/sjis.h"
#include "desktop/message_box.h"

namespace dm {

// Brings a link online before a network action and reports failure to the user. GetOnline dials
// only if the link is offline and turns the dial result into an outcome, which ShowDialUpError
// maps to a message.
OnlineOutcome GetOnline(NetworkLink& link, const std::function<void(bool)>& waitCursor) {
    if (!link.IsOnline()) {
        if (waitCursor)
            waitCursor(true);
        const int result = link.DialUp();
        if (waitCursor)
            waitCursor(false);
        if (result == kDialNoEntry)
            return OnlineOutcome::NoEntry;
        if (result != kDialOk)
            return OnlineOutcome::DialFailed;
    }
    // A dial that returned success does not prove the machine is online, so the link is asked
    // again.
    if (!link.IsOnline())
        return OnlineOutcome::DialFailed;
    return OnlineOutcome::Online;
}

void ShowDialUpError(OnlineOutcome outcome, MessageBox& messages) {
    switch (outcome) {
    case OnlineOutcome::Online: return;
    case OnlineOutcome::NoEntry:
        messages.MsgBox(Sjis("ダイアルアップ接続が登録されていません。"), "", "", mkError, MsgButtons::OkCancel);
        return;
    case OnlineOutcome::DialFailed:
        messages.MsgBox(Sjis("ダイアルアップ接続中にエラーが発生しました。"), "", "", mkError, MsgButtons::OkCancel);
        return;
    }
}

} // namespace dm
