// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/attachment_file.h"

#include "core/collection_store.h"
#include "core/file_io.h"

#include <array>
#include <cstdio>

namespace dm {

// Checks the album name and track number before building a path, then tries the three extensions
// in order of preference and returns the first file found.
std::optional<AttachmentFile> FindAttachment(const std::string& attachFolder, std::string_view fileName, int track,
                                             bool preferPicture) {
    // The base name becomes a path: only the names the store gives out.
    if (track < 1 || track > 99 || !IsSafeBaseName(fileName))
        return std::nullopt;
    const std::string folder = attachFolder + std::string(fileName) + "/";
    if (!fileio::IsDirectory(attachFolder + std::string(fileName)))
        return std::nullopt;
    const std::array<const char*, 3> pictureFirst{".JPG", ".BMP", ".TXT"};
    const std::array<const char*, 3> textFirst{".TXT", ".JPG", ".BMP"};
    char number[8];
    // Pads to two digits, so track 3 looks for "03"; the range check above keeps the number within
    // them.
    std::snprintf(number, sizeof number, "%.2d", track);
    for (const char* ext : preferPicture ? pictureFirst : textFirst) {
        // The path uses the name as found on disk, whose letter case may differ, while the kind is
        // judged by the extension searched for.
        if (const auto name = fileio::FindName(folder, number + std::string(ext)))
            return AttachmentFile{folder + *name, std::string_view(ext) != ".TXT"};
    }
    return std::nullopt;
}

} // namespace dm
