// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The common start of every file export: the overwrite question, the
// file written whole or not at all, and the one access-denied message for
// a file that cannot be created or written (disk full included).
#include "desktop/message_box.h"

#include <functional>
#include <string>
#include <string_view>

namespace dm {

// Writes `bytes` to `path` through a temporary file in the same folder,
// flushed and renamed over the old file, so a reader sees the old file or
// the whole new one. A file that exists but may not be written, a folder,
// or a path in a missing folder gives false, and nothing is left behind.
// A symbolic link is written through, to the file it names; an existing
// file keeps its permissions.
bool WriteWholeFile(const std::string& path, std::string_view bytes);

enum class ExportOutcome {
    Written,
    Declined, // "いいえ" to the overwrite question
    AccessDenied, // reported with the access-denied message
};

// Asks before replacing an existing file, then writes what `produce`
// makes. `path` is the name as the writer uses it (after the CSV rule).
ExportOutcome SaveExport(MessageBox& box, const std::string& path, const std::function<std::string()>& produce);

} // namespace dm
