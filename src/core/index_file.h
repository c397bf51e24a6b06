// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bytes of a folder index file: a cache of what every album file of a
// folder held when it was last read, with the file's identity and times.
// Layout (native byte order, every section 8-aligned):
//   IndexHead
//   folder path bytes
//   IndexEntry[count], sorted by name
//   names blob, payload blob
//   ranks[keyCount][count] (uint32), perms[keyCount][count] (uint32)
// The reader trusts nothing: sizes, offsets and the checksum are checked
// before any entry is used, and a file that fails is no index at all.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace dm {

// Identity and times of a file as the index compares them: a file
// rewritten in place keeps its inode but changes ctime, even when its old
// mtime is put back.
struct FileStamp {
    uint64_t ino = 0;
    uint64_t size = 0;
    int64_t mtimeNs = 0;
    int64_t ctimeNs = 0;
    bool operator==(const FileStamp&) const = default;
};

inline constexpr char kIndexMagic[8] = {'D', 'M', 'I', 'N', 'D', 'E', 'X', '1'};
inline constexpr uint32_t kIndexEndianTag = 0x01020304u;
inline constexpr uint32_t kIndexVersion = 2;
inline constexpr uint32_t kMaxIndexKeys = 5;

enum class IndexRole : uint32_t { Base = 0, Delta = 1 };

struct IndexHead {
    char magic[8];
    uint32_t endianTag;
    uint32_t version;
    uint32_t kind; // which files and payloads (albums, tracks)
    uint32_t role; // IndexRole
    uint32_t keyCount; // sort keys per entry, 0 .. kMaxIndexKeys
    uint32_t flags; // IndexHeadFlags
    uint64_t id; // random, per written file
    uint64_t baseId; // a delta: the id of the base it extends
    uint64_t count;
    uint64_t folderDev;
    uint64_t folderIno;
    int64_t builtAtNs;
    uint64_t pathSize;
    uint64_t namesSize;
    uint64_t payloadSize;
    uint64_t checksum; // of the whole file with this field zero
    int64_t folderMtimeNs; // the folder's times before it was listed
    int64_t folderCtimeNs;
};
static_assert(sizeof(IndexHead) == 128);
static_assert(offsetof(IndexHead, checksum) == 104);

enum IndexHeadFlags : uint32_t {
    // The folder's times were old enough to vouch for its list of names:
    // while they stay the same, no name was added, removed or renamed.
    kHeadFolderSure = 1,
};

enum IndexEntryFlags : uint32_t {
    kEntryReadable = 1, // the file yielded bytes: payload holds them
    kEntryUnsure = 2, // its times were too close to the reading to vouch for it
};

struct IndexEntry {
    uint64_t nameOffset;
    uint32_t nameSize;
    uint32_t flags;
    uint64_t payloadOffset;
    uint32_t payloadSize;
    uint32_t tag; // a small summary of the payload, per kind
    FileStamp stamp;
};
static_assert(sizeof(IndexEntry) == 64);

// A checked view over the bytes of an index file.
struct IndexView {
    const IndexHead* head = nullptr;
    std::string_view path;
    const IndexEntry* entries = nullptr;
    std::string_view names;
    std::string_view payload;
    const uint32_t* ranks = nullptr; // [keyCount][count]
    const uint32_t* perms = nullptr; // [keyCount][count]

    std::size_t Count() const { return head ? std::size_t(head->count) : 0; }
    std::string_view Name(std::size_t i) const {
        return names.substr(std::size_t(entries[i].nameOffset), entries[i].nameSize);
    }
    std::string_view PayloadOf(std::size_t i) const {
        return payload.substr(std::size_t(entries[i].payloadOffset), entries[i].payloadSize);
    }
    uint32_t Rank(uint32_t key, std::size_t i) const { return ranks[std::size_t(key) * Count() + i]; }
    uint32_t Perm(uint32_t key, std::size_t i) const { return perms[std::size_t(key) * Count() + i]; }
};

// Checks only the head (what a writer needs to link a delta to a base).
std::optional<IndexHead> ParseIndexHead(std::span<const uint8_t> bytes);
// Checks every size and offset; the checksum too unless `checksumDone`
// (a caller that checked it while reading the file).
std::optional<IndexView> ParseIndex(std::span<const uint8_t> bytes, bool checksumDone = false);

// A fast checksum over a file read in pieces: every piece but the last a
// multiple of 32 bytes, the whole a multiple of 8. It finds damage, not
// forgery: the cache folder is the user's own.
class IndexChecksum {
public:
    void Update(const uint8_t* data, std::size_t n);
    uint64_t Finish() const;

private:
    uint64_t m_lane[4] = {0x9e3779b97f4a7c15ull, 0xc2b2ae3d27d4eb4full, 0x165667b19e3779f9ull, 0x27d4eb2f165667c5ull};
    uint64_t m_total = 0;
};
// The checksum the head of `bytes` must hold (its own field read as zero).
uint64_t ChecksumOfIndex(std::span<const uint8_t> bytes);
inline constexpr std::size_t kChecksumOffset = 104;

// Rounds up to the next multiple of 8.
constexpr uint64_t Align8(uint64_t n) { return (n + 7) & ~uint64_t(7); }

} // namespace dm
