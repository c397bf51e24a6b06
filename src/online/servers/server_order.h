// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which servers a lookup tries, in what order, and where albums are sent.
#include "online/servers/server_list.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace dm {

// The host of a mirror entry: the text before the first space (the whole
// text when there is none).
std::string HostOfEntry(std::string_view entry);

// Search 0 (Western first): 1st mirror, 2nd mirror, the Japanese server.
// Any other value (1, Japanese first): the Japanese server, 1st, 2nd mirror.
// The third chosen mirror is never tried.
std::array<std::string, 3> LookupHosts(const ServerConfig& servers, int32_t search);

// The Japanese server's slot for the album's Foreign value.
const std::string& SubmissionServer(const ServerConfig& servers, uint8_t foreign);

} // namespace dm
