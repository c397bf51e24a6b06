// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small POSIX file helpers for the stores: directory listing, bounded
// reads of regular files only, whole-file replacement through exclusively
// created temporary files, case-insensitive name lookup.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace dm::fileio {

bool IEquals(std::string_view a, std::string_view b);
bool IStartsWith(std::string_view text, std::string_view prefix);
bool IEndsWith(std::string_view text, std::string_view suffix);

// Names of the non-folder entries of `folder` (no "." and ".."), unsorted,
// optionally only those `keep` accepts. An unreadable folder yields an
// empty list.
std::vector<std::string> ListNames(const std::string& folder);
template <typename Keep>
std::vector<std::string> ListNames(const std::string& folder, Keep keep);

// A name of a folder listing, and whether the listing reported a regular
// file (not a link, not a FIFO), which lets a scan skip a status call.
struct ListedName {
    std::string name;
    bool regular = false;
    uint64_t ino = 0; // as the listing reports it: statting in this order reads inode tables in sequence
    bool operator<(const ListedName& o) const { return name < o.name; }
};
template <typename Keep>
std::vector<ListedName> ListTypedNames(const std::string& folder, Keep keep);
// Sorts listed names byte by byte.
void SortByName(std::vector<ListedName>& entries);

// Opens a file for reading only when it is a regular file. The open does
// not block (a FIFO named like a record never stalls the caller). -1 on
// failure, with errno EINVAL for anything that is not a regular file.
int OpenRegular(const std::string& path);
int OpenRegularAt(int dirFd, const char* name);

// An open folder, for reading many files in it without building paths.
class Folder {
public:
    explicit Folder(const std::string& path);
    ~Folder();
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    bool Ok() const { return m_fd >= 0; }
    // As ReadPrefix, for a name inside the folder.
    long ReadPrefix(const char* name, void* buf, std::size_t n) const;
    // The same for a listed name. One the listing called a regular file is
    // opened without following a link and without a status call; should it
    // have become a FIFO since, the read yields nothing instead of waiting.
    long ReadListed(const ListedName& entry, void* buf, std::size_t n) const;

private:
    int m_fd;
};

// Reads at most `n` bytes of the regular file from offset 0. Returns the
// count read, or -1 when the file cannot be opened or is no regular file.
long ReadPrefix(const std::string& path, void* buf, std::size_t n);

// Reads up to n bytes from an open descriptor, through EINTR; -1 when the
// first read fails (a folder opened by mistake does).
long ReadUpTo(int fd, void* buf, std::size_t n);

enum class ReadStatus { Ok, Missing, NotRegular, TooLarge, Unreadable };

// The whole regular file when it holds at most `maxBytes`; otherwise
// nullopt with the reason in `status` (the file is left untouched). With
// Links::Refuse a link at `path` is NotRegular, never followed.
enum class Links { Follow, Refuse };
std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes, ReadStatus* status = nullptr,
                                         Links links = Links::Follow);

// A temporary file beside `path`, created exclusively (never through a
// link, never over an existing file) under a unique name
// path + "." + 8 hex digits + ".tmp", written in full and flushed to disk.
// The destructor removes it unless it was renamed into place.
class TempFile {
public:
    TempFile() = default;
    ~TempFile();
    TempFile(TempFile&& other) noexcept;
    TempFile& operator=(TempFile&& other) noexcept;
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    // Creates, writes and flushes; false (nothing left behind) on failure.
    // The file gets `mode` less the umask, or exactly `mode` with `exact`.
    bool Write(const std::string& path, const void* data, std::size_t n, mode_t mode = 0644, bool exact = false);
    // The temporary file's name within its folder, and its full path.
    const std::string& Name() const { return m_name; }
    const std::string& Path() const { return m_path; }
    // Renames it over `target` (in the same folder).
    bool RenameTo(const std::string& target);
    // Leaves the file in place for a later recovery to rename.
    void Keep() {
        m_path.clear();
        m_name.clear();
    }

private:
    std::string m_path;
    std::string m_name;
};

