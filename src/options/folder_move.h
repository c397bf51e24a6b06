// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Moving album files into a new data folder. An album that cannot be moved
// stays where it is and the rest go on; nothing at the destination is ever
// replaced (an album of the same name there keeps its files). Moved files
// keep their modification times.
#include <string>
#include <string_view>
#include <vector>

namespace dm {

struct FolderMoveReport {
    bool folderReady = false; // the new folder exists (made with its parents when missing)
    int moved = 0;
    int left = 0; // entries that matched but stayed in the old folder
};

// The collection's albums: every regular file of `from` with the extension
// ".DIX", ".DCD", ".DPT", ".DPG", ".JPG", ".DXC" or the MusicBrainz origin
// ".MBZ" (ASCII case ignored),
// moved album by album: the files of one base name go together or not at
// all (a name of one of them already taken in `to`, or a move that fails,
// keeps them all in `from`). Counts are of files. Other files stay.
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
