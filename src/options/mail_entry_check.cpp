// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/mail_entry_check.h"

#include "core/text_rules.h"
#include "online/format/cddb_commands.h"

namespace dm {
namespace {

// Checks the two halves of the mail address separately. The blank test trims, but IsValidMailHalf
// gets the untrimmed text, so its rule also covers outer blanks.
bool Acceptable(std::string_view box) { return Trim(box).empty() || IsValidMailHalf(box); }

} // namespace

bool MailBoxesAcceptable(std::string_view mail1, std::string_view mail2) {
    return Acceptable(mail1) && Acceptable(mail2);
}

bool MailAddressMissing(std::string_view mail1, std::string_view mail2) {
    return Trim(mail1).empty() || Trim(mail2).empty();
}

} // namespace dm
