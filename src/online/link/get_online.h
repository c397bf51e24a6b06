// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Getting online before a network action, and the messages when that
// failed. Also the messages texts of the dial-up layer.
#include "online/network_link.h"

#include <functional>

namespace dm {

class MessageBox;

enum class OnlineOutcome {
    Online,
    NoEntry, // no dial-up entry named by Provide
    DialFailed, // dialling failed, or still offline after dialling
};

// Dials when the machine is offline, with `waitCursor(true)` before and
// `waitCursor(false)` after the dialling (may be empty).
OnlineOutcome GetOnline(NetworkLink& link, const std::function<void(bool)>& waitCursor = {});

// The error message of a failed GetOnline ("ダイアルアップ接続が登録されて
// いません。" or "ダイアルアップ接続中にエラーが発生しました。"); nothing
// for Online.
void ShowDialUpError(OnlineOutcome outcome, MessageBox& messages);

} // namespace dm
