// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole-album replacement. An album is two files (.DIX header, .DCD
// tracks); replacing one and then the other leaves a mixed pair behind a
// crash. So both are first written to temporary files and flushed, then a
// commit marker (base name + ".commit") names the renames still to be
// done, the renames follow, and the marker goes last. A store operation
// that meets a marker first completes its renames; temporary files
// without a marker are remains of an interrupted write and are removed.
#include "core/file_io.h"

#include <string>
#include <string_view>
#include <vector>

namespace dm {

inline constexpr std::string_view kCommitExt = ".commit";

// One file of an album, written under a temporary name, waiting to be
// renamed to `target` (a name inside the same folder).
struct StagedFile {
    fileio::TempFile temp;
    std::string target;
};

// Renames every staged file into place as one change (see above) and
// flushes the folder. False when the change could not be made; then the
// folder still holds the old files, or, when a rename failed midway, a
// marker that the next store operation completes.
bool CommitAlbumFiles(const std::string& folder, const std::string& base, std::vector<StagedFile>& files);

// Deletes the album `base` as one change: a delete marker naming the
// thumbnail folder goes first, so a kill midway leaves a marker whose
// recovery finishes the delete. The caller holds the collection lock.
// False (nothing deleted) when the marker cannot be written.
bool DeleteAlbumFiles(const std::string& folder, const std::string& recordFolder, const std::string& base);

// Completes the interrupted replacement or delete of `base`, if its marker
// exists. The caller holds the collection lock.
void RecoverAlbum(const std::string& folder, const std::string& base);

// True for the names an interrupted write leaves: markers and temporary
// files of an album's files.
bool IsWriteLeftover(std::string_view name);

// Completes every marker among `leftovers` (names in `folder`), then
// removes the temporary files that are still there. The caller holds the
// collection lock, so none of them is a live writer's.
void RecoverFolder(const std::string& folder, const std::vector<std::string>& leftovers);

} // namespace dm
