// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A validated cache of one kind of file of a folder (the album headers, the
// track lists): what each file held when last read, with its identity and
// times, kept in a file under the user's cache folder, never in the folder
// it describes. The folder stays the authority: every open lists it and
// compares each file's inode, size, mtime and ctime with the cache (as
// git's index does), so a file written, replaced, deleted, added or
// rewritten in place since (even with its old mtime put back) is read
// again. A file whose ctime was too close to the moment it was read is
// read again too: a rewrite within the same clock tick would not show in
// its times. A damaged, truncated or foreign cache file is ignored and
// rebuilt. Cache files are written to an exclusive temporary file and
// renamed into place, so two processes may build one at the same time.
//
// Entries are in name order (the store's enumeration order); a snapshot is
// immutable and keeps the cache file mapped while it lives.
#include "core/file_io.h"
#include "core/index_file.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dm {

// What an index holds about each file, and how it is read.
struct IndexKind {
    uint32_t id; // stored in the file: a cache of another kind is foreign
    const char* fileTag; // the cache file's name starts with it
    std::string_view ext; // the files indexed: names ending in it (any case)
    std::size_t readLimit; // bytes read from each file
    uint32_t keyCount; // sort keys per entry (kept as ranks)
    // What a file yielded (got bytes of data) as the payload and its tag;
    // false when the file counts as unreadable.
    bool (*encode)(std::string_view fileName, const char* data, std::size_t got, std::string& payload, uint32_t& tag);
    // Sort key `k` of a payload.
    std::string (*key)(std::string_view payload, uint32_t k);
};

class FolderIndex {
public:
    // Lists `folder` for the kind's files and opens its index, building or
    // refreshing the cache file as needed. Never fails: without a usable
    // cache folder the index lives in memory for this open only.
    static std::shared_ptr<const FolderIndex> Open(const std::string& folder, const IndexKind& kind);
    // The same with the caller's listing (names ending in the kind's
    // extension, sorted by name). It is called only when the folder's own
    // times do not vouch for the cache's list of names.
    using Lister = std::function<std::vector<fileio::ListedName>()>;
    static std::shared_ptr<const FolderIndex> Open(const std::string& folder, const IndexKind& kind,
                                                   const Lister& list);
    // Only the files `wanted` accepts, for a reader that needs a few of
    // them: the others are neither checked nor part of the index. When the
    // cache file needs rewriting the whole folder is checked after all.
    using Wanted = std::function<bool(std::string_view name)>;
    static std::shared_ptr<const FolderIndex> OpenSome(const std::string& folder, const IndexKind& kind,
                                                       const Wanted& wanted);

    ~FolderIndex();
    FolderIndex(const FolderIndex&) = delete;
    FolderIndex& operator=(const FolderIndex&) = delete;

    const std::string& FolderPath() const { return m_folder; }
    // Number of files listed (readable or not).
    std::size_t Size() const { return m_rows.size(); }
    std::string_view Name(std::size_t i) const;
    // The file yielded bytes when read; payload() is empty otherwise.
    bool Readable(std::size_t i) const;
    std::string_view Payload(std::size_t i) const;
    uint32_t Tag(std::size_t i) const;
    // Sort key `k` as a number: entries compare as their keys' bytes do.
    uint64_t Key(uint32_t k, std::size_t i) const;

    // Memory: the cache file is mapped, and every page a reader touched
    // counts as the process's own until released. A reader done with a
    // pass over every entry lets go of them; they stay in the page cache
    // and come back when touched again. A single touch may bring in a
    // large run of pages at once (the page cache keeps a file in large
    // folios), so readers that jump about hold most of the file within a
    // few hundred reads.
    void ReleasePages() const;
    // Size of the mapped cache file (0 when the index lives in memory).
    std::size_t MappedBytes() const;

    // A pass over entries in ascending order (the cache file's own order)
    // holds only the pages near where it is: Step(i) before reading entry
    // i lets go of the pages behind it once the pass has moved on far
    // enough, and the pass lets go of the rest when it ends.
    class Pass {
    public:
        explicit Pass(const FolderIndex& index) : m_index(index) {}
        ~Pass() { m_index.ReleasePages(); }
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        void Step(std::size_t i) {
            if (i - m_from >= kSpan) {
                m_index.ReleasePages();
                m_from = i;
            }
        }

    private:
        // About 16 MB of the file: an entry, its name and its payload.
        static constexpr std::size_t kSpan = 32768;
        const FolderIndex& m_index;
        std::size_t m_from = 0;
    };

    // What this open did, for tests and benchmarks.
    struct OpenReport {
        std::size_t reused = 0; // entries taken from the cache file
        std::size_t reread = 0; // files read because they were new, changed or unsure
        bool written = false; // the cache file was (re)written
        bool listed = false; // the folder was listed (its times had changed)
    };
    const OpenReport& Report() const { return m_stats; }

    // Where the cache file of `folder` for `kind` lives ("" without a cache folder).
    static std::string CachePath(const std::string& folder, const IndexKind& kind);

private:
    struct Mapping;
    struct Live {
        std::string name;
        FileStamp stamp;
        uint32_t flags = 0;
        uint32_t tag = 0;
        std::string payload;
        uint64_t keys[kMaxIndexKeys] = {};
    };
    FolderIndex() = default;
    void OpenFolder(const IndexKind& kind, const Lister& list, const Wanted& wanted);
    bool WriteCache(const IndexKind& kind, const std::string& path, const IndexHead& head);
    void RankLive(const IndexKind& kind);
    void RankAllLive(const IndexKind& kind);

    std::string m_folder;
    std::unique_ptr<Mapping> m_map;
    IndexView m_base;
    std::vector<Live> m_live;
    std::vector<uint32_t> m_rows; // base entry, or kLiveBit | index into m_live
    uint32_t m_keyCount = 0;
    OpenReport m_stats;

    static constexpr uint32_t kLiveBit = 0x80000000u;
};

} // namespace dm
