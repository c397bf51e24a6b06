// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/folder_index.h"

#include "core/index_cache_file.h"
#include "core/text_rules.h"
#include "core/unique_fd.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace dm {

namespace fio = fileio;

namespace {

// A file whose ctime lies within this much of the moment it was read may
// change again within the same clock tick without its times showing it.
constexpr int64_t kUnsureWindowNs = 1'000'000'000;

// Wall-clock time in the same scale as the file times of StampOf, so the two can be compared
// directly. The zeroed timespec means a failed clock call gives 0, and then no ctime of our era
// counts as old enough to be sure.
int64_t NowNs() {
    timespec ts{};
    ::clock_gettime(CLOCK_REALTIME, &ts);
    return int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

// The ctime is part of the stamp because setting a file's mtime back by hand still moves its
// ctime. The stamp has no device number; OpenFolder compares the folder's device separately.
FileStamp StampOf(const struct stat& st) {
    FileStamp s;
    s.ino = uint64_t(st.st_ino);
    s.size = uint64_t(st.st_size);
    s.mtimeNs = int64_t(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    s.ctimeNs = int64_t(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec;
    return s;
}

// Sorts entry numbers by their keys and gives each its dense rank: equal
// keys share a rank, a smaller key has a smaller rank.
void RankKeys(const std::vector<std::string>& keys, std::vector<uint32_t>& perm, std::vector<uint32_t>& rank) {
    // For keys {"b", "a", "b"} the sorted order is 1, 0, 2, so perm becomes {1, 0, 2} and rank {1,
    // 0, 1}: both "b" entries share rank 1.
    const std::size_t n = keys.size();
    struct Item {
        uint64_t head;
        uint32_t index;
    };
    std::vector<Item> items(n);
    for (std::size_t i = 0; i < n; ++i)
        items[i] = {ByteOrderHead(keys[i]), uint32_t(i)};
    // The integer heads settle most comparisons without touching the strings; only equal heads
    // need the full compare. Falling back to the index keeps equal keys in entry order, so the
    // result is the same on every run.
    std::sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
        if (a.head != b.head)
            return a.head < b.head;
        const int c = keys[a.index].compare(keys[b.index]);
        return c != 0 ? c < 0 : a.index < b.index;
    });
    perm.resize(n);
    rank.resize(n);
    uint32_t r = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && keys[items[i].index] != keys[items[i - 1].index])
            ++r;
        perm[i] = items[i].index;
        rank[items[i].index] = r;
    }
}

} // namespace

struct FolderIndex::Mapping {
    MappedIndex file;
};

// Defined here, after Mapping is complete, because destroying the unique_ptr to it needs the full
// type.
FolderIndex::~FolderIndex() = default;

std::string FolderIndex::CachePath(const std::string& folder, const IndexKind& kind) {
    return IndexCachePath(folder, kind.fileTag);
}

namespace {

// The returned lister refers to `folder` and `kind` instead of copying them, so it must not
// outlive either. Sorting is required: OpenFolder matches the listing against the cache in one
// forward pass.
FolderIndex::Lister PlainLister(const std::string& folder, const IndexKind& kind) {
    return [&folder, &kind] {
        std::vector<fio::ListedName> listing =
            fio::ListTypedNames(folder, [&](std::string_view n) { return fio::IEndsWith(n, kind.ext); });
        fio::SortByName(listing);
        return listing;
    };
}

} // namespace

std::shared_ptr<const FolderIndex> FolderIndex::Open(const std::string& folder, const IndexKind& kind) {
    return Open(folder, kind, PlainLister(folder, kind));
}

// A caller's own lister must return names in byte order, as PlainLister does. The empty filter
// passed on means that every name becomes a row.
std::shared_ptr<const FolderIndex> FolderIndex::Open(const std::string& folder, const IndexKind& kind,
                                                     const Lister& list) {
    std::shared_ptr<FolderIndex> index(new FolderIndex());
    index->m_folder = folder;
    index->OpenFolder(kind, list, {});
    return index;
}

// The result may hold more rows than `wanted` accepts: when OpenFolder decides to rewrite the
// cache, it starts over and indexes the whole folder.
std::shared_ptr<const FolderIndex> FolderIndex::OpenSome(const std::string& folder, const IndexKind& kind,
                                                         const Wanted& wanted) {
    std::shared_ptr<FolderIndex> index(new FolderIndex());
    index->m_folder = folder;
    index->OpenFolder(kind, PlainLister(folder, kind), wanted);
    return index;
}

