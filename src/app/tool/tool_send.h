// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// send: one stored album submitted to a CDDB server, as the album editor's
// "送信＆登録" sends it.
#include "app/tool/tool_args.h"
#include "core/records.h"

#include <optional>
#include <string>

namespace dmtool {

// Why the album may not be sent, as the editor would refuse it; nullopt
// when it is ready.
std::optional<std::string> NotReadyReason(const dm::AlbumRecord& album, const dm::TrackList& tracks);

// Exit 0 sent (the album is then marked sent), 1 not ready (the reason on
// stderr), 3 refused or failed (the server's line on stderr), 64 usage.
int CmdSend(Args& args);

} // namespace dmtool
