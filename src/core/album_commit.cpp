// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/album_commit.h"

#include "core/collection_store.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <unistd.h>
#include <sys/stat.h>

namespace dm {

namespace fio = fileio;

namespace {

constexpr std::string_view kMarkerHead = "DiscMind commit 1\n";
constexpr std::string_view kDeleteHead = "DiscMind delete 1\n";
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

// The album's files, its thumbnail folder, and the old identifier's .DXC
// once no album of that identifier is left. Each only if it exists, so
// doing it again after a kill is harmless.
void RemoveAlbumFiles(const std::string& folder, const std::string& recordFolder, const std::string& base) {
    // The MusicBrainz origin goes too: a later album under the same name
    // must not inherit it. The picture stays, as the user associated it.
    for (std::string_view ext : {".DIX", ".DCD", ".DPT", ".DPG", ".MBZ"}) {
        if (auto n = fio::FindName(folder, base + std::string(ext)))
            fio::RemoveFile(folder + *n);
    }
    // A link in the thumbnail folder's place goes as a link: the files of
    // the folder it points to stay.
    if (!recordFolder.empty())
        fio::RemoveFolderFiles(recordFolder + base);
    const std::string id = base.substr(0, base.find('_'));
    const auto others = fio::ListNames(folder, [&](std::string_view n) {
        if (!fio::IEndsWith(n, ".DIX"))
            return false;
        const std::string_view stem = n.substr(0, n.size() - 4);
        return fio::IEquals(stem, id) ||
            (fio::IStartsWith(stem, id) && stem.size() > id.size() && stem[id.size()] == '_');
    });
    if (others.empty())
        if (auto n = fio::FindName(folder, id + ".DXC"))
            fio::RemoveFile(folder + *n);
}

// The thumbnail folder a delete marker names: an absolute folder path, or
// none. Anything else is not a marker we wrote.
std::optional<std::string> ParseDeleteMarker(std::string_view text) {
    text.remove_prefix(kDeleteHead.size());
    const std::size_t nl = text.find('\n');
    if (nl == std::string_view::npos || nl + 1 != text.size())
        return std::nullopt;
    const std::string_view folder = text.substr(0, nl);
    if (folder.find('\0') != std::string_view::npos)
        return std::nullopt;
    if (!folder.empty() && (folder.front() != '/' || folder.back() != '/'))
        return std::nullopt;
    return std::string(folder);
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
    if (text->compare(0, kDeleteHead.size(), kDeleteHead) == 0) {
        if (const auto record = ParseDeleteMarker(*text))
            RemoveAlbumFiles(folder, *record, base);
        fio::SyncFolder(folder);
        fio::RemoveFile(marker);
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

namespace dm {

bool DeleteAlbumFiles(const std::string& folder, const std::string& recordFolder, const std::string& base) {
    std::string record = recordFolder;
    if (!record.empty() && record.back() != '/')
        record += '/';
    if (!record.empty() && record.front() != '/') {
        // The marker names an absolute folder: the recovery may run with
        // another working folder.
        char* cwd = ::getcwd(nullptr, 0);
        if (!cwd)
            return false;
        record = std::string(cwd) + "/" + record;
        std::free(cwd);
    }
    const std::string text = std::string(kDeleteHead) + record + "\n";
    const std::string marker = folder + base + std::string(kCommitExt);
    fio::TempFile staged;
    if (record.find('\n') != std::string::npos || !staged.Write(marker, text.data(), text.size()) ||
        !staged.RenameTo(marker))
        return false;
    fio::SyncFolder(folder);
    RemoveAlbumFiles(folder, record, base);
    fio::SyncFolder(folder);
    fio::RemoveFile(marker);
    fio::SyncFolder(folder);
    return true;
}

} // namespace dm