// Fills m_rows, where each row is either a cache entry number or kLiveBit plus a position in
// m_live. Entries whose stamps still match are taken from the cache, the others are read again,
// and then either the cache is rewritten or the live rows get keys that sort among the cached
// ones.
void FolderIndex::OpenFolder(const IndexKind& kind, const Lister& list, const Wanted& wanted) {
    m_keyCount = std::min(kind.keyCount, kMaxIndexKeys);
    // Taken before any status call, so a change made while this runs has a ctime that falls inside
    // the unsure window.
    const int64_t startedNs = NowNs();
    // The folder's times come before its listing: a change made while it
    // is listed shows as changed times next time.
    struct stat dirSt {};
    const bool dirKnown = ::stat(m_folder.empty() ? "." : m_folder.c_str(), &dirSt) == 0;
    const FileStamp dirStamp = dirKnown ? StampOf(dirSt) : FileStamp{};
    const std::string path = dirKnown ? CachePath(m_folder, kind) : std::string();
    if (!path.empty()) {
        if (auto mapped = LoadIndexCache(path)) {
            const IndexHead& h = *mapped->view.head;
            // The cache must describe this very folder, by device, inode and canonical path, and
            // hold the same number of keys, since ranks are stored per key. Otherwise m_base stays
            // empty and every file is read.
            if (h.kind == kind.id && h.role == uint32_t(IndexRole::Base) && h.keyCount == m_keyCount &&
                h.folderDev == uint64_t(dirSt.st_dev) && h.folderIno == uint64_t(dirSt.st_ino) &&
                mapped->view.path == CanonicalFolder(m_folder)) {
                m_map = std::make_unique<Mapping>();
                m_map->file = std::move(*mapped);
                m_base = m_map->file.view;
            }
        }
    }

    // The names: the cache's own while the folder's times vouch for them,
    // otherwise a listing matched against the cache's entries (both in
    // name order).
    // Row r of the index is entry pos[r] of the cache, or name pos[r] of
    // a listing matched to cache entry match[pos[r]].
    std::vector<fio::ListedName> listing;
    std::vector<uint32_t> match;
    const IndexHead* head = m_base.head;
    // Adding, removing or renaming an entry changes the folder's times, but rewriting a file's
    // content in place does not. Matching times therefore vouch for the names only, and each file
    // still gets its own status call below.
    const bool fromCache = head && (head->flags & kHeadFolderSure) && head->folderMtimeNs == dirStamp.mtimeNs &&
        head->folderCtimeNs == dirStamp.ctimeNs;
    if (!fromCache) {
        listing = list();
        m_stats.listed = true;
        match.assign(listing.size(), UINT32_MAX);
        // With a listing of a, c, d and a cache of a, b, d, match becomes {0, UINT32_MAX, 2}: c is
        // new, and b, gone from the folder, is passed over.
        for (std::size_t i = 0, j = 0; i < listing.size() && j < m_base.Count();) {
            const int c = std::string_view(listing[i].name).compare(m_base.Name(j));
            if (c == 0)
                match[i++] = uint32_t(j++);
            else if (c < 0)
                ++i;
            else
                ++j;
        }
    }
    const std::size_t sources = fromCache ? m_base.Count() : listing.size();
    const auto nameOf = [&](uint32_t src) {
        return fromCache ? m_base.Name(src) : std::string_view(listing[src].name);
    };
    const auto cachedOf = [&](uint32_t src) { return fromCache ? src : match[src]; };
    std::vector<uint32_t> pos;
    pos.reserve(sources);
    for (std::size_t src = 0; src < sources; ++src)
        if (!wanted || wanted(nameOf(uint32_t(src))))
            pos.push_back(uint32_t(src));
    const std::size_t n = pos.size();

    // Status calls in inode order: the inode tables are read in sequence
    // when the cache is cold. They are spread over a few threads, each
    // taking its own stretch; the files to read again are read afterwards.
    std::vector<uint32_t> order(n);
    {
        struct ByIno {
            uint64_t ino;
            uint32_t row;
        };
        std::vector<ByIno> byIno(n);
        // These inode numbers only choose the order of the calls. A stale one costs some speed but
        // cannot give a wrong result, since the stamp is compared in full later.
        for (std::size_t r = 0; r < n; ++r)
            byIno[r] = {fromCache ? m_base.entries[pos[r]].stamp.ino : listing[pos[r]].ino, uint32_t(r)};
        std::sort(byIno.begin(), byIno.end(), [](const ByIno& a, const ByIno& b) { return a.ino < b.ino; });
        for (std::size_t k = 0; k < n; ++k)
            order[k] = byIno[k].row;
    }

    const UniqueFd dir(dirKnown ? ::open(m_folder.empty() ? "." : m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                                : -1);
    // UINT32_MAX marks a row that still has to be read. `order` holds each row once, so the
    // threads write to different elements and need no lock; m_base is only read meanwhile.
    m_rows.assign(n, UINT32_MAX);
    const auto check = [&](std::size_t from, std::size_t to) {
        // A folder descriptor per thread: one shared by all would have its
        // reference count bounce between the processors on every call.
        const UniqueFd own(
            dirKnown ? ::open(m_folder.empty() ? "." : m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1);
        std::size_t reused = 0;
        for (std::size_t k = from; k < to; ++k) {
            const uint32_t i = order[k];
            const uint32_t cached = cachedOf(pos[i]);
            if (cached == UINT32_MAX || own.Get() < 0)
                continue;
            const IndexEntry& e = m_base.entries[cached];
            // This entry was read too soon after its last change for an equal stamp to prove equal
            // content, so it is read again.
            if (e.flags & kEntryUnsure)
                continue;
            struct stat st {};
            const std::string name(nameOf(pos[i]));
            // Links are followed here, as they are by the openat below, so both stamps describe
            // the file that the link leads to.
            if (::fstatat(own.Get(), name.c_str(), &st, 0) == 0 && S_ISREG(st.st_mode) && e.stamp == StampOf(st)) {
                m_rows[i] = cached;
                ++reused;
            }
        }
        return reused;
    };
    // Small folders are not worth starting threads for. The inner max covers hardware_concurrency
    // returning 0 when the count is unknown.
    const std::size_t threads =
        n < 4096 ? 1 : std::min<std::size_t>(4, std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::size_t> reused(threads, 0);
    {
        std::vector<std::thread> pool;
        // Each stretch ends where the next begins, whatever the rounding: 4098 rows on 4 threads
        // split at 1024, 2049 and 3073. The calling thread takes the first stretch itself.
        for (std::size_t t = 1; t < threads; ++t)
            pool.emplace_back([&, t] { reused[t] = check(n * t / threads, n * (t + 1) / threads); });
        reused[0] = check(0, n / threads);
        for (std::thread& th : pool)
            th.join();
    }
    for (std::size_t r : reused)
        m_stats.reused += r;

    // New, changed or not vouched for: read now.
    std::vector<char> buf(kind.readLimit);
    for (uint32_t i : order) {
        if (m_rows[i] != UINT32_MAX)
            continue;
        Live live;
        live.name = std::string(nameOf(pos[i]));
        // Unsure until proven otherwise, so a file that cannot be opened now is tried again at the
        // next opening instead of being remembered as unreadable.
        live.flags = kEntryUnsure;
        const UniqueFd fd(
            dir.Get() >= 0 ? ::openat(dir.Get(), live.name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC) : -1);
        struct stat fst {};
        // The stamp comes from the open descriptor and before the read, so it belongs to the file
        // actually read, and a write during the read leaves a later ctime than the one stored.
        if (fd.Get() >= 0 && ::fstat(fd.Get(), &fst) == 0 && S_ISREG(fst.st_mode)) {
            live.stamp = StampOf(fst);
            if (live.stamp.ctimeNs < startedNs - kUnsureWindowNs)
                live.flags = 0;
            // At most readLimit bytes reach the encoder. An empty, failing or refused file keeps
            // its row, with no payload and without the readable flag.
            const long got = fio::ReadUpTo(fd.Get(), buf.data(), buf.size());
            if (got > 0 && kind.encode(live.name, buf.data(), std::size_t(got), live.payload, live.tag))
                live.flags |= kEntryReadable;
            else
                live.payload.clear();
        }
        m_rows[i] = kLiveBit | uint32_t(m_live.size());
        m_live.push_back(std::move(live));
        ++m_stats.reread;
    }

    // Up to this many changes are carried in memory rather than paid for with a rewrite: 1024 for
    // 10,000 entries, 3125 for 200,000.
    const std::size_t slack = std::max<std::size_t>(1024, std::max(n, m_base.Count()) / 64);
    // The last condition catches a cache full of deleted files. It is skipped under a filter,
    // where n counts only the wanted names and says nothing about deletions.
    const bool rewrite = n > 0 && (!m_map || m_live.size() > slack || (!wanted && m_base.Count() > n + slack));
    if (rewrite && wanted && !path.empty()) {
        // A part cannot be written as the whole: check every file once.
        m_base = {};
        // The view was cleared first because it points into this mapping.
        m_map.reset();
        m_live.clear();
        m_rows.clear();
        m_stats = {};
        // Runs at most once more, since the empty filter rules out this branch.
        OpenFolder(kind, list, {});
        return;
    }
    if (rewrite && !path.empty()) {
        IndexHead h{};
        h.folderDev = uint64_t(dirSt.st_dev);
        h.folderIno = uint64_t(dirSt.st_ino);
        h.folderMtimeNs = dirStamp.mtimeNs;
        h.folderCtimeNs = dirStamp.ctimeNs;
        h.flags = dirStamp.ctimeNs < startedNs - kUnsureWindowNs ? kHeadFolderSure : 0u;
        // A failed write is not an error for the caller: the rows are still intact, and ranking
        // goes on in memory below.
        if (WriteCache(kind, path, h)) {
            // A good moment to let go of indexes no folder needs any more.
            PruneIndexCacheOnce();
            ReleasePages();
            return;
        }
    }
    // Without a mapping every row is live, so the live rows need ranking only among themselves.
    if (m_map)
        RankLive(kind);
    else
        RankAllLive(kind);
    // The check touched every entry; the reader touches what it needs.
    ReleasePages();
}

void FolderIndex::ReleasePages() const {
    if (m_map)
        m_map->file.Release();
}

std::size_t FolderIndex::MappedBytes() const { return m_map ? m_map->file.Bytes() : 0; }

std::string_view FolderIndex::Name(std::size_t i) const {
    const uint32_t r = m_rows[i];
    return r & kLiveBit ? std::string_view(m_live[r & ~kLiveBit].name) : m_base.Name(r);
}

bool FolderIndex::Readable(std::size_t i) const {
    const uint32_t r = m_rows[i];
    return ((r & kLiveBit ? m_live[r & ~kLiveBit].flags : m_base.entries[r].flags) & kEntryReadable) != 0;
}

std::string_view FolderIndex::Payload(std::size_t i) const {
    const uint32_t r = m_rows[i];
    return r & kLiveBit ? std::string_view(m_live[r & ~kLiveBit].payload) : m_base.PayloadOf(r);
}

uint32_t FolderIndex::Tag(std::size_t i) const {
    const uint32_t r = m_rows[i];
    return r & kLiveBit ? m_live[r & ~kLiveBit].tag : m_base.entries[r].tag;
}

// Numbers are comparable only between rows of the same index and the same `k`. A cached rank r
// gives (r + 1) << 32, which leaves room below and between for live rows. A `k` out of range gives
// 0 for all rows, so they compare equal.
uint64_t FolderIndex::Key(uint32_t k, std::size_t i) const {
    if (k >= m_keyCount)
        return 0;
    const uint32_t r = m_rows[i];
    return r & kLiveBit ? m_live[r & ~kLiveBit].keys[k] : (uint64_t(m_base.Rank(k, r)) + 1) << 32;
}

// On success all rows are cache entries, numbered as the rows are, and m_live is empty. On failure
// nothing in the index has changed.
bool FolderIndex::WriteCache(const IndexKind& kind, const std::string& path, const IndexHead& folderHead) {
    const std::size_t n = m_rows.size();
    IndexCacheWriter writer;
    std::vector<std::vector<uint32_t>> perms(m_keyCount), ranks(m_keyCount);
    {
        std::vector<std::string> keys(n);
        for (uint32_t k = 0; k < m_keyCount; ++k) {
            for (std::size_t i = 0; i < n; ++i)
                keys[i] = kind.key(Payload(i), k);
            RankKeys(keys, perms[k], ranks[k]);
        }
    }
    std::vector<IndexCacheWriter::Row> rows(n);
    for (std::size_t i = 0; i < n; ++i) {
        const uint32_t r = m_rows[i];
        IndexCacheWriter::Row& row = rows[i];
        // Name and payload are views into the old mapping or m_live, so both must stay alive until
        // Write has returned.
        row.name = Name(i);
        row.payload = Payload(i);
        if (r & kLiveBit) {
            const Live& l = m_live[r & ~kLiveBit];
            row.stamp = l.stamp;
            row.flags = l.flags;
            row.tag = l.tag;
        } else {
            const IndexEntry& e = m_base.entries[r];
            row.stamp = e.stamp;
            row.flags = e.flags;
            row.tag = e.tag;
        }
    }
    IndexHead head = folderHead;
    std::memcpy(head.magic, kIndexMagic, sizeof head.magic);
    head.endianTag = kIndexEndianTag;
    head.version = kIndexVersion;
    head.kind = kind.id;
    head.role = uint32_t(IndexRole::Base);
    head.keyCount = m_keyCount;
    head.builtAtNs = NowNs();
    auto written = writer.Write(path, head, CanonicalFolder(m_folder), rows, ranks, perms);
    if (!written)
        return false;
    // Replacing the old mapping leaves m_base pointing at freed data until it is set again two
    // lines down.
    m_map = std::make_unique<Mapping>();
    m_map->file = std::move(*written);
    m_base = m_map->file.view;
    m_live.clear();
    m_live.shrink_to_fit();
    for (std::size_t i = 0; i < n; ++i)
        m_rows[i] = uint32_t(i);
    m_stats.written = true;
    return true;
}

// Gives live rows keys that fit between the cached ranks without renumbering them. Cached entries
// that no row uses any more still take part; they leave unused numbers but do not disturb the
// order.
void FolderIndex::RankLive(const IndexKind& kind) {
    const std::size_t baseCount = m_base.Count();
    for (uint32_t k = 0; k < m_keyCount && !m_live.empty(); ++k) {
        struct Pending {
            uint64_t gap;
            std::string key;
            std::size_t live;
        };
        std::vector<Pending> pending;
        for (std::size_t l = 0; l < m_live.size(); ++l) {
            std::string key = kind.key(m_live[l].payload, k);
            // The first cached entry whose key is not smaller.
            std::size_t lo = 0, hi = baseCount;
            while (lo < hi) {
                const std::size_t mid = lo + (hi - lo) / 2;
                // The cache stores ranks, not keys, so each probe derives the key again from the
                // payload. The search is valid only while kind.key orders payloads as it did when
                // the cache was written.
                if (kind.key(m_base.PayloadOf(m_base.Perm(k, mid)), k) < key)
                    lo = mid + 1;
                else
                    hi = mid;
            }
            if (lo < baseCount && kind.key(m_base.PayloadOf(m_base.Perm(k, lo)), k) == key) {
                // An equal key gets the cached entry's own number, so ties stay ties.
                m_live[l].keys[k] = (uint64_t(m_base.Rank(k, m_base.Perm(k, lo))) + 1) << 32;
                continue;
            }
            // Between two cached keys: above the lower one's number, below
            // the next one's, ordered among the others of the same gap.
            const uint64_t gap = lo > 0 ? uint64_t(m_base.Rank(k, m_base.Perm(k, lo - 1))) + 1 : 0;
            pending.push_back({gap, std::move(key), l});
        }
        std::sort(pending.begin(), pending.end(),
                  [](const Pending& a, const Pending& b) { return a.gap != b.gap ? a.gap < b.gap : a.key < b.key; });
        uint64_t sub = 0;
        for (std::size_t p = 0; p < pending.size(); ++p) {
            if (p == 0 || pending[p].gap != pending[p - 1].gap)
                sub = 1;
            else if (pending[p].key != pending[p - 1].key)
                ++sub;
            // With cached keys "a" and "c" numbered 1 << 32 and 2 << 32, a live "b" has gap 1 and
            // becomes (1 << 32) | 0x80000001, between them. A key below "a" has gap 0 and sorts
            // before everything cached.
            m_live[pending[p].live].keys[k] = (pending[p].gap << 32) | (0x80000000u + sub);
        }
    }
}

// Uses the same (rank + 1) << 32 form as cached rows, so readers of Key need not know which way an
// index was built.
void FolderIndex::RankAllLive(const IndexKind& kind) {
    std::vector<std::string> keys(m_live.size());
    std::vector<uint32_t> perm, rank;
    for (uint32_t k = 0; k < m_keyCount && !m_live.empty(); ++k) {
        for (std::size_t l = 0; l < m_live.size(); ++l)
            keys[l] = kind.key(m_live[l].payload, k);
        RankKeys(keys, perm, rank);
        for (std::size_t l = 0; l < m_live.size(); ++l)
            m_live[l].keys[k] = (uint64_t(rank[l]) + 1) << 32;
    }
}

} // namespace dm
