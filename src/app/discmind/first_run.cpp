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

} // namespace dm