// True when `name` has the form our temporary files get: a name, a dot,
// eight lower-case hexadecimal digits and ".tmp". `target` receives the
// name it stands in for.
bool IsTempName(std::string_view name, std::string* target = nullptr);

// Replaces the file at `path` with `data`: written to an exclusive
// temporary file in the same folder, flushed, renamed over `path`, and the
// folder flushed. A link at `path` is replaced, never followed. A new file
// gets `mode` less the umask.
bool ReplaceFile(const std::string& path, const void* data, std::size_t n, mode_t mode = 0644);

// The same, keeping the permission bits of the file it replaces; a new file
// gets exactly `freshMode`.
bool ReplaceFileKeepingMode(const std::string& path, const void* data, std::size_t n, mode_t freshMode);

// Removes temporary files that a killed writer left beside `path`.
void RemoveStaleTemps(const std::string& path);

// Flushes a folder's entries (after renames) to disk.
bool SyncFolder(const std::string& folder);
// The folder part of a path, with its trailing "/" ("" for a bare name).
std::string FolderOf(const std::string& path);

// Which file a name stands for now: a rename over it gives another.
struct FileIdentity {
    dev_t dev = 0;
    ino_t ino = 0;
    bool operator==(const FileIdentity&) const = default;
};
std::optional<FileIdentity> IdentityOf(const std::string& path); // without following a final link

bool Exists(const std::string& path); // without following a final link
bool IsDirectory(const std::string& path); // a real folder, not a link to one
bool RemoveFile(const std::string& path); // removes a link itself, never its target

// Removes the folder's files and then the folder, without following links:
// a link in its place is removed as a link, files of other folders are
// never touched, and sub-folders stay (and with them the folder).
void RemoveFolderFiles(const std::string& folder);

// The name in `folder` equal to `name` without regard to letter case: the
// exact name when it exists, otherwise a case-insensitive match. Lists the
// folder when no usual spelling exists; see NameLookup for many names.
std::optional<std::string> FindName(const std::string& folder, const std::string& name);

// The name as it exists in `folder` in one of its usual spellings: as
// given, all upper case, all lower case, or the base and the extension in
// different cases. Never lists the folder: a few status calls however
// large the folder is.
std::optional<std::string> ProbeName(const std::string& folder, const std::string& name);

// Case-insensitive lookups of many names in one folder for one operation:
// each name is probed first (ProbeName); the folder is listed at most once,
// the first time a name is in none of its usual spellings.
class NameLookup {
public:
    explicit NameLookup(std::string folder) : m_folder(std::move(folder)) {}
    std::optional<std::string> Find(const std::string& name);

private:
    std::string m_folder;
    bool m_listed = false;
    std::vector<std::string> m_lowerNames; // sorted lower-case names
    std::vector<std::string> m_names; // the same order, as on disk
};

namespace detail {
// Calls `fn(name, regular)` for each non-folder entry of `folder`.
void ForEachName(const std::string& folder, void (*fn)(const char*, bool, uint64_t, void*), void* ctx);
} // namespace detail

template <typename Keep>
std::vector<std::string> ListNames(const std::string& folder, Keep keep) {
    struct Ctx {
        Keep* keep;
        std::vector<std::string> names;
    } ctx{&keep, {}};
    detail::ForEachName(
        folder,
        [](const char* n, bool, uint64_t, void* c) {
            auto* x = static_cast<Ctx*>(c);
            if ((*x->keep)(std::string_view(n)))
                x->names.emplace_back(n);
        },
        &ctx);
    return std::move(ctx.names);
}

template <typename Keep>
std::vector<ListedName> ListTypedNames(const std::string& folder, Keep keep) {
    struct Ctx {
        Keep* keep;
        std::vector<ListedName> names;
    } ctx{&keep, {}};
    detail::ForEachName(
        folder,
        [](const char* n, bool regular, uint64_t ino, void* c) {
            auto* x = static_cast<Ctx*>(c);
            if ((*x->keep)(std::string_view(n)))
                x->names.push_back({n, regular, ino});
        },
        &ctx);
    return std::move(ctx.names);
}

} // namespace dm::fileio
