// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records.h"

#include <algorithm>
#include <cstring>

namespace dm {

AlbumRecord EmptyAlbum() {
    AlbumRecord a;
    std::memset(a.bytes(), 0, AlbumRecord::kSize);
    return a;
}

TrackRecord EmptyTrack() {
    TrackRecord t;
    std::memset(t.bytes(), 0, TrackRecord::kSize);
    return t;
}

AlbumRecord AlbumFromBytes(std::span<const uint8_t> data) {
    AlbumRecord a = EmptyAlbum();
    std::memcpy(a.bytes(), data.data(), std::min(data.size(), AlbumRecord::kSize));
    return a;
}

TrackRecord TrackFromBytes(std::span<const uint8_t> data) {
    TrackRecord t = EmptyTrack();
    std::memcpy(t.bytes(), data.data(), std::min(data.size(), TrackRecord::kSize));
    return t;
}

AlbumRecord Normalized(const AlbumRecord& in) {
    AlbumRecord a = in;
    a.Title.clearTail();
    a.TitleReading.clearTail();
    a.Artist.clearTail();
    a.ArtistReading.clearTail();
    a.Category.clearTail();
    a.ReleaseYear.clearTail();
    a.Location.clearTail();
    a.Label.clearTail();
    a.Url.clearTail();
    a.Remarks.clearTail();
    a.FileName.clearTail();
    std::memset(a.pad158, 0, sizeof a.pad158);
    std::memset(a.pad409, 0, sizeof a.pad409);
    return a;
}

TrackRecord Normalized(const TrackRecord& in) {
    TrackRecord t = in;
    t.Title.clearTail();
    t.SubArtist.clearTail();
    std::memset(t.pad1, 0, sizeof t.pad1);
    std::memset(t.pad142, 0, sizeof t.pad142);
    return t;
}

} // namespace dm
