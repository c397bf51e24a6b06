// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The album header and track records. The structs are the file bytes
// themselves (.DIX holds one AlbumRecord, .DCD an array of TrackRecord):
// every member has alignment 1, so offsets are exactly those of the format.
#include "core/le_int.h"
#include "core/sjis_field.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace dm {

// Send state of an album (`Sending`).
enum SendState : int32_t {
    ssIncomplete = 0,
    ssUnsent = 1,
    ssSent = 2,
    ssBlocked = 9,
};

struct AlbumRecord {
    LeU32 DiscID; // 0
    int8_t TrackCount; // 4
    uint8_t Foreign; // 5   0 Japanese, 1 Western
    SjisField<64> Title; // 6
    SjisField<10> TitleReading; // 71
    SjisField<64> Artist; // 82
    SjisField<10> ArtistReading; // 147
    uint8_t pad158[2]; // 158
    LeI32 TotalLength; // 160 ms
    SjisField<20> Category; // 164
    SjisField<6> ReleaseYear; // 185
    SjisField<32> Location; // 192
    SjisField<32> Label; // 225
    SjisField<64> Url; // 258 without "http://"
    SjisField<64> Remarks; // 323
    LeI32 Sending; // 388
    LeI32 DcdbEntry; // 392
    SjisField<12> FileName; // 396
    uint8_t pad409[3]; // 409

    static constexpr std::size_t kSize = 412;

    const uint8_t* Bytes() const { return reinterpret_cast<const uint8_t*>(this); }
    uint8_t* Bytes() { return reinterpret_cast<uint8_t*>(this); }
};

struct TrackRecord {
    uint8_t TrackNo; // 0
    uint8_t pad1[3]; // 1
    LeI32 Length; // 4 ms
    LeI32 StartFrame; // 8 frames (1/75 s)
    SjisField<64> Title; // 12
    SjisField<64> SubArtist; // 77
    uint8_t pad142[2]; // 142

    static constexpr std::size_t kSize = 144;

    const uint8_t* Bytes() const { return reinterpret_cast<const uint8_t*>(this); }
    uint8_t* Bytes() { return reinterpret_cast<uint8_t*>(this); }
};

static_assert(sizeof(AlbumRecord) == 412 && alignof(AlbumRecord) == 1);
static_assert(offsetof(AlbumRecord, DiscID) == 0);
static_assert(offsetof(AlbumRecord, TrackCount) == 4);
static_assert(offsetof(AlbumRecord, Foreign) == 5);
static_assert(offsetof(AlbumRecord, Title) == 6);
static_assert(offsetof(AlbumRecord, TitleReading) == 71);
static_assert(offsetof(AlbumRecord, Artist) == 82);
static_assert(offsetof(AlbumRecord, ArtistReading) == 147);
static_assert(offsetof(AlbumRecord, pad158) == 158);
static_assert(offsetof(AlbumRecord, TotalLength) == 160);
static_assert(offsetof(AlbumRecord, Category) == 164);
static_assert(offsetof(AlbumRecord, ReleaseYear) == 185);
static_assert(offsetof(AlbumRecord, Location) == 192);
static_assert(offsetof(AlbumRecord, Label) == 225);
static_assert(offsetof(AlbumRecord, Url) == 258);
static_assert(offsetof(AlbumRecord, Remarks) == 323);
static_assert(offsetof(AlbumRecord, Sending) == 388);
static_assert(offsetof(AlbumRecord, DcdbEntry) == 392);
static_assert(offsetof(AlbumRecord, FileName) == 396);
static_assert(offsetof(AlbumRecord, pad409) == 409);

static_assert(sizeof(TrackRecord) == 144 && alignof(TrackRecord) == 1);
static_assert(offsetof(TrackRecord, TrackNo) == 0);
static_assert(offsetof(TrackRecord, Length) == 4);
static_assert(offsetof(TrackRecord, StartFrame) == 8);
static_assert(offsetof(TrackRecord, Title) == 12);
static_assert(offsetof(TrackRecord, SubArtist) == 77);
static_assert(offsetof(TrackRecord, pad142) == 142);

using TrackList = std::vector<TrackRecord>;

// A zero-filled record (all text empty, all numbers 0).
AlbumRecord EmptyAlbum();
TrackRecord EmptyTrack();

// Record from raw bytes; a short input leaves the rest zero.
AlbumRecord AlbumFromBytes(std::span<const uint8_t> data);
TrackRecord TrackFromBytes(std::span<const uint8_t> data);

// Copies with padding and unused text tails zeroed: what writers store.
AlbumRecord Normalized(const AlbumRecord& a);
TrackRecord Normalized(const TrackRecord& t);

// Number of tracks as readers see it: TrackCount is signed; 0 or less
// means no tracks.
inline int TrackCountOf(const AlbumRecord& a) { return a.TrackCount > 0 ? a.TrackCount : 0; }

} // namespace dm
