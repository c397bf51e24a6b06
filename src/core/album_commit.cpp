// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/album_commit.h"

#include "core/collection_store.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

namespace dm {

namespace fio = fileio;

namespace {

constexpr std::string_view kMarkerHead = "DiscMind commit 1\n";
constexpr std::size_t kMarkerLimit = 4096;

// The per-album files a marker may name, and whose temporaries are ours.
constexpr std::string_view kAlbumExts[] = {".DIX", ".DCD", ".DPT", ".DPG", ".DXC"};

// The base name of `name` when it is an album file ("H.EXT") of ours.
bool SplitAlbumFile(std::string_view name, std::string_view* base) {
    for (std::string_view ext : kAlbumExts) {
        if (fio::IEndsWith(name, ext)) {
            const std::string_view b = name.substr(0, name.size() - ext.size());
            if (!IsSafeBaseName(b))
                return false;
            if (base)
                *base = b;
            return true;
        }
    }
    return false;
}

bool IsMarkerName(std::string_view name, std::string_view* base = nullptr) {
    if (name.size() <= kCommitExt.size() || name.substr(name.size() - kCommitExt.size()) != kCommitExt)
        return false;
    const std::string_view b = name.substr(0, name.size() - kCommitExt.size());
    if (!IsSafeBaseName(b))
        return false;
    if (base)
        *base = b;
    return true;
}

struct Rename {
    std::string temp;
    std::string target;
};

// The renames a marker lists; a pair that does not belong to `base` (a
// damaged or foreign marker) ends the list.
std::vector<Rename> ParseMarker(std::string_view text, std::string_view base) {
    std::vector<Rename> out;
    if (text.substr(0, kMarkerHead.size()) != kMarkerHead)
        return out;
    text.remove_prefix(kMarkerHead.size());
    while (!text.empty()) {
        const std::size_t nl = text.find('\n');
        if (nl == std::string_view::npos)
            break;
        const std::string_view line = text.substr(0, nl);
        text.remove_prefix(nl + 1);
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos)
            break;
        const std::string_view temp = line.substr(0, tab);
        const std::string_view target = line.substr(tab + 1);
        std::string stands;
        std::string_view targetBase;
        if (!fio::IsTempName(temp, &stands) || stands != target || !SplitAlbumFile(target, &targetBase) ||
            targetBase != base)
            break;
        out.push_back({std::string(temp), std::string(target)});
    }
    return out;
}

bool IsRegularFile(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A target the rename can replace: none yet, a regular file or a link.
bool Replaceable(const std::string& path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0)
        return errno == ENOENT;
    return S_ISREG(st.st_mode) || S_ISLNK(st.st_mode);
}

} // namespace

bool IsWriteLeftover(std::string_view name) {
    if (IsMarkerName(name))
        return true;
    std::string target;
    if (!fio::IsTempName(name, &target))
        return false;
    std::string_view base;
    return SplitAlbumFile(target, nullptr) || IsMarkerName(target, &base);
}

void RecoverAlbum(const std::string& folder, const std::string& base) {
    const std::string marker = folder + base + std::string(kCommitExt);
    fio::ReadStatus status;
    const auto text = fio::ReadWholeFile(marker, kMarkerLimit, &status);
    if (!text) {
        if (status != fio::ReadStatus::Missing)
            fio::RemoveFile(marker); // not a marker we could have written
        return;
    }
    for (const Rename& r : ParseMarker(*text, base)) {
        if (IsRegularFile(folder + r.temp))
            std::rename((folder + r.temp).c_str(), (folder + r.target).c_str());
    }
    fio::SyncFolder(folder);
    fio::RemoveFile(marker);
}

void RecoverFolder(const std::string& folder, const std::vector<std::string>& leftovers) {
    for (const std::string& name : leftovers) {
        std::string_view base;
        if (IsMarkerName(name, &base))
            RecoverAlbum(folder, std::string(base));
    }
    for (const std::string& name : leftovers) {
        if (!IsMarkerName(name) && IsRegularFile(folder + name))
            fio::RemoveFile(folder + name);
    }
}

bool CommitAlbumFiles(const std::string& folder, const std::string& base, std::vector<StagedFile>& files) {
    for (const StagedFile& f : files)
        if (!Replaceable(folder + f.target))
            return false;
    if (files.size() == 1) {
        if (!files[0].temp.RenameTo(folder + files[0].target))
            return false;
        fio::SyncFolder(folder);
        return true;
    }
    std::string text(kMarkerHead);
    for (const StagedFile& f : files)
        text += f.temp.Name() + "\t" + f.target + "\n";
    const std::string marker = folder + base + std::string(kCommitExt);
    fio::TempFile staged;
    if (!staged.Write(marker, text.data(), text.size()) || !staged.RenameTo(marker))
        return false;
    // From here on the new version is the album: the marker must be on
    // disk before any rename is.
    fio::SyncFolder(folder);
    std::size_t renamed = 0;
    for (StagedFile& f : files) {
        if (!f.temp.RenameTo(folder + f.target))
            break;
        ++renamed;
    }
    if (renamed == 0) {
        fio::RemoveFile(marker); // nothing changed: the old album stays
        fio::SyncFolder(folder);
        return false;
    }
    fio::SyncFolder(folder);
    if (renamed < files.size()) {
        // Half renamed: the marker and the rest stay for the next store
        // operation to complete.
        for (StagedFile& f : files)
            f.temp.Keep();
        return false;
    }
    fio::RemoveFile(marker);
    return true;
}

} // namespace dm
