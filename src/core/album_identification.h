// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The store side of identifying an inserted disc: the collection, the
// converted albums under the old identifier (re-keyed to the current one),
// the DCDB local store (copied into the collection), or an unknown album.
// Afterwards the album and its track records carry this drive's geometry.
#include "core/disc_id.h"
#include "core/records.h"

#include <cstdint>
#include <optional>
#include <string>

namespace dm {

struct IdentificationFolders {
    std::string collection; // CollectionFolder
    std::string dcdb; // DcdbFolder
    bool dcdbAuto = false; // look in the DCDB local store
};

struct IdentificationResult {
    bool known = false; // found in the collection (any way)
    bool foundDirectly = false; // under the current identifier: AlbumKnown
    int recordsRead = 0; // track records read from the collection (0 when unknown)
    bool copiedFromDcdb = false; // a store album was written into the collection
    std::optional<uint32_t> rekeyedFrom; // the old identifier of a re-keyed album
};

// `album` comes in with DiscID (current), TrackCount and TotalLength of the
// disc and an empty FileName; it leaves as the album to show ("New CD" by
// "UnKnown" when unknown). `tracks` leaves with one record per disc track.
IdentificationResult IdentifyAlbum(const Toc& toc, const TocLengths& lengths, uint32_t oldId,
                                   const IdentificationFolders& folders, AlbumRecord& album, TrackList& tracks);

} // namespace dm
