// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/folder_move.h"

#include "core/text_rules.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>

namespace dm {
namespace {

namespace fs = std::filesystem;

bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found && !ec;
}

// A copy carries the modification times of what it copied (a rename keeps
// them anyway): the folders inside first, then the entry itself.
void KeepTimes(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    if (fs::is_directory(fs::symlink_status(from, ec))) {
        std::vector<fs::path> inner;
        for (fs::recursive_directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec))
            if (!it->is_symlink(ec))
                inner.push_back(fs::relative(it->path(), from, ec));
        for (auto i = inner.rbegin(); i != inner.rend(); ++i) {
            std::error_code timeEc;
            fs::last_write_time(to / *i, fs::last_write_time(from / *i, timeEc), timeEc);
        }
    }
    if (fs::is_symlink(fs::symlink_status(from, ec)))
        return;
    fs::last_write_time(to, fs::last_write_time(from, ec), ec);
}

// Across file systems: a copy under a temporary name first, so a copy cut
// short never looks like a moved album.
bool CopyThenRemove(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::path tmp = to;
    tmp += ".dm-moving";
    if (Exists(tmp))
        return false;
    fs::copy(from, tmp, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
    if (!ec)
        KeepTimes(from, tmp);
    if (!ec && ::renameat2(AT_FDCWD, tmp.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0)
        ec.assign(errno, std::generic_category());
    if (ec) {
        std::error_code ignore;
        fs::remove_all(tmp, ignore);
        return false;
    }
    // Both copies are whole now; an original that will not go is only
    // left over, never lost.
    fs::remove_all(from, ec);
    return true;
}

// Does `inner` lie inside `outer` (or is it `outer`)?
bool Inside(const fs::path& inner, const fs::path& outer) {
    std::error_code ec;
    const fs::path a = fs::weakly_canonical(inner, ec);
    const fs::path b = fs::weakly_canonical(outer, ec);
    if (ec)
        return false;
    auto ai = a.begin();
    for (auto bi = b.begin(); bi != b.end(); ++bi, ++ai) {
        if (bi->empty())
            continue;
        if (ai == a.end() || *ai != *bi)
            return false;
    }
    return true;
}

bool EndsWithAnyCase(std::string_view name, std::string_view ext) {
    return name.size() > ext.size() && AsciiLower(name.substr(name.size() - ext.size())) == AsciiLower(ext);
}

bool PrepareFolder(const std::string& to, FolderMoveReport& r) {
    std::error_code ec;
    fs::create_directories(to, ec);
    r.folderReady = fs::is_directory(to, ec);
    return r.folderReady;
}

template <class Match>
void MoveMatching(const std::string& from, const std::string& to, Match match, FolderMoveReport& r) {
    std::error_code ec;
    std::vector<fs::path> names;
    for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec))
        if (match(*it))
            names.push_back(it->path().filename());
    for (const fs::path& name : names) {
        const fs::path source = fs::path(from) / name;
        // The new folder itself may lie in the old one under a matching name.
        if (Inside(to, source) || !MoveEntry(source.string(), (fs::path(to) / name).string()))
            ++r.left;
        else
            ++r.moved;
    }
}

// The extensions of an album's files in the collection folder; the
// MusicBrainz origin (.MBZ) names what its records came from.
constexpr std::string_view kCollectionExts[] = {".DIX", ".DCD", ".DPT", ".DPG", ".JPG", ".DXC", ".MBZ"};

std::set<std::string> LowerNames(const std::string& folder) {
    std::set<std::string> out;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        out.insert(AsciiLower(it->path().filename().string()));
    return out;
}

// All of an album's files or none: a name already taken in the new folder
// keeps every file where it is, and a move that fails half way brings back
// what had gone (so a header is never paired with another album's tracks).
bool MoveAlbum(const std::string& from, const std::string& to, const std::vector<fs::path>& names,
               const std::set<std::string>& taken) {
    for (const fs::path& name : names)
        if (taken.count(AsciiLower(name.string())) || Inside(to, fs::path(from) / name))
            return false;
    std::vector<fs::path> done;
    for (const fs::path& name : names) {
        if (MoveEntry((fs::path(from) / name).string(), (fs::path(to) / name).string())) {
            done.push_back(name);
            continue;
        }
        for (const fs::path& back : done)
            MoveEntry((fs::path(to) / back).string(), (fs::path(from) / back).string());
        return false;
    }
    return true;
}

} // namespace

bool MoveEntry(const std::string& from, const std::string& to) {
    if (Exists(to))
        return false;
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    const int err = errno;
    if (err == EXDEV)
        return CopyThenRemove(from, to);
    if (err == EINVAL || err == ENOSYS || err == ENOTSUP) {
        // A file system without the no-replace form; Exists() above
        // already kept the destination.
        std::error_code ec;
        fs::rename(from, to, ec);
        return !ec;
    }
    return false;
}

FolderMoveReport MoveCollectionFiles(const std::string& from, const std::string& to) {
    FolderMoveReport r;
    if (!PrepareFolder(to, r))
        return r;
    // The files of each album, by base name (ASCII case ignored, as the
    // store finds them).
    std::map<std::string, std::vector<fs::path>> albums;
    std::error_code ec;
    for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fileEc;
        const std::string name = it->path().filename().string();
        if (!it->is_regular_file(fileEc))
            continue;
        for (std::string_view ext : kCollectionExts)
            if (EndsWithAnyCase(name, ext)) {
                albums[AsciiLower(name.substr(0, name.size() - ext.size()))].push_back(it->path().filename());
                break;
            }
    }
    const std::set<std::string> taken = LowerNames(to);
    for (auto& [base, names] : albums) {
        const int count = int(names.size());
        if (MoveAlbum(from, to, names, taken))
            r.moved += count;
        else
            r.left += count;
    }
    return r;
}

FolderMoveReport MoveThumbnailEntries(const std::string& from, const std::string& to) {
    FolderMoveReport r;
    if (!PrepareFolder(to, r))
        return r;
    MoveMatching(
        from, to, [](const fs::directory_entry& e) { return e.path().filename().string().size() == 8; }, r);
    return r;
}

} // namespace dm
