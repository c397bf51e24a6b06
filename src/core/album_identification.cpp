// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/album_identification.h"

#include "core/collection_lock.h"
#include "core/collection_store.h"
#include "core/file_io.h"
#include "core/sjis.h"

#include <cstdio>

namespace dm {

namespace {

// Removes the folder's file `name`, found without regard to letter case.
void RemoveAnyCase(const std::string& folder, fileio::NameLookup& names, const std::string& name) {
    if (const auto n = names.Find(name))
        fileio::RemoveFile(folder + *n);
}

// Moves a converted album from its old base name to a new one under the
// current identifier. The old files go only once the new ones are written,
// so a failed write never loses the album.
void Rekey(const std::string& folder, uint32_t oldId, uint32_t newId, AlbumRecord& album, const TrackList& tracks) {
    // The new album, the old one's removal and its marks move as one writer.
    const CollectionLock lock(folder);
    if (!lock.Held()) {
        album.DiscID = newId; // shown under the current identifier, moved later
        return;
    }
    const std::string oldBase = album.FileName.Str();
    album.DiscID = newId;
    if (album.Foreign == 0)
        album.Sending = IsReadyForSending(album, tracks) ? ssUnsent : ssIncomplete;
    if (!WriteAlbum(folder, album, tracks, /*newName=*/true, /*writeTracks=*/true)) {
        // Shown under the current identifier; the stored album stays as it was
        // and is moved on a later insertion.
        album.FileName.Set(oldBase);
        return;
    }
    const std::string newBase = album.FileName.Str();
    if (!IsSafeBaseName(oldBase))
        return;
    // One listing at most for all the names below, however large the folder.
    fileio::NameLookup names(folder);
    RemoveAnyCase(folder, names, oldBase + ".DIX");
    RemoveAnyCase(folder, names, oldBase + ".DCD");
    // The marks travel with the album instead of being dropped.
    if (const auto oldName = names.Find(oldBase + ".DPT")) {
        const std::string oldPoints = folder + *oldName;
        const std::string newPoints = folder + newBase + ".DPT";
        if (fileio::ProbeName(folder, newBase + ".DPT") || std::rename(oldPoints.c_str(), newPoints.c_str()) != 0)
            fileio::RemoveFile(oldPoints);
    }
    // The marker stays while another album still waits under the old identifier.
    const std::string oldText = DiscIdText(oldId);
    if (!HasAlbumNamed(folder, oldText))
        RemoveAnyCase(folder, names, oldText + ".DXC");
}

} // namespace

IdentificationResult IdentifyAlbum(const Toc& toc, const TocLengths& lengths, uint32_t oldId,
                                   const IdentificationFolders& folders, AlbumRecord& album, TrackList& tracks) {
    IdentificationResult result;
    const uint32_t currentId = album.DiscID;
    tracks.clear();
    int r = -1;

    if (FindAlbum(folders.collection, album, lengths)) {
        if (album.DcdbEntry == 1) {
            TrackList stored;
            if (ReadTracks(folders.collection, album, stored) >= 1) {
                album.DcdbEntry = 0;
                WriteAlbum(folders.collection, album, stored, /*newName=*/false, /*writeTracks=*/true);
            }
        }
        result.foundDirectly = true;
        r = 1;
    } else {
        album.DiscID = oldId;
        if (fileio::ProbeName(folders.collection, DiscIdText(oldId) + ".DXC") &&
            FindAlbum(folders.collection, album, lengths)) {
            r = 1;
            result.rekeyedFrom = oldId;
        }
    }

    if (r == -1) {
        album.DiscID = currentId;
        AlbumRecord candidate = album;
        if (folders.dcdbAuto && FindAlbum(folders.dcdb, candidate, lengths, FolderUse::ReadOnly)) {
            TrackList stored;
            if (ReadTracks(folders.dcdb, candidate, stored, FolderUse::ReadOnly) >= 1) {
                candidate.DcdbEntry = 0;
                candidate.FileName.Set("");
                if (WriteAlbum(folders.collection, candidate, stored, /*newName=*/true, /*writeTracks=*/true)) {
                    album = candidate;
                    r = int(stored.size());
                    result.copiedFromDcdb = true;
                }
            }
        }
    }

    if (r >= 0) {
        r = ReadTracks(folders.collection, album, tracks);
        if (r < 0) {
            tracks.clear();
            r = 0;
        }
        result.known = true;
    } else {
        const uint32_t id = album.DiscID;
        const int8_t count = album.TrackCount;
        const int32_t total = album.TotalLength;
        album = EmptyAlbum();
        album.DiscID = id;
        album.TrackCount = count;
        album.TotalLength = total;
        album.Title.Set("New CD");
        album.Artist.Set("UnKnown");
        album.Sending = ssIncomplete;
        album.DcdbEntry = 0;
        r = 0;
    }

    // This drive's geometry in every record; new records get their number.
    const int n = toc.TrackCount();
    if (int(tracks.size()) > n)
        tracks.resize(std::size_t(n));
    const int read = int(tracks.size());
    tracks.resize(std::size_t(n), EmptyTrack());
    for (int i = 0; i < n; ++i) {
        TrackRecord& t = tracks[std::size_t(i)];
        t.Length = TrackLength(toc, i + 1);
        t.StartFrame = StartFrame(toc, i + 1);
        if (i >= read) {
            t.TrackNo = uint8_t(i + 1);
            t.Title.Set("");
            t.SubArtist.Set("");
        }
    }
    result.recordsRead = read;

    if (result.rekeyedFrom)
        Rekey(folders.collection, oldId, currentId, album, tracks);
    return result;
}

} // namespace dm
