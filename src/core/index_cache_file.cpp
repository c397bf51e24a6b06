// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/index_cache_file.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dm {

namespace {

// Keeps checked index files in a per-user cache folder: names them, loads them, writes them and
// prunes stale ones. A write streams head, folder path, entries, names, payloads, ranks and
// permutations through a buffer that sums as it goes, patches the checksum into the head, maps the
// result and renames it into place. A load sums the file in pieces of this size and then maps it.
// Both end in the same mapping and parsing step, which yields a view into memory the returned
// object owns.
constexpr std::size_t kChunk = 1 << 20; // a multiple of 32, as the checksum wants
// Larger than any folder's index could honestly be: a bigger file is no index.
constexpr uint64_t kMaxIndexBytes = uint64_t(1) << 36;

// Creates only the last level, so the parent has to exist. EEXIST may mean a plain file of that
// name, hence the stat, which follows links and so accepts a link to a folder.
bool MakeFolder(const std::string& path) {
    if (::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST) {
        struct stat st;
        return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }
    return false;
}

// 64-bit FNV-1a. The result becomes part of a file name, so it has to be the same in every run;
// changing it would orphan the existing cache files.
uint64_t Fnv1a(std::string_view s) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : s) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

// Serves as index id and as temporary name. When getrandom fails it falls back on process id and
// time, so it is O_EXCL in the writer, not this number, that keeps two temporaries apart.
uint64_t RandomId() {
    uint64_t v = 0;
    if (::getrandom(&v, sizeof v, 0) != ssize_t(sizeof v))
        v = uint64_t(::getpid()) * 0x9e3779b97f4a7c15ull ^ uint64_t(::time(nullptr));
    return v;
}

// A write may take fewer bytes than asked or be interrupted by a signal, so it goes on from where
// the last one stopped.
bool WriteAll(int fd, const void* data, std::size_t n) {
    const auto* p = static_cast<const char*>(data);
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += w;
        n -= std::size_t(w);
    }
    return true;
}

// Buffered output that keeps the checksum as it goes.
class Output {
public:
    explicit Output(int fd) : m_fd(fd) { m_buf.reserve(kChunk); }
    // Flushes exactly when the buffer reaches kChunk, so every piece summed but the last is a
    // multiple of 32 bytes. After a failed write the rest is dropped and Finish reports it.
    void Put(const void* data, std::size_t n) {
        const auto* p = static_cast<const char*>(data);
        while (n > 0 && m_ok) {
            const std::size_t room = kChunk - m_buf.size();
            const std::size_t take = n < room ? n : room;
            m_buf.append(p, take);
            p += take;
            n -= take;
            if (m_buf.size() == kChunk)
                Flush();
        }
    }
    // Fills up to the next multiple of 8 with zeros, counting flushed and buffered bytes: at
    // position 13 it adds 3. ParseIndex expects the same gaps between sections.
    void Pad() {
        static const char zeros[8] = {};
        Put(zeros, std::size_t(Align8(m_total + m_buf.size()) - (m_total + m_buf.size())));
    }
    bool Finish(uint64_t& checksum) {
        Flush();
        checksum = m_sum.Finish();
        return m_ok;
    }

private:
    void Flush() {
        if (m_buf.empty() || !m_ok)
            return;
        m_sum.Update(reinterpret_cast<const uint8_t*>(m_buf.data()), m_buf.size());
        m_ok = WriteAll(m_fd, m_buf.data(), m_buf.size());
        m_total += m_buf.size();
        m_buf.clear();
    }
    int m_fd;
    std::string m_buf;
    IndexChecksum m_sum;
    uint64_t m_total = 0;
    bool m_ok = true;
};

// The mapping stays valid after the caller closes fd. MappedIndex takes the address before
// parsing, so a refused file is unmapped on return.
std::optional<MappedIndex> MapChecked(int fd, std::size_t size, bool checksumDone) {
    void* addr = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, fd, 0);
    if (addr == MAP_FAILED)
        return std::nullopt;
    MappedIndex mapped(addr, size);
    auto view = ParseIndex({static_cast<const uint8_t*>(addr), size}, checksumDone);
    if (!view)
        return std::nullopt;
    mapped.view = *view;
    return mapped;
}

} // namespace

std::string IndexCacheFolder() {
    std::string base;
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    // A relative XDG_CACHE_HOME is ignored, as if it were unset, and HOME has to be absolute too;
    // otherwise the cache would depend on the working directory.
    if (xdg && xdg[0] == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || home[0] != '/')
            return {};
        base = std::string(home) + "/.cache";
        if (!MakeFolder(base))
            return {};
    }
    // "/var/c//" becomes "/var/c", giving "/var/c/DiscMind/"; a lone "/" is kept.
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    if (!MakeFolder(base))
        return {};
    const std::string folder = base + "/DiscMind";
    return MakeFolder(folder) ? folder + "/" : std::string();
}

