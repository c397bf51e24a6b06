#include "app/discmind/first_run.h"

#include "config/xdg_paths.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace dm {

std::string FirstRunMarker::DefaultPath() { return DiscMindConfigFolder() + "FirstRun.done"; }

bool FirstRunMarker::IsFirstRun() const {
    std::error_code ec;
    return !std::filesystem::exists(m_path, ec);
}

bool FirstRunMarker::MarkDone() const {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(m_path).parent_path(), ec);
    std::ofstream out(m_path, std::ios::trunc);
    out << "1\n";
    return bool(out.flush());
}

namespace {
std::string PendingPath(const std::string& marker) {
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
        std::filesystem::remove(path, ec);
        return;
    }
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ofstream(path, std::ios::trunc) << "1\n";
}

} // namespace dm
