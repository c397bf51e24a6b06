// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The collection store: a folder of .DIX/.DCD files, two per album. The
// DCDB local store is the same operations on another folder, read only.
// Folders are paths ending in "/"; file paths are folder + base name + ext.
#include "core/disc_id.h"
#include "core/file_io.h"
#include "core/folder_use.h"
#include "core/records.h"
#include "core/sjis_field.h"
#include "core/suggestion_collector.h"

#include <string>
#include <vector>

namespace dm {

inline constexpr int kMaxSameIdAlbums = 99; // H, H_2 .. H_99

// True when `name` can be used as a base name inside a folder: not empty,
// at most 12 bytes, and free of path separators, dots and NULs.
bool IsSafeBaseName(std::string_view name);

// Finds the album of the disc. The caller fills DiscID, TrackCount and
// TotalLength of `album` from the disc; `lengths` holds the disc's first
// ten track lengths. On a match the other fields come from the file.
// A header replaced by a writer while its tracks were read is read again,
// so a match is always one whole version of the album.
bool FindAlbum(const std::string& folder, AlbumRecord& album, const TocLengths& lengths,
               FolderUse use = FolderUse::Collection);

// Reads folder + FileName + ".DIX" into every field but FileName.
bool ReadAlbumHeader(const std::string& folder, AlbumRecord& album, FolderUse use = FolderUse::Collection);

// Reads folder + FileName + ".DCD". Returns the track count on success,
// 0 when TrackCount <= 0, -1 when the file is missing, unreadable or
// shorter than TrackCount records, -2 when memory runs out.
int ReadTracks(const std::string& folder, const AlbumRecord& album, TrackList& out,
               FolderUse use = FolderUse::Collection);

// Writes the .DIX (and the .DCD when writeTracks). With newName, or an
// empty FileName, a free base name is chosen first and stored in `album`.
// Each file is written to a temporary name and renamed over the old one,
// so a reader sees the old or the new file, never a mix. The whole write
// holds the collection lock: another writer waits for it. Returns false
// when a file could not be written, no free name is left, or the lock was
// not had in time.
bool WriteAlbum(const std::string& folder, AlbumRecord& album, const TrackList& tracks, bool newName, bool writeTracks);

// Deletes fileName's .DIX, .DCD, .DPT, .DPG (and the .MBZ origin of
// album_origin.h) from the collection folder and the thumbnail folder
// recordFolder + fileName with its files, and the old identifier's .DXC
// once no album of that name is left. One change: a marker is written
// first, so a delete cut short by a kill is completed by the next store
// operation. False when the lock was not had in time or the marker could
// not be written (then nothing was deleted).
bool DeleteAlbum(const std::string& collectionFolder, const std::string& recordFolder, const std::string& fileName);

// Number of "*.DIX" names in the folder. This and the readers of every
// header below go through the folder's header index (album_index.h).
int CountAlbums(const std::string& folder);

// Reads up to `capacity` headers in enumeration order; FileName is set from
// each file's name. Returns how many slots were filled.
int ReadAllHeaders(const std::string& folder, AlbumRecord* out, int capacity);
std::vector<AlbumRecord> ReadAllHeaders(const std::string& folder);

// Artist suggestions of albums with this `foreign`, location suggestions of
// every album, each sorted. 0 on success, -2 when memory runs out.
int BuildSuggestionLists(const std::string& folder, int foreign, std::vector<ArtistEntry>& artists,
                         std::vector<LocationEntry>& locations);

// Readiness test of a stored album for sending.
bool IsReadyForSending(const AlbumRecord& album, const TrackList& tracks);

// Names of the folder's *.DIX files (case-insensitive extension), sorted,
// optionally only those starting with `prefix` (case-insensitive).
std::vector<std::string> ListAlbumFiles(const std::string& folder, std::string_view prefix = {},
                                        FolderUse use = FolderUse::Collection);

// The same with the type and inode the listing reported. In a collection,
// completes what an interrupted write left behind first, under the
// collection lock (so never a live writer's files).
std::vector<fileio::ListedName> ListAlbumEntries(const std::string& folder, std::string_view prefix = {},
                                                 FolderUse use = FolderUse::Collection);

// True when an album H, H_2 .. H_99 of the identifier text `h` exists,
// found by probing its names.
bool HasAlbumNamed(const std::string& folder, const std::string& h);

// Base name of an enumerated file: the name less its last four characters,
// cut to 12 bytes.
std::string BaseNameOf(std::string_view fileName);

} // namespace dm
