// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Moving album files into a new data folder. A file that cannot be moved
// stays where it is and the rest go on; nothing at the destination is ever
// replaced (an album of the same name there keeps its files).
#include <string>
#include <string_view>
#include <vector>

namespace dm {

struct FolderMoveReport {
    bool folderReady = false; // the new folder exists (made with its parents when missing)
    int moved = 0;
    int left = 0; // entries that matched but stayed in the old folder
};

// The collection's files: every regular file of `from` with the extension
// ".DIX", then ".DCD", then ".DPT", then the MusicBrainz origins ".MBZ"
// (ASCII case ignored). Program playlists and every other file stay.
FolderMoveReport MoveCollectionFiles(const std::string& from, const std::string& to);

// The sound thumbnails: every entry (file or folder) of `from` whose name
// is exactly eight bytes long, the thumbnail folders of albums without a
// "_N" suffix.
FolderMoveReport MoveThumbnailEntries(const std::string& from, const std::string& to);

// One entry to `to`, which must not exist yet: a rename, or across file
// systems a copy and then the removal of the original. False leaves the
// original as it was.
bool MoveEntry(const std::string& from, const std::string& to);

} // namespace dm
