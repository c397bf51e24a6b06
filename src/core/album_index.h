// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The header index of a collection or DCDB folder: every album's 412-byte
// header as its .DIX file held it (FileName set from the file's name), a
// summary for filtering by kind without touching the headers, and the
// ranks of the five texts the list sorts by. Opened by the store's
// operations; a folder filled by any means (the store, an import, files
// copied in by hand) is indexed at its first open.
#include "core/folder_index.h"
#include "core/folder_use.h"
#include "core/records.h"

#include <memory>
#include <string>

namespace dm {

// The texts the list sorts by; ranks compare as SortKeyOf of the text.
enum AlbumSortKey : uint32_t {
    kKeyTitle,
    kKeyTitleReading,
    kKeyArtist,
    kKeyArtistReading,
    kKeyCategory,
    kAlbumKeyCount,
};

const IndexKind& AlbumIndexKind();

// Lists `folder` and opens its header index. A collection has an
// interrupted write completed first, as every store operation does; a
// read-only folder is listed as it is, without a lock.
std::shared_ptr<const FolderIndex> OpenAlbumIndex(const std::string& folder, FolderUse use = FolderUse::Collection);

// Header `i`; nullptr when its file yielded no bytes.
const AlbumRecord* IndexedAlbum(const FolderIndex& index, std::size_t i);

// The summary each entry's tag holds.
struct AlbumTag {
    uint8_t foreign; // the Foreign byte
    int8_t dcdbEntry; // 0, 1, or -1 for any other value
    bool unsent; // Sending == ssUnsent
};
AlbumTag AlbumTagOf(uint32_t tag);

} // namespace dm
