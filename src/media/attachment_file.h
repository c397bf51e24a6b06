// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a track's attachment is looked for and which file wins:
// attachment folder + album base name + "/" + two-digit track + ".JPG",
// ".BMP" or ".TXT".
#include <optional>
#include <string>
#include <string_view>

namespace dm {

struct AttachmentFile {
    std::string path;
    bool picture = false; // ".JPG" or ".BMP"; otherwise a text
};

// The file shown for `track` of the album `fileName` in `attachFolder`
// (ending in "/"): with preferPicture ".JPG", ".BMP", ".TXT", otherwise
// ".TXT", ".JPG", ".BMP"; the first that exists wins. A name differing only
// in letter case (03.txt) counts, since users copy these files in by hand.
// Nothing when the album has no attachment folder, the base name is not
// one of ours, or no file exists.
std::optional<AttachmentFile> FindAttachment(const std::string& attachFolder, std::string_view fileName, int track,
                                             bool preferPicture);

} // namespace dm
