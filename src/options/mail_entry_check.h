// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mail boxes of the options dialog. A half of the address goes into
// the server greeting as it is, so the rule is the greeting's own
// (IsValidMailHalf): one word of printable ASCII. A blank box is allowed
// here; "OK" warns about it after applying.
#include <string>
#include <string_view>

namespace dm {

// Neither trimmed box holds a blank inside, a full-width or other non-ASCII
// character or a control byte. Blank boxes pass.
bool MailBoxesAcceptable(std::string_view mail1, std::string_view mail2);

// Either box is blank after trimming.
bool MailAddressMissing(std::string_view mail1, std::string_view mail2);

// The error shown when MailBoxesAcceptable fails (UTF-8).
inline constexpr const char* kMailNotAsciiText = "メールアドレスに全角文字もしくは半角カタカナが含まれています。";
// The warning of "OK" when MailAddressMissing (UTF-8).
inline constexpr const char* kMailMissingText = "サーバー接続時には「メールアドレス」が必要です。";

} // namespace dm
