// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/folder_box.h"

#include "config/xdg_paths.h"
#include "core/text_rules.h"

#include <filesystem>

namespace dm {
namespace {

// Turns the text of a folder box into a normalised folder path, or into nothing when there is no
// move to make. Normalising works on the text alone, without reading the disk: "/a/b/../c" becomes
// "/a/c/".
std::string Normal(std::string_view path) {
    std::string s = std::filesystem::path(std::string(path)).lexically_normal().string();
    return WithTrailingSlash(std::move(s));
}

} // namespace

std::optional<std::string> FolderBoxTarget(std::string_view box, const std::string& current) {
    const std::string_view text = Trim(box);
    if (text.empty() || text.front() != '/')
        return std::nullopt;
    std::string target = Normal(text);
    // Both sides are normalised, so a different spelling of the current folder doesn't count as a
    // new one.
    if (!current.empty() && target == Normal(current))
        return std::nullopt;
    return target;
}

bool PickedFolderDiffers(std::string_view picked, std::string_view current) {
    return AsciiLower(Trim(picked)) != AsciiLower(Trim(current));
}

} // namespace dm
