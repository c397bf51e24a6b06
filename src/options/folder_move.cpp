// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/folder_move.h"

#include "core/text_rules.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <system_error>

namespace dm {
namespace {

namespace fs = std::filesystem;

bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found && !ec;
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
    // The MusicBrainz origin (.MBZ) goes with the album's records: it names
    // what they came from.
    for (const char* ext : {".DIX", ".DCD", ".DPT", ".MBZ"}) {
        MoveMatching(
            from, to,
            [ext](const fs::directory_entry& e) {
                std::error_code ec;
                return e.is_regular_file(ec) && EndsWithAnyCase(e.path().filename().string(), ext);
            },
            r);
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
