// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/discmind/data_folder.h"

#include <filesystem>
#include <system_error>

namespace dm {
namespace {

namespace fs = std::filesystem;

// PREFIX/ for an executable in PREFIX/bin/, else empty.
std::string PrefixOf(const std::string& exeFolder) {
    fs::path folder = fs::path(exeFolder).lexically_normal();
    // A trailing slash leaves the last component empty: "/usr/bin/" becomes "/usr/bin", whose name
    // is "bin", and the result is "/usr/".
    if (folder.filename().empty())
        folder = folder.parent_path();
    if (folder.filename() != "bin")
        return {};
    return folder.parent_path().string() + "/";
}

} // namespace

std::string DataFolderFor(const std::string& exeFolder) {
    const std::string prefix = PrefixOf(exeFolder);
    std::error_code ec;
    // An empty prefix would make this path relative to the current folder, hence the first test.
    // With the error code, a failed lookup counts as absent instead of throwing.
    if (!prefix.empty() && fs::is_directory(prefix + "share/discmind", ec))
        return prefix + "share/discmind/";
    return exeFolder;
}

std::string InstalledDesktopEntryFor(const std::string& exeFolder) {
    const std::string prefix = PrefixOf(exeFolder);
    std::error_code ec;
    const std::string entry = prefix + "share/applications/discmind.desktop";
    if (!prefix.empty() && fs::is_regular_file(entry, ec))
        return entry;
    return {};
}

} // namespace dm
