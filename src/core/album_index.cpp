// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/album_index.h"

#include "core/collection_store.h"
#include "core/text_rules.h"

#include <cstring>

namespace dm {

namespace {

// Packs album headers into fixed-size index entries and reads them back. EncodeHeader turns a
// file's bytes into a full record plus a filter tag, HeaderKey derives sort text from such a
// record, and AlbumIndexKind hands both to FolderIndex. IndexedAlbum and AlbumTagOf decode what
// EncodeHeader stored, so record size and tag bits must agree on both sides.
bool EncodeHeader(std::string_view fileName, const char* data, std::size_t got, std::string& payload, uint32_t& tag) {
    AlbumRecord a = EmptyAlbum();
    // A file shorter than a record leaves the remaining fields at EmptyAlbum's values; a longer
    // one is cut at kSize.
    std::memcpy(a.Bytes(), data, got < AlbumRecord::kSize ? got : AlbumRecord::kSize);
    a.FileName.Set(BaseNameOf(fileName));
    payload.assign(reinterpret_cast<const char*>(a.Bytes()), AlbumRecord::kSize);
    const int32_t dcdb = a.DcdbEntry;
    const uint32_t dcdbClass = dcdb == 0 ? 0u : dcdb == 1 ? 1u : 2u;
    // Bits 0-7 hold Foreign, bits 8-9 the DcdbEntry class and bit 10 the unsent flag: Foreign 1,
    // DcdbEntry 1 and unsent give 0x501.
    tag = uint32_t(a.Foreign) | (dcdbClass << 8) | (int32_t(a.Sending) == ssUnsent ? 1u << 10 : 0u);
    return true;
}

std::string HeaderKey(std::string_view payload, uint32_t k) {
    if (payload.size() != AlbumRecord::kSize)
        return {};
    const auto* a = reinterpret_cast<const AlbumRecord*>(payload.data());
    switch (k) {
    case kKeyTitle: return SortKeyOf(a->Title.View());
    case kKeyTitleReading: return SortKeyOf(a->TitleReading.View());
    case kKeyArtist: return SortKeyOf(a->Artist.View());
    case kKeyArtistReading: return SortKeyOf(a->ArtistReading.View());
    case kKeyCategory: return SortKeyOf(a->Category.View());
    default: return {};
    }
}

} // namespace

const IndexKind& AlbumIndexKind() {
    static const IndexKind kind{1, "albums", ".DIX", AlbumRecord::kSize, kAlbumKeyCount, EncodeHeader, HeaderKey};
    return kind;
}

std::shared_ptr<const FolderIndex> OpenAlbumIndex(const std::string& folder, FolderUse use) {
    return FolderIndex::Open(folder, AlbumIndexKind(), [&] { return ListAlbumEntries(folder, {}, use); });
}

const AlbumRecord* IndexedAlbum(const FolderIndex& index, std::size_t i) {
    if (!index.Readable(i))
        return nullptr;
    const std::string_view p = index.Payload(i);
    // The result points into the index's payload, not at a copy.
    return p.size() == AlbumRecord::kSize ? reinterpret_cast<const AlbumRecord*>(p.data()) : nullptr;
}

AlbumTag AlbumTagOf(uint32_t tag) {
    const uint32_t dcdb = (tag >> 8) & 3u;
    return {uint8_t(tag & 0xff), int8_t(dcdb == 0 ? 0 : dcdb == 1 ? 1 : -1), (tag & (1u << 10)) != 0};
}

} // namespace dm
