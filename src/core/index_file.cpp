// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/index_file.h"

#include <cstring>

namespace dm {

namespace {

// Computes the checksum of an index and turns its raw bytes into a view with checked bounds. The
// checksum runs four lanes over 8-byte words and folds them together with the length at the end.
// Parsing checks the head, derives each section's place from the head's sizes, and hands out
// pointers into the caller's bytes, which have to outlive the view.
uint64_t Rotl(uint64_t v, int r) { return (v << r) | (v >> (64 - r)); }

// Both multipliers are odd, so each step can be undone: changing a single word always changes its
// lane.
uint64_t Mix(uint64_t lane, uint64_t word) {
    lane ^= word * 0x87c37b91114253d5ull;
    return Rotl(lane, 31) * 0x4cf5ad432745937full;
}

// memcpy allows any alignment. Words are in the machine's byte order, so the sum is too.
uint64_t Word(const uint8_t* p) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}

// True when [offset, offset + size) lies within `total`.
bool Within(uint64_t offset, uint64_t size, uint64_t total) { return offset <= total && size <= total - offset; }

} // namespace

// Every piece but the last has to be a multiple of 32 bytes, as the lanes start again at 0 with
// each call. A last piece of 45 bytes is one block of 32, a word for lane 0 and a tail of 5 bytes
// for lane 3.
void IndexChecksum::Update(const uint8_t* data, std::size_t n) {
    std::size_t i = 0;
    for (; i + 32 <= n; i += 32) {
        m_lane[0] = Mix(m_lane[0], Word(data + i));
        m_lane[1] = Mix(m_lane[1], Word(data + i + 8));
        m_lane[2] = Mix(m_lane[2], Word(data + i + 16));
        m_lane[3] = Mix(m_lane[3], Word(data + i + 24));
    }
    for (int lane = 0; i + 8 <= n; i += 8, ++lane)
        m_lane[lane] = Mix(m_lane[lane], Word(data + i));
    if (i < n) {
        uint8_t tail[8] = {};
        std::memcpy(tail, data + i, n - i);
        m_lane[3] = Mix(m_lane[3], Word(tail) ^ 0xff);
    }
    m_total += n;
}

uint64_t IndexChecksum::Finish() const {
    uint64_t h = m_total * 0x9e3779b97f4a7c15ull;
    for (uint64_t lane : m_lane)
        h = Mix(h, lane);
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    return h ^ (h >> 33);
}

// Sums a copy of the head with the checksum field zeroed. The head goes in as its own piece, so
// its size must be a multiple of 32 for the result to match a sum taken in larger chunks.
uint64_t ChecksumOfIndex(std::span<const uint8_t> bytes) {
    IndexChecksum sum;
    if (bytes.size() < sizeof(IndexHead)) {
        sum.Update(bytes.data(), bytes.size());
        return sum.Finish();
    }
    uint8_t head[sizeof(IndexHead)];
    std::memcpy(head, bytes.data(), sizeof head);
    std::memset(head + kChecksumOffset, 0, 8);
    sum.Update(head, sizeof head);
    sum.Update(bytes.data() + sizeof head, bytes.size() - sizeof head);
    return sum.Finish();
}

std::optional<IndexHead> ParseIndexHead(std::span<const uint8_t> bytes) {
    if (bytes.size() < sizeof(IndexHead))
        return std::nullopt;
    IndexHead h;
    // Copied out, since the bytes need not be aligned. The section sizes are not checked here;
    // that is up to the caller.
    std::memcpy(&h, bytes.data(), sizeof h);
    if (std::memcmp(h.magic, kIndexMagic, sizeof h.magic) != 0 || h.endianTag != kIndexEndianTag ||
        h.version != kIndexVersion || h.keyCount > kMaxIndexKeys || h.role > uint32_t(IndexRole::Delta))
        return std::nullopt;
    return h;
}

std::optional<IndexView> ParseIndex(std::span<const uint8_t> bytes, bool checksumDone) {
    const auto head = ParseIndexHead(bytes);
    if (!head || reinterpret_cast<uintptr_t>(bytes.data()) % 8 != 0)
        return std::nullopt;
    const uint64_t total = bytes.size();
    const uint64_t count = head->count;
    // Every size is bounded by the file before anything is multiplied.
    if (count > total / sizeof(IndexEntry) || head->pathSize > total || head->namesSize > total ||
        head->payloadSize > total)
        return std::nullopt;
    // Each term was bounded by the file size above, so these sums cannot wrap. The order has to
    // match IndexCacheWriter::Write.
    uint64_t at = sizeof(IndexHead);
    const uint64_t pathAt = at;
    at += Align8(head->pathSize);
    const uint64_t entriesAt = at;
    at += count * sizeof(IndexEntry);
    const uint64_t namesAt = at;
    at += Align8(head->namesSize);
    const uint64_t payloadAt = at;
    at += Align8(head->payloadSize);
    const uint64_t ranksAt = at;
    const uint64_t arrays = uint64_t(head->keyCount) * count * sizeof(uint32_t);
    at += 2 * arrays;
    // Equality, not a minimum: a truncated file and one with extra bytes are both refused.
    if (at != total)
        return std::nullopt;
    if (!checksumDone && ChecksumOfIndex(bytes) != head->checksum)
        return std::nullopt;

    IndexView v;
    const char* base = reinterpret_cast<const char*>(bytes.data());
    v.head = reinterpret_cast<const IndexHead*>(bytes.data());
    v.path = std::string_view(base + pathAt, std::size_t(head->pathSize));
    v.entries = reinterpret_cast<const IndexEntry*>(base + entriesAt);
    v.names = std::string_view(base + namesAt, std::size_t(head->namesSize));
    v.payload = std::string_view(base + payloadAt, std::size_t(head->payloadSize));
    v.ranks = reinterpret_cast<const uint32_t*>(base + ranksAt);
    v.perms = reinterpret_cast<const uint32_t*>(base + ranksAt + arrays);
    // Checked once here, so readers can slice without checks. With 11 bytes of names, offset 5 and
    // size 6 fits, size 7 does not.
    for (uint64_t i = 0; i < count; ++i) {
        const IndexEntry& e = v.entries[i];
        if (!Within(e.nameOffset, e.nameSize, head->namesSize) ||
            !Within(e.payloadOffset, e.payloadSize, head->payloadSize))
            return std::nullopt;
    }
    // Permutations hold entry numbers, so each must be below count.
    for (uint64_t i = 0; i < uint64_t(head->keyCount) * count; ++i)
        if (v.perms[i] >= count)
            return std::nullopt;
    return v;
}

} // namespace dm
