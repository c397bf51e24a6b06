// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Before any server action: both halves of the user's mail address must be
// filled and each one word of printable ASCII, since the server greeting
// sends them.
#include <string_view>

namespace dm {

class MessageBox;
struct OptionSettings;

// Mail1 and Mail2 both non-empty after trimming, without a blank inside and
// without a full-width or other non-ASCII character.
bool MailAddressComplete(const OptionSettings& options);

// MailAddressComplete, or the warning "サーバー接続時には「メールアドレス」が
// 必要です。" / "オプション画面で設定して下さい。" and false.
bool CheckMailAddress(const OptionSettings& options, MessageBox& messages);

} // namespace dm
