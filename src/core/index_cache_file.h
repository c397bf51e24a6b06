// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Index files in the user's cache folder ($XDG_CACHE_HOME/DiscMind/, or
// ~/.cache/DiscMind/): where a folder's index lives, reading one whole
// (checked) and mapping it, writing one through an exclusive temporary
// file renamed into place.
#include "core/index_file.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dm {

// The cache folder with a trailing "/", created when missing; "" when
// there is none (no home, or it cannot be made).
std::string IndexCacheFolder();
// The folder as an absolute path without links, ending in "/" (the path
// as given when it cannot be resolved).
std::string CanonicalFolder(const std::string& folder);
// The cache file of `folder` for one kind; "" without a cache folder.
std::string IndexCachePath(const std::string& folder, std::string_view tag);

// Removes from the cache folder what no open will use again: the index
// files of folders that were deleted (their parent folder is still there;
// a folder on a drive that is not mounted now keeps its index), and the
// temporaries of writers that died more than an hour before `nowSec`.
// Anything else (current indexes, other programs' files) stays. Returns
// how many files went.
int PruneIndexCache(const std::string& cacheFolder, int64_t nowSec);
// The same for this process's cache folder, at most once a process.
void PruneIndexCacheOnce();

// A read-only mapping of a checked index file.
class MappedIndex {
public:
    MappedIndex() = default;
    MappedIndex(void* addr, std::size_t size) : m_addr(addr), m_size(size) {}
    ~MappedIndex();
    MappedIndex(MappedIndex&& o) noexcept;
    MappedIndex& operator=(MappedIndex&& o) noexcept;
    MappedIndex(const MappedIndex&) = delete;
    MappedIndex& operator=(const MappedIndex&) = delete;

    IndexView view;

    // Lets go of the mapped pages this process touched: they stay in the
    // page cache and come back on the next touch.
    void Release() const;
    std::size_t Bytes() const { return m_size; }

private:
    void* m_addr = nullptr;
    std::size_t m_size = 0;
};

// The index file at `path`, read once in full for its checksum and then
// mapped; nullopt when it is missing, damaged, truncated or no index.
std::optional<MappedIndex> LoadIndexCache(const std::string& path);

class IndexCacheWriter {
public:
    struct Row {
        std::string_view name;
        std::string_view payload;
        FileStamp stamp;
        uint32_t flags = 0;
        uint32_t tag = 0;
    };
    // Writes the file (head's sizes, id and checksum filled in here) and
    // maps it; nullopt when it could not be written.
    std::optional<MappedIndex> Write(const std::string& path, IndexHead head, std::string_view folderPath,
                                     const std::vector<Row>& rows, const std::vector<std::vector<uint32_t>>& ranks,
                                     const std::vector<std::vector<uint32_t>>& perms);
};

} // namespace dm
