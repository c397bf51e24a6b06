// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/track_index.h"

#include "core/records.h"

#include <cstring>

namespace dm {

namespace {

// Payload: one count byte, then per track its number, its length (four
// bytes, little-endian), a title length byte and the title's bytes.
bool EncodeTracks(std::string_view, const char* data, std::size_t got, std::string& payload, uint32_t& tag) {
    // The division drops an incomplete last record: 300 bytes give 2 tracks. The cap below also
    // keeps the count within its single byte.
    std::size_t count = got / TrackRecord::kSize;
    if (count > std::size_t(kMaxIndexedTracks))
        count = kMaxIndexedTracks;
    payload.clear();
    payload += char(count);
    for (std::size_t i = 0; i < count; ++i) {
        TrackRecord t;
        std::memcpy(t.Bytes(), data + i * TrackRecord::kSize, TrackRecord::kSize);
        // The unsigned form carries a negative length bit for bit; DecodeIndexedTracks turns it
        // back into int32_t.
        const uint32_t len = uint32_t(int32_t(t.Length));
        // View() never exceeds 64 bytes, so the size fits its byte and passes the decoder's limit.
        const std::string_view title = t.Title.View();
        payload += char(t.TrackNo);
        for (int b = 0; b < 4; ++b)
            payload += char((len >> (8 * b)) & 0xff);
        payload += char(title.size());
        payload += title;
    }
    tag = uint32_t(count);
    return true;
}

std::string NoKey(std::string_view, uint32_t) { return {}; }

} // namespace

const IndexKind& TrackIndexKind() {
    static const IndexKind kind{2, "tracks",     ".DCD", std::size_t(kMaxIndexedTracks) * TrackRecord::kSize,
                                0, EncodeTracks, NoKey};
    return kind;
}

std::shared_ptr<const FolderIndex> OpenTrackIndex(const std::string& folder) {
    return FolderIndex::Open(folder, TrackIndexKind());
}

std::shared_ptr<const FolderIndex> OpenTrackIndex(const std::string& folder, const FolderIndex::Wanted& wanted) {
    return FolderIndex::OpenSome(folder, TrackIndexKind(), wanted);
}

// The titles in `out` are views into `payload`, which must outlive them. A payload of a single
// zero byte is valid and gives true with no tracks.
bool DecodeIndexedTracks(std::string_view payload, std::vector<IndexedTrack>& out) {
    out.clear();
    if (payload.empty())
        return false;
    const auto* p = reinterpret_cast<const unsigned char*>(payload.data());
    const std::size_t n = payload.size();
    const std::size_t count = p[0];
    std::size_t at = 1;
    for (std::size_t i = 0; i < count; ++i) {
        // `at` never passes `n`, so the subtraction cannot wrap. Six bytes are the fixed part of a
        // track: number, four length bytes and title size.
        if (n - at < 6) {
            out.clear();
            return false;
        }
        IndexedTrack t;
        t.trackNo = p[at];
        const uint32_t len =
            uint32_t(p[at + 1]) | uint32_t(p[at + 2]) << 8 | uint32_t(p[at + 3]) << 16 | uint32_t(p[at + 4]) << 24;
        t.length = int32_t(len);
        const std::size_t titleSize = p[at + 5];
        at += 6;
        if (titleSize > 64 || n - at < titleSize) {
            out.clear();
            return false;
        }
        t.title = payload.substr(at, titleSize);
        at += titleSize;
        out.push_back(t);
    }
    // Bytes left after the last counted track mean that the count and the contents disagree, so
    // the whole payload is refused.
    if (at != n) {
        out.clear();
        return false;
    }
    return true;
}

} // namespace dm
