// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stored album named by "--folder DIR --name BASE", for the commands
// that show or send one.
#include "app/tool/tool_args.h"
#include "core/records.h"

#include <string>

namespace dmtool {

struct StoredAlbum {
    std::string folder; // with a trailing "/"
    std::string name;
    dm::AlbumRecord album;
};

// Reads the options and the album's header; throws std::runtime_error with
// the one-line message when the name is unsafe or the album unreadable.
StoredAlbum ReadStoredAlbum(Args& args);

} // namespace dmtool
