// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/discmind/first_run.h"

#include "config/xdg_paths.h"
#include "core/file_io.h"

#include <filesystem>
#include <system_error>

namespace dm {

// Records two facts as files in one folder, where a file's existence is the whole answer and its
// content is never read here. The first-run marker and the pending shortcut are set independently
// of each other.
std::string FirstRunMarker::DefaultPath() { return DiscMindConfigFolder() + "FirstRun.done"; }

bool FirstRunMarker::IsFirstRun() const {
    std::error_code ec;
    // With an error code, exists() gives false on failure too, so a path that cannot be checked
    // counts as a first run.
    return !std::filesystem::exists(m_path, ec);
}

bool FirstRunMarker::MarkDone() const {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(m_path).parent_path(), ec);
    return fileio::ReplaceFile(m_path, "1\n", 2, 0666);
}

namespace {
std::string PendingPath(const std::string& marker) {
    // Swaps only the file name: "/x/FirstRun.done" gives "/x/Shortcut.pending".
    return (std::filesystem::path(marker).parent_path() / "Shortcut.pending").string();
}
} // namespace

bool FirstRunMarker::ShortcutPending() const {
    std::error_code ec;
    return std::filesystem::exists(PendingPath(m_path), ec);
}

void FirstRunMarker::SetShortcutPending(bool pending) const {
    std::error_code ec;
    const std::string path = PendingPath(m_path);
    if (!pending) {
        // Removing a missing file is no error, so clearing twice changes nothing.
        std::filesystem::remove(path, ec);
        return;
    }
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    fileio::ReplaceFile(path, "1\n", 2, 0666);
}

} // namespace dm
