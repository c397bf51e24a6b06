// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The track-title index of a folder: for every .DCD file the number, length
// and title of each of its first 99 track records, validated like the
// header index, so a song search reads no track file that has not changed.
#include "core/folder_index.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dm {

inline constexpr int kMaxIndexedTracks = 99;

const IndexKind& TrackIndexKind();
std::shared_ptr<const FolderIndex> OpenTrackIndex(const std::string& folder);
// Only the track files whose names `wanted` accepts (see FolderIndex::OpenSome).
std::shared_ptr<const FolderIndex> OpenTrackIndex(const std::string& folder, const FolderIndex::Wanted& wanted);

struct IndexedTrack {
    uint8_t trackNo = 0;
    int32_t length = 0;
    std::string_view title; // Shift-JIS, at most 64 bytes
};

// The tracks of one entry's payload, in file order; false (and `out`
// empty) when the payload is not one this index writes.
bool DecodeIndexedTracks(std::string_view payload, std::vector<IndexedTrack>& out);

} // namespace dm
