#include "online/lookup/mail_check.h"

#include "config/settings.h"
#include "core/sjis.h"
#include "core/text_rules.h"
#include "desktop/message_box.h"

namespace dm {

bool MailAddressComplete(const OptionSettings& options) {
    return !Trim(options.Mail1).empty() && !Trim(options.Mail2).empty();
}

bool CheckMailAddress(const OptionSettings& options, MessageBox& messages) {
    if (MailAddressComplete(options))
        return true;
    messages.MsgBox(Sjis("サーバー接続時には「メールアドレス」が必要です。"),
                    Sjis("オプション画面で設定して下さい。"), "", mkWarning, 0);
    return false;
}

} // namespace dm
