// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/lookup/mail_check.h"

#include "config/settings.h"
#include "core/sjis.h"
#include "desktop/message_box.h"
#include "online/format/cddb_commands.h"

namespace dm {

bool MailAddressComplete(const OptionSettings& options) {
    // The halves go into the greeting as they are: one with a blank or a
    // full-width character would be refused there, and the user told only
    // that the server cannot be reached.
    return IsValidMailHalf(options.Mail1) && IsValidMailHalf(options.Mail2);
}

bool CheckMailAddress(const OptionSettings& options, MessageBox& messages) {
    if (MailAddressComplete(options))
        return true;
    messages.MsgBox(Sjis("サーバー接続時には「メールアドレス」が必要です。"), Sjis("オプション画面で設定して下さい。"),
                    "", mkWarning, MsgButtons::OkCancel);
    return false;
}

} // namespace dm
