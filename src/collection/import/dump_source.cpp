// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/import/dump_source.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace dm {

namespace {

// A dump is category folders of record files; a little deeper is allowed
// (a dump unpacked inside a dated folder), links are never followed.
constexpr int kMaxTreeDepth = 3;

// Closes its descriptor on each way out of the function that holds it. A failed open may be kept
// in it too: a negative value is not closed. Copying is barred because two copies would close the
// same descriptor twice.
struct Fd {
    int fd;
    explicit Fd(int f) : fd(f) {}
    ~Fd() {
        if (fd >= 0)
            ::close(fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
};

// The record files under `dir` (relative names), in name order.
void ListTree(int dirFd, const std::string& prefix, int depth, std::vector<std::string>& out) {
    // The stream takes dirFd over, and closedir() at the end closes both. Only when fdopendir()
    // fails is the descriptor still ours to close.
    DIR* d = ::fdopendir(dirFd);
    if (!d) {
        ::close(dirFd);
        return;
    }
    std::vector<std::pair<std::string, bool>> names; // name, is a folder
    while (const dirent* e = ::readdir(d)) {
        const std::string n = e->d_name;
        if (n == "." || n == "..")
            continue;
        struct stat st;
        // Looked up relative to the open folder and without following, so a symbolic link counts
        // as neither folder nor file and drops out. An entry that vanished since readdir() is
        // skipped.
        if (::fstatat(::dirfd(d), n.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISDIR(st.st_mode))
            names.emplace_back(n, true);
        else if (S_ISREG(st.st_mode) && DumpSource::IsRecordName(n))
            names.emplace_back(n, false);
    }
    // readdir() gives no fixed order; sorting each folder makes every run over the same tree visit
    // the records alike.
    std::sort(names.begin(), names.end());
    for (const auto& [n, folder] : names) {
        if (!folder) {
            out.push_back(prefix + n);
        } else if (depth < kMaxTreeDepth) {
            // The root is depth 1, so "a/b/0a0b0c0d" is still found, while folders inside "a/b"
            // are not entered. The callee owns `sub` and closes it. A folder that cannot be opened
            // is left out without an error.
            const int sub = ::openat(::dirfd(d), n.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (sub >= 0)
                ListTree(sub, prefix + n + "/", depth + 1, out);
        }
    }
    ::closedir(d);
}

// Reads at most kMaxDumpRecordBytes + 1 bytes of a regular file.
bool ReadRecordFile(const std::string& path, std::string& bytes) {
    const Fd f(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st;
    // Checked on the open descriptor, so the answer is about the very file that is read next.
    if (f.fd < 0 || ::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    // The one byte over the limit tells the caller about size: a file of exactly 1048576 bytes
    // comes back whole, a longer one as 1048577 bytes and so counts as too large.
    bytes.resize(kMaxDumpRecordBytes + 1);
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(f.fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        // `bytes` still has its full buffer size here, so after false the caller must not use it.
        if (n < 0)
            return false;
        if (n == 0)
            break;
        got += std::size_t(n);
    }
    bytes.resize(got);
    return true;
}

uint64_t FileSize(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? uint64_t(st.st_size) : 0;
}

} // namespace

bool DumpSource::IsRecordName(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    if (slash != std::string_view::npos)
        name.remove_prefix(slash + 1);
    // Both letter cases pass. "rock/0a0b0c0d" is judged by "0a0b0c0d"; a name that ends in a slash
    // leaves nothing and fails.
    return name.size() == 8 && std::all_of(name.begin(), name.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
           });
}

bool DumpSource::Read(const DumpVisitor& visit) {
    m_error.clear();
    m_position = {};
    struct stat st;
    // stat() follows links, so the dump's own path may be one; only links inside a tree are passed
    // over.
    if (::stat(m_path.c_str(), &st) != 0) {
        m_error = m_path + ": " + std::strerror(errno);
        return false;
    }
    return S_ISDIR(st.st_mode) ? ReadTree(visit) : ReadArchive(visit);
}

bool DumpSource::ReadTree(const DumpVisitor& visit) {
    const int root = ::open(m_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (root < 0) {
        m_error = m_path + ": " + std::strerror(errno);
        return false;
    }
    std::vector<std::string> names;
    // ListTree closes `root`. All names are gathered before the first visit, so the total is known
    // from the start; in a tree, Position() counts record files.
    ListTree(root, "", 1, names);
    m_position.total = names.size();
    // An empty path has already failed Read()'s stat(), so back() has a character to look at.
    const std::string base = m_path.back() == '/' ? m_path : m_path + "/";
    std::string bytes;
    for (const std::string& name : names) {
        DumpEntry e;
        e.name = name;
        // One bad file does not end the reading: once the root is open, the result is true. The
        // buffer is reused for each record, which is why a visitor's view ends with its call.
        if (!ReadRecordFile(base + name, bytes))
            bytes.clear(); // gone or unreadable: an empty record, reported as bad
        e.tooLarge = bytes.size() > kMaxDumpRecordBytes;
        e.bytes = e.tooLarge ? std::string_view{} : std::string_view(bytes);
        visit(e);
        ++m_position.done;
    }
    return true;
}

bool DumpSource::ReadArchive(const DumpVisitor& visit) {
    std::unique_ptr<::archive, decltype(&archive_read_free)> a(archive_read_new(), archive_read_free);
    // Filters and formats must be enabled before the archive is opened, as libarchive picks among
    // them by looking at the data.
    archive_read_support_filter_all(a.get());
    archive_read_support_format_tar(a.get());
    // The compressed size, the same unit as the count ReadEntries keeps in `done`. It is 0 when
    // the size cannot be had.
    m_position.total = FileSize(m_path);
    if (archive_read_open_filename(a.get(), m_path.c_str(), 1 << 16) != ARCHIVE_OK) {
        m_error = m_path + ": " + archive_error_string(a.get());
        return false;
    }
    std::string why;
    const bool read = ReadEntries(a.get(), visit, &m_position.done, &why);
    if (!read)
        m_error = m_path + ": " + why;
    return read;
}

bool DumpSource::ReadArchiveBytes(std::string_view bytes, const DumpVisitor& visit, std::string* error) {
    std::unique_ptr<::archive, decltype(&archive_read_free)> a(archive_read_new(), archive_read_free);
    archive_read_support_filter_all(a.get());
    archive_read_support_format_tar(a.get());
    std::string why;
    uint64_t done = 0;
    // When the open itself fails, ReadEntries never runs and `why` stays empty, which selects the
    // general message below.
    const bool read = archive_read_open_memory(a.get(), bytes.data(), bytes.size()) == ARCHIVE_OK &&
        ReadEntries(a.get(), visit, &done, &why);
    if (!read && error)
        *error = why.empty() ? "not an archive" : why;
    return read;
}

bool DumpSource::ReadEntries(::archive* a, const DumpVisitor& visit, uint64_t* done, std::string* error) {
    auto fail = [&] {
        const char* why = archive_error_string(a);
        *error = why ? why : "damaged archive";
        return false;
    };
    std::string bytes;
    archive_entry* entry = nullptr;
    for (;;) {
        // Going to the next header also skips whatever data of the last entry was not read, so
        // entries can be passed over with a plain continue.
        const int r = archive_read_next_header(a, &entry);
        if (r == ARCHIVE_EOF)
            return true;
        // A warning still yields a usable entry; only the graver results end the reading.
        if (r < ARCHIVE_WARN)
            return fail();
        *done = uint64_t(std::max<la_int64_t>(0, archive_filter_bytes(a, -1)));
        const char* path = archive_entry_pathname(entry);
        if (!path || archive_entry_filetype(entry) != AE_IFREG || !IsRecordName(path))
            continue;
        DumpEntry e;
        e.name = path;
        // Archives made from "." name their entries "./rock/0a0b0c0d"; without the prefix they
        // match the names a tree gives.
        while (e.name.rfind("./", 0) == 0)
            e.name.erase(0, 2);
        // Read in pieces: the header's size is a claim, not a promise.
        bytes.clear();
        char buf[16384];
        for (;;) {
            const la_ssize_t n = archive_read_data(a, buf, sizeof buf);
            // The record being read is dropped unvisited, so a visitor never gets one cut off by
            // damage.
            if (n < 0)
                return fail();
            if (n == 0)
                break;
            // Past the limit the data is read on but not kept, so the buffer holds at most the
            // limit plus one piece of 16384 bytes.
            if (bytes.size() <= kMaxDumpRecordBytes)
                bytes.append(buf, std::size_t(n));
        }
        e.tooLarge = bytes.size() > kMaxDumpRecordBytes;
        e.bytes = e.tooLarge ? std::string_view{} : std::string_view(bytes);
        visit(e);
    }
}

} // namespace dm
