// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records.h"

#include <algorithm>
#include <cstring>

namespace dm {

// Builds album and track records as plain bytes. Every new record starts with all its bytes zero,
// and the FromBytes functions copy input over that. The Normalized overloads work on a copy and
// clear what lies outside the field values, as the legacy conversion does before writing a header.
AlbumRecord EmptyAlbum() {
    AlbumRecord a;
    std::memset(a.Bytes(), 0, AlbumRecord::kSize);
    return a;
}

TrackRecord EmptyTrack() {
    TrackRecord t;
    std::memset(t.Bytes(), 0, TrackRecord::kSize);
    return t;
}

AlbumRecord AlbumFromBytes(std::span<const uint8_t> data) {
    AlbumRecord a = EmptyAlbum();
    // The smaller size bounds the copy: longer input is cut at the record size, shorter input
    // leaves the remaining bytes zero.
    std::memcpy(a.Bytes(), data.data(), std::min(data.size(), AlbumRecord::kSize));
    return a;
}

TrackRecord TrackFromBytes(std::span<const uint8_t> data) {
    TrackRecord t = EmptyTrack();
    std::memcpy(t.Bytes(), data.data(), std::min(data.size(), TrackRecord::kSize));
    return t;
}

AlbumRecord Normalized(const AlbumRecord& in) {
    AlbumRecord a = in;
    a.Title.ClearTail();
    a.TitleReading.ClearTail();
    a.Artist.ClearTail();
    a.ArtistReading.ClearTail();
    a.Category.ClearTail();
    a.ReleaseYear.ClearTail();
    a.Location.ClearTail();
    a.Label.ClearTail();
    a.Url.ClearTail();
    a.Remarks.ClearTail();
    a.FileName.ClearTail();
    // A text field or pad added to the record must be cleared here too, or its leftover bytes
    // reach the stored file.
    std::memset(a.pad158, 0, sizeof a.pad158);
    std::memset(a.pad409, 0, sizeof a.pad409);
    return a;
}

TrackRecord Normalized(const TrackRecord& in) {
    TrackRecord t = in;
    t.Title.ClearTail();
    t.SubArtist.ClearTail();
    std::memset(t.pad1, 0, sizeof t.pad1);
    std::memset(t.pad142, 0, sizeof t.pad142);
    return t;
}

} // namespace dm
