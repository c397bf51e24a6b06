// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mail address the protocol commands greet a server with.
#include <optional>
#include <string>

namespace dmtool {

struct Mail {
    std::string user;
    std::string host;
};

// "--mail user@host" when given (a usage error unless both halves are one
// word of printable ASCII), else Mail1 and Mail2 of the settings file.
Mail MailAddress(const std::optional<std::string>& given);

} // namespace dmtool
