// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/file_io.h"

#include "core/text_rules.h"
#include "core/unique_fd.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dm::fileio {

namespace {

// Reads, replaces, lists and looks up files, reporting failure through return values. Reads by
// path refuse anything but a regular file. Writes go through TempFile: the data lands in a
// temporary beside the target, is synced and then renamed over it, and the destructor unlinks a
// temporary that was not renamed. Lookups ignore ASCII case and probe likely spellings before
// listing the folder. An empty folder string stands for the current directory; other folder
// strings must end in a slash where names are appended to them.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }
char Upper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

// File names are bytes: letters change byte by byte, as IEquals compares.
std::string LowerName(std::string_view n) {
    std::string out(n);
    for (char& c : out)
        c = Lower(c);
    return out;
}
std::string UpperName(std::string_view n) {
    std::string out(n);
    for (char& c : out)
        c = Upper(c);
    return out;
}


// A temporary is named target, dot, token, suffix, as in A.DIX.0123abcd.tmp. Write builds this
// form and IsTempName takes it apart, so both must change together.
constexpr std::string_view kTempSuffix = ".tmp";
constexpr std::size_t kTempTokenLen = 8;

bool IsLowerHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

std::string RandomToken() {
    unsigned char raw[kTempTokenLen / 2];
    if (::getrandom(raw, sizeof raw, 0) != ssize_t(sizeof raw)) {
        // Uniqueness comes from O_EXCL; the token only makes clashes rare.
        static unsigned counter = 0;
        const unsigned v = unsigned(::getpid()) * 2654435761u + ++counter;
        for (std::size_t i = 0; i < sizeof raw; ++i)
            raw[i] = (unsigned char)(v >> (8 * i));
    }
    static const char* hex = "0123456789abcdef";
    std::string t;
    for (unsigned char b : raw) {
        t += hex[b >> 4];
        t += hex[b & 15];
    }
    return t;
}

bool WriteAll(int fd, const void* data, std::size_t n) {
    const auto* p = static_cast<const char*>(data);
    std::size_t put = 0;
    while (put < n) {
        const ssize_t w = ::write(fd, p + put, n - put);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        put += std::size_t(w);
    }
    return true;
}


// Keeps only a regular file open. O_NONBLOCK stays set: it changes
// nothing for a regular file, and clearing it would cost two more system
// calls on every file of a folder scan.
int KeepRegular(int fd) {
    if (fd < 0)
        return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        // Set after close, which may change errno; ReadWholeFile turns EINVAL into NotRegular.
        errno = EINVAL;
        return -1;
    }
    return fd;
}

} // namespace

long ReadUpTo(int fd, void* buf, std::size_t n) {
    std::size_t got = 0;
    auto* p = static_cast<char*>(buf);
    while (got < n) {
        const ssize_t r = ::read(fd, p + got, n - got);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            // An error after some bytes counts as a short read; -1 means nothing was read.
            return got > 0 ? long(got) : -1;
        }
        if (r == 0)
            break;
        got += std::size_t(r);
    }
    return long(got);
}

bool IEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    return true;
}

bool IStartsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && IEquals(text.substr(0, prefix.size()), prefix);
}

bool IEndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && IEquals(text.substr(text.size() - suffix.size()), suffix);
}

namespace detail {

// The name passed to fn belongs to the directory stream and may be overwritten by the next
// readdir, so fn must copy what it keeps. A folder that cannot be opened yields no calls.
void ForEachName(const std::string& folder, void (*fn)(const char*, bool, uint64_t, void*), void* ctx) {
    DIR* d = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!d)
        return;
    while (dirent* e = ::readdir(d)) {
        const char* n = e->d_name;
        if (n[0] == '.' && (n[1] == '\0' || (n[1] == '.' && n[2] == '\0')))
            continue;
        // File systems may report an unknown type, so folders can still get past this test. The
        // flag passed below is true only for a reported regular file, and ReadListed has the
        // others checked on opening.
        if (e->d_type == DT_DIR)
            continue;
        fn(n, e->d_type == DT_REG, uint64_t(e->d_ino), ctx);
    }
    ::closedir(d);
}

} // namespace detail