// Different spellings of one folder have to give one string, since IndexCachePath hashes it. An
// empty name means the working directory. Only the root already ends in a slash after realpath.
std::string CanonicalFolder(const std::string& folder) {
    char resolved[PATH_MAX];
    if (::realpath(folder.empty() ? "." : folder.c_str(), resolved) == nullptr)
        return folder;
    std::string out = resolved;
    if (out.back() != '/')
        out += '/';
    return out;
}

std::string IndexCachePath(const std::string& folder, std::string_view tag) {
    const std::string cache = IndexCacheFolder();
    if (cache.empty())
        return {};
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(Fnv1a(CanonicalFolder(folder))));
    return cache + std::string(tag) + "-" + hex + ".idx";
}

namespace {

bool EndsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// The folder an index file describes; empty when it is no index file.
std::string IndexedFolder(int dirFd, const char* name) {
    // O_NONBLOCK keeps the open from hanging on a FIFO, and O_NOFOLLOW refuses links; the file
    // type is checked once it is open.
    const int fd = ::openat(dirFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    // Room for the head and 4096 bytes of path. A longer path fails the size test below and reads
    // as no index, so pruning leaves that file alone.
    uint8_t buf[sizeof(IndexHead) + 4096];
    const ssize_t got = ::pread(fd, buf, sizeof buf, 0);
    struct stat st;
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    if (!regular || got < ssize_t(sizeof(IndexHead)))
        return {};
    const auto head = ParseIndexHead({buf, std::size_t(got)});
    if (!head || head->pathSize == 0 || head->pathSize > std::size_t(got) - sizeof(IndexHead))
        return {};
    return std::string(reinterpret_cast<const char*>(buf) + sizeof(IndexHead), std::size_t(head->pathSize));
}

// True only when the folder itself is missing and its parent is there. For "/media/disk/music/"
// that means "music" is absent while "/media/disk" exists; if "/media/disk" is missing too, the
// answer is false. Relative paths and errors other than ENOENT also give false, so doubt keeps the
// index.
bool FolderGoneFromItsParent(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    if (folder.empty() || folder[0] != '/')
        return false;
    struct stat st;
    if (::lstat(folder.c_str(), &st) == 0 || errno != ENOENT)
        return false;
    const std::size_t slash = folder.rfind('/');
    const std::string parent = slash == 0 ? "/" : folder.substr(0, slash);
    return ::stat(parent.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

int PruneIndexCache(const std::string& cacheFolder, int64_t nowSec) {
    DIR* dir = ::opendir(cacheFolder.c_str());
    if (!dir)
        return 0;
    // The descriptor belongs to dir and is closed with it, so it must not be closed separately.
    const int dirFd = ::dirfd(dir);
    int removed = 0;
    while (const dirent* e = ::readdir(dir)) {
        const std::string_view name(e->d_name);
        bool drop = false;
        // Matches the names Write gives its temporaries: the cache path ending in ".idx", then a
        // dot, a token and ".tmp". With an age of exactly 3600 seconds the file still stays, as a
        // writer may be at work on it.
        if (EndsWith(name, ".tmp") && name.find(".idx.") != std::string_view::npos) {
            struct stat st;
            drop = ::fstatat(dirFd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
                nowSec - int64_t(st.st_mtime) > 3600;
        } else if (EndsWith(name, ".idx")) {
            const std::string folder = IndexedFolder(dirFd, e->d_name);
            drop = !folder.empty() && FolderGoneFromItsParent(folder);
        }
        if (drop && ::unlinkat(dirFd, e->d_name, 0) == 0)
            ++removed;
    }
    ::closedir(dir);
    return removed;
}

void PruneIndexCacheOnce() {
    static std::atomic<bool> done{false};
    // The exchange lets a single thread through. The flag stays set even when there is no cache
    // folder, so a later call does not try again.
    if (done.exchange(true))
        return;
    const std::string cache = IndexCacheFolder();
    if (!cache.empty())
        PruneIndexCache(cache, int64_t(::time(nullptr)));
}

MappedIndex::~MappedIndex() {
    if (m_addr)
        ::munmap(m_addr, m_size);
}

// The address range stays mapped, so pointers and string views into it remain valid; the next
// access fetches the page from the file again.
void MappedIndex::Release() const {
    if (m_addr)
        ::madvise(m_addr, m_size, MADV_DONTNEED);
}

// The view points into the mapping, not into the object, so it can be copied as it is. Clearing
// the source's address keeps its destructor from unmapping the memory.
MappedIndex::MappedIndex(MappedIndex&& o) noexcept : view(o.view), m_addr(o.m_addr), m_size(o.m_size) {
    o.m_addr = nullptr;
    o.m_size = 0;
    o.view = {};
}

MappedIndex& MappedIndex::operator=(MappedIndex&& o) noexcept {
    // Without this test a self-assignment would unmap the memory it is about to keep.
    if (this != &o) {
        if (m_addr)
            ::munmap(m_addr, m_size);
        m_addr = o.m_addr;
        m_size = o.m_size;
        view = o.view;
        o.m_addr = nullptr;
        o.m_size = 0;
        o.view = {};
    }
    return *this;
}

std::optional<MappedIndex> LoadIndexCache(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st;
    // Cheap refusals before any reading. Each section is padded and the rank and permutation
    // arrays together take a multiple of 8 bytes, so a complete file does too.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || uint64_t(st.st_size) < sizeof(IndexHead) ||
        uint64_t(st.st_size) > kMaxIndexBytes || st.st_size % 8 != 0)
        return std::nullopt;
    // The checksum is taken over a copy read in pieces, not over the
    // mapping: only the pages a caller touches later become part of its
    // memory.
    std::vector<uint8_t> buf(kChunk);
    IndexChecksum sum;
    std::optional<IndexHead> head;
    uint64_t at = 0;
    const uint64_t size = uint64_t(st.st_size);
    while (at < size) {
        const std::size_t want = std::size_t(std::min<uint64_t>(kChunk, size - at));
        const ssize_t got = ::pread(fd, buf.data(), want, off_t(at));
        // A short read means the file shrank since fstat.
        if (got != ssize_t(want))
            return std::nullopt;
        if (at == 0) {
            head = ParseIndexHead({buf.data(), want});
            if (!head)
                return std::nullopt;
            // The writer summed the head with a zero checksum field, so the field is zeroed here
            // as well. The head was parsed first and still holds the stored value for the
            // comparison.
            std::memset(buf.data() + kChecksumOffset, 0, 8);
        }
        sum.Update(buf.data(), want);
        at += want;
    }
    if (!head || sum.Finish() != head->checksum)
        return std::nullopt;
    return MapChecked(fd, std::size_t(size), /*checksumDone=*/true);
}

std::optional<MappedIndex> IndexCacheWriter::Write(const std::string& path, IndexHead head, std::string_view folderPath,
                                                   const std::vector<Row>& rows,
                                                   const std::vector<std::vector<uint32_t>>& ranks,
                                                   const std::vector<std::vector<uint32_t>>& perms) {
    // The head goes out first, so the section sizes have to be totalled before anything is
    // written. The other fields stay as the caller set them.
    head.id = RandomId();
    head.count = rows.size();
    head.pathSize = folderPath.size();
    head.namesSize = 0;
    head.payloadSize = 0;
    for (const Row& r : rows) {
        head.namesSize += r.name.size();
        head.payloadSize += r.payload.size();
    }
    head.checksum = 0;

    char token[24];
    std::snprintf(token, sizeof token, ".%016llx.tmp", static_cast<unsigned long long>(RandomId()));
    // Lies beside the target, so the rename stays within one file system.
    const std::string temp = path + token;
    const int fd = ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return std::nullopt;
    struct Closer {
        int fd;
        const std::string& temp;
        bool keep = false;
        ~Closer() {
            ::close(fd);
            if (!keep)
                ::unlink(temp.c_str());
        }
    } closer{fd, temp};

    Output out(fd);
    out.Put(&head, sizeof head);
    out.Put(folderPath.data(), folderPath.size());
    out.Pad();
    // Offsets count from the start of the names or payload section, not of the file. Names of 5
    // and 6 bytes get offsets 0 and 5.
    uint64_t nameAt = 0, payloadAt = 0;
    for (const Row& r : rows) {
        IndexEntry e{};
        e.nameOffset = nameAt;
        e.nameSize = uint32_t(r.name.size());
        e.flags = r.flags;
        e.payloadOffset = payloadAt;
        e.payloadSize = uint32_t(r.payload.size());
        e.tag = r.tag;
        e.stamp = r.stamp;
        out.Put(&e, sizeof e);
        nameAt += r.name.size();
        payloadAt += r.payload.size();
    }
    for (const Row& r : rows)
        out.Put(r.name.data(), r.name.size());
    out.Pad();
    for (const Row& r : rows)
        out.Put(r.payload.data(), r.payload.size());
    out.Pad();
    // Needs one array per key of the head, each with one number per row, in both ranks and perms.
    // Otherwise the size does not add up in ParseIndex and the write fails.
    for (const auto& r : ranks)
        out.Put(r.data(), r.size() * sizeof(uint32_t));
    for (const auto& p : perms)
        out.Put(p.data(), p.size() * sizeof(uint32_t));
    uint64_t checksum = 0;
    if (!out.Finish(checksum))
        return std::nullopt;
    // Overwrites the zero field in place, now that the whole stream has been summed.
    if (::pwrite(fd, &checksum, sizeof checksum, off_t(kChecksumOffset)) != ssize_t(sizeof checksum))
        return std::nullopt;
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return std::nullopt;
    auto mapped = MapChecked(fd, std::size_t(st.st_size), /*checksumDone=*/true);
    // Parsing comes before the rename, so a file that does not parse never replaces the existing
    // cache. The mapping follows the file, not its name, and survives the rename.
    if (!mapped || ::rename(temp.c_str(), path.c_str()) != 0)
        return std::nullopt;
    // The temporary name is gone after the rename, so the closer has nothing to remove.
    closer.keep = true;
    return mapped;
}

} // namespace dm
