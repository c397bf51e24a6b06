// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tool/tool_mail.h"

#include "app/tool/tool_args.h"
#include "config/settings_file.h"
#include "config/xdg_paths.h"
#include "online/format/cddb_commands.h"

namespace dmtool {

// Splits --mail at its first @, leaving any later one in the host half for IsValidMailHalf to
// judge. Without --mail, Mail1 and Mail2 come back as stored, perhaps blank, so the caller has to
// check them, as lookup does.
Mail MailAddress(const std::optional<std::string>& given) {
    if (given) {
        const std::size_t at = given->find('@');
        if (at == std::string::npos)
            throw UsageError{"--mail takes user@host"};
        Mail m{given->substr(0, at), given->substr(at + 1)};
        if (!dm::IsValidMailHalf(m.user) || !dm::IsValidMailHalf(m.host))
            throw UsageError{"invalid mail address: " + *given};
        return m;
    }
    const dm::Settings s = dm::SettingsFile(dm::SettingsFile::DefaultPath()).Load(dm::DiscMindDataFolder());
    return {s.option.Mail1, s.option.Mail2};
}

} // namespace dmtool