void SortByName(std::vector<ListedName>& entries) {
    // A folder of 100,000 albums: sorting small keys and moving each name
    // once beats sorting the strings themselves.
    struct Key {
        uint64_t head;
        uint32_t index;
    };
    std::vector<Key> keys(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        keys[i] = {ByteOrderHead(entries[i].name), uint32_t(i)};
    std::sort(keys.begin(), keys.end(), [&](const Key& a, const Key& b) {
        // The head decides only when it differs; equal heads need the full names. The names stay
        // in place during the sort, as the keys refer to them by index.
        return a.head != b.head ? a.head < b.head : entries[a.index].name < entries[b.index].name;
    });
    std::vector<ListedName> sorted;
    sorted.reserve(entries.size());
    for (const Key& k : keys)
        sorted.push_back(std::move(entries[k.index]));
    entries = std::move(sorted);
}

std::vector<std::string> ListNames(const std::string& folder) {
    return ListNames(folder, [](std::string_view) { return true; });
}

int OpenRegular(const std::string& path) {
    // O_NONBLOCK keeps the open from waiting on a FIFO without a writer, which KeepRegular then
    // refuses.
    return KeepRegular(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
}

int OpenRegularAt(int dirFd, const char* name) {
    return KeepRegular(::openat(dirFd, name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
}

long ReadPrefix(const std::string& path, void* buf, std::size_t n) {
    UniqueFd fd(OpenRegular(path));
    if (fd.Get() < 0)
        return -1;
    return ReadUpTo(fd.Get(), buf, n);
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes, ReadStatus* status,
                                         Links links) {
    ReadStatus dummy;
    ReadStatus& why = status ? *status : dummy;
    const int noFollow = links == Links::Refuse ? O_NOFOLLOW : 0;
    UniqueFd fd(KeepRegular(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | noFollow)));
    if (fd.Get() < 0) {
        // ELOOP is what O_NOFOLLOW gives for a link, and EINVAL comes from KeepRegular.
        why = errno == ENOENT                   ? ReadStatus::Missing
            : errno == EINVAL || errno == ELOOP ? ReadStatus::NotRegular
                                                : ReadStatus::Unreadable;
        return std::nullopt;
    }
    struct stat st;
    if (::fstat(fd.Get(), &st) != 0) {
        why = ReadStatus::Unreadable;
        return std::nullopt;
    }
    if (std::size_t(st.st_size) > maxBytes) {
        why = ReadStatus::TooLarge;
        return std::nullopt;
    }
    // One byte more than allowed tells a file that grew since fstat.
    std::string bytes(std::size_t(st.st_size) + 1, '\0');
    long got = ReadUpTo(fd.Get(), bytes.data(), bytes.size());
    if (got < 0) {
        why = ReadStatus::Unreadable;
        return std::nullopt;
    }
    // A file of 100 bytes gets a 101-byte buffer, and filling it means the file grew. The loop
    // stops once past maxBytes, so a file that keeps growing cannot use up memory before it is
    // refused.
    if (std::size_t(got) == bytes.size()) {
        char more[4096];
        while (std::size_t(got) <= maxBytes) {
            const long r = ReadUpTo(fd.Get(), more, sizeof more);
            if (r <= 0)
                break;
            bytes.append(more, std::size_t(r));
            got += r;
        }
        if (std::size_t(got) > maxBytes) {
            why = ReadStatus::TooLarge;
            return std::nullopt;
        }
    }
    bytes.resize(std::size_t(got));
    why = ReadStatus::Ok;
    return bytes;
}

Folder::Folder(const std::string& path)
    : m_fd(::open(path.empty() ? "." : path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}

Folder::~Folder() {
    if (m_fd >= 0)
        ::close(m_fd);
}

long Folder::ReadPrefix(const char* name, void* buf, std::size_t n) const {
    if (m_fd < 0)
        return -1;
    UniqueFd fd(OpenRegularAt(m_fd, name));
    if (fd.Get() < 0)
        return -1;
    return ReadUpTo(fd.Get(), buf, n);
}

// For an entry listed as regular the type is already known, which saves an fstat on each file of a
// scan. O_NOFOLLOW refuses a link put in the file's place since then.
long Folder::ReadListed(const ListedName& entry, void* buf, std::size_t n) const {
    if (!entry.regular)
        return ReadPrefix(entry.name.c_str(), buf, n);
    if (m_fd < 0)
        return -1;
    UniqueFd fd(::openat(m_fd, entry.name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    if (fd.Get() < 0)
        return -1;
    const long got = ReadUpTo(fd.Get(), buf, n);
    // A FIFO put in the file's place since the listing has no writer.
    return got < 0 && errno == EAGAIN ? 0 : got;
}

// a/b/C.DIX gives a/b/ and C.DIX gives an empty string; the slash stays, so folder plus name
// rebuilds the path.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Syncing a file does not cover its directory entry, so a rename needs this to survive a power
// loss.
bool SyncFolder(const std::string& folder) {
    UniqueFd fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.Get() >= 0 && ::fsync(fd.Get()) == 0;
}

TempFile::~TempFile() {
    if (!m_path.empty())
        ::unlink(m_path.c_str());
}

TempFile::TempFile(TempFile&& other) noexcept : m_path(std::move(other.m_path)), m_name(std::move(other.m_name)) {
    // Cleared so that the source's destructor does not unlink the file this object now owns.
    other.m_path.clear();
    other.m_name.clear();
}

TempFile& TempFile::operator=(TempFile&& other) noexcept {
    if (this != &other) {
        // The file held so far goes first; assigning an empty TempFile is therefore how Write
        // discards one.
        if (!m_path.empty())
            ::unlink(m_path.c_str());
        m_path = std::move(other.m_path);
        m_name = std::move(other.m_name);
        other.m_path.clear();
        other.m_name.clear();
    }
    return *this;
}

bool TempFile::Write(const std::string& path, const void* data, std::size_t n, mode_t mode, bool exact) {
    *this = TempFile();
    for (int attempt = 0; attempt < 16; ++attempt) {
        // Placed beside the target, because rename works only within one file system.
        const std::string candidate = path + "." + RandomToken() + std::string(kTempSuffix);
        const int raw = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (raw < 0) {
            if (errno == EEXIST)
                continue;
            return false;
        }
        UniqueFd fd(raw);
        // Recorded before writing, so a failure from here on removes the file.
        m_path = candidate;
        m_name = candidate.substr(FolderOf(candidate).size());
        // The umask may have narrowed the mode given to open, hence fchmod when it must be exact.
        // The fsync comes before RenameTo, or a crash could leave the target's name on incomplete
        // data.
        if ((exact && ::fchmod(fd.Get(), mode) != 0) || !WriteAll(fd.Get(), data, n) || ::fsync(fd.Get()) != 0 ||
            ::close(fd.Release()) != 0) {
            *this = TempFile();
            return false;
        }
        return true;
    }
    return false;
}

bool TempFile::RenameTo(const std::string& target) {
    if (m_path.empty() || ::rename(m_path.c_str(), target.c_str()) != 0)
        return false;
    // The temporary name is gone now; forgetting it keeps the destructor from unlinking whatever
    // might take that name later.
    m_path.clear();
    m_name.clear();
    return true;
}

bool IsTempName(std::string_view name, std::string* target) {
    // The tail is 1 + 8 + 4 = 13 characters: in the 18 of A.DIX.0123abcd.tmp the dot is at index 5
    // and the target is A.DIX. A name of 13 or fewer has no target part.
    const std::size_t tail = 1 + kTempTokenLen + kTempSuffix.size();
    if (name.size() <= tail || name.substr(name.size() - kTempSuffix.size()) != kTempSuffix)
        return false;
    const std::size_t dot = name.size() - tail;
    if (name[dot] != '.')
        return false;
    for (std::size_t i = dot + 1; i < dot + 1 + kTempTokenLen; ++i)
        if (!IsLowerHex(name[i]))
            return false;
    if (target)
        *target = std::string(name.substr(0, dot));
    return true;
}

namespace {

// Refuses to replace anything but a regular file or a link (a folder in
// the way would fail the rename only after the data were written).
bool Replaceable(const std::string& path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0)
        return errno == ENOENT;
    return S_ISREG(st.st_mode) || S_ISLNK(st.st_mode);
}

bool Replace(const std::string& path, const void* data, std::size_t n, mode_t mode, bool exact) {
    if (!Replaceable(path))
        return false;
    TempFile tmp;
    if (!tmp.Write(path, data, n, mode, exact) || !tmp.RenameTo(path))
        return false;
    // The target is already replaced, so a failed folder sync does not turn the result into false.
    SyncFolder(FolderOf(path));
    return true;
}

} // namespace

bool ReplaceFile(const std::string& path, const void* data, std::size_t n, mode_t mode) {
    return Replace(path, data, n, mode, false);
}

bool ReplaceFileKeepingMode(const std::string& path, const void* data, std::size_t n, mode_t freshMode) {
    struct stat st;
    // Only a regular file passes its permission bits on; a link is itself replaced and the new
    // file gets freshMode.
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        return Replace(path, data, n, st.st_mode & 07777, true);
    return Replace(path, data, n, freshMode, true);
}

// Call this only while no writer is replacing path: a live temporary looks the same as a stale
// one, and without it that writer's rename fails.
void RemoveStaleTemps(const std::string& path) {
    const std::string folder = FolderOf(path);
    const std::string name = path.substr(folder.size());
    for (const std::string& n : ListNames(folder, [&](std::string_view n) { return IsTempName(n); })) {
        std::string target;
        if (IsTempName(n, &target) && target == name)
            ::unlink((folder + n).c_str());
    }
}

std::optional<FileIdentity> IdentityOf(const std::string& path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0)
        return std::nullopt;
    // Device and inode together name a file, so a replacement by rename shows as a different
    // identity.
    return FileIdentity{st.st_dev, st.st_ino};
}

bool Exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

bool IsDirectory(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool RemoveFile(const std::string& path) { return ::unlink(path.c_str()) == 0; }

// Deletes the folder's files and then the folder itself; rmdir leaves it in place if sub-folders
// remain.
void RemoveFolderFiles(const std::string& folder) {
    std::string path = folder;
    // With a trailing slash lstat would follow a link to its folder. A lone slash is kept.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0)
        return;
    if (!S_ISDIR(st.st_mode)) {
        ::unlink(path.c_str()); // a link (or file) in the folder's place goes as itself
        return;
    }
    const int dfd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dfd < 0)
        return;
    // From here the stream owns dfd, and closedir closes both.
    DIR* d = ::fdopendir(dfd);
    if (!d) {
        ::close(dfd);
        return;
    }
    // Names are collected first, so the deletions do not change the directory while readdir walks
    // it.
    std::vector<std::string> names;
    while (dirent* e = ::readdir(d)) {
        const std::string_view n = e->d_name;
        if (n != "." && n != "..")
            names.emplace_back(n);
    }
    // unlinkat never follows a link and refuses sub-folders.
    for (const auto& n : names)
        ::unlinkat(dfd, n.c_str(), 0);
    ::closedir(d);
    ::rmdir(path.c_str());
}

std::optional<std::string> FindName(const std::string& folder, const std::string& name) {
    // Each call may list the whole folder; for several names, one shared NameLookup lists it once.
    return NameLookup(folder).Find(name);
}

std::optional<std::string> ProbeName(const std::string& folder, const std::string& name) {
    if (Exists(folder + name))
        return name;
    const std::size_t dot = name.rfind('.');
    const std::string upper = UpperName(name);
    const std::string lower = LowerName(name);
    // For Ab.Dix the candidates are AB.DIX, ab.dix, AB.dix and ab.DIX; other mixed spellings are
    // left to NameLookup's listing.
    std::vector<std::string> spellings = {upper, lower};
    if (dot != std::string::npos && dot > 0) {
        spellings.push_back(upper.substr(0, dot) + lower.substr(dot));
        spellings.push_back(lower.substr(0, dot) + upper.substr(dot));
    }
    for (const std::string& s : spellings)
        if (s != name && Exists(folder + s))
            return s;
    return std::nullopt;
}

std::optional<std::string> NameLookup::Find(const std::string& name) {
    if (auto probed = ProbeName(m_folder, name))
        return probed;
    if (!m_listed) {
        // Set before listing, so an empty or unreadable folder is not listed again. The list is a
        // snapshot: files added later are found only through the probe.
        m_listed = true;
        std::vector<std::pair<std::string, std::string>> pairs;
        for (std::string& n : ListNames(m_folder))
            pairs.emplace_back(LowerName(n), std::move(n));
        // Names equal but for case are ordered by their real spelling, so lower_bound below picks
        // the same one whatever order the folder was read in.
        std::sort(pairs.begin(), pairs.end());
        for (auto& p : pairs) {
            m_lowerNames.push_back(std::move(p.first));
            m_names.push_back(std::move(p.second));
        }
    }
    const std::string key = LowerName(name);
    const auto it = std::lower_bound(m_lowerNames.begin(), m_lowerNames.end(), key);
    if (it == m_lowerNames.end() || *it != key)
        return std::nullopt;
    return m_names[std::size_t(it - m_lowerNames.begin())];
}

} // namespace dm::fileio
