// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/collection_store.h"

#include "core/album_commit.h"
#include "core/album_index.h"
#include "core/categories.h"
#include "core/collection_lock.h"
#include "core/file_io.h"
#include "core/text_rules.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <cstdlib>
#include <new>
#include <unordered_set>
#include <unistd.h>

namespace dm {

namespace fio = fileio;

namespace {

constexpr std::string_view kDix = ".DIX";
constexpr std::string_view kDcd = ".DCD";

// The actual name on disk of base + ext (letter case may differ on files
// from a case-insensitive file system); the upper-case name when absent.
std::string ResolveName(fio::NameLookup& names, const std::string& base, std::string_view ext) {
    const std::string wanted = base + std::string(ext);
    if (auto found = names.Find(wanted))
        return *found;
    return wanted;
}

// Reads a header file; false when it cannot be opened or yields nothing.
bool ReadHeaderFile(const std::string& path, AlbumRecord& out) {
    out = EmptyAlbum();
    return fio::ReadPrefix(path, out.Bytes(), AlbumRecord::kSize) > 0;
}

void SetFileName(AlbumRecord& a, std::string_view fileName) { a.FileName.Set(BaseNameOf(fileName)); }

} // namespace

// Names are joined to folder paths, so separators and dots are refused. A dot would also blur
// where the extension begins. The limit is 12 bytes, the same length at which BaseNameOf cuts.
bool IsSafeBaseName(std::string_view name) {
    if (name.empty() || name.size() > 12)
        return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '.' || c == '\0')
            return false;
    return true;
}

// Drops the last four characters without looking at them: "ABC_2.DIX" gives "ABC_2". A name of
// four characters or fewer gives an empty base, which IsSafeBaseName refuses.
std::string BaseNameOf(std::string_view fileName) {
    std::string_view base = fileName.size() >= 4 ? fileName.substr(0, fileName.size() - 4) : std::string_view{};
    return std::string(base.substr(0, 12));
}

// The folder's *.DIX entries, sorted. The same pass notices what an
// interrupted write left behind. Those are set right only under the
// collection lock, so never a live writer's, and the folder is listed
// again; a read-only folder is listed as it is.
std::vector<fio::ListedName> ListAlbumEntries(const std::string& folder, std::string_view prefix, FolderUse use) {
    std::vector<std::string> leftovers;
    auto list = [&] {
        leftovers.clear();
        return fio::ListTypedNames(folder, [&](std::string_view n) {
            if (fio::IEndsWith(n, kDix))
                return fio::IStartsWith(n, prefix);
            if (IsWriteLeftover(n))
                leftovers.emplace_back(n);
            return false;
        });
    };
    std::vector<fio::ListedName> entries = list();
    if (!leftovers.empty() && use == FolderUse::Collection) {
        const CollectionLock lock(folder);
        if (lock.Held()) {
            // What is still there now that no writer runs is a dead one's.
            entries = list();
            if (!leftovers.empty()) {
                RecoverFolder(folder, leftovers);
                entries = list();
            }
        }
    }
    fio::SortByName(entries);
    return entries;
}

std::vector<std::string> ListAlbumFiles(const std::string& folder, std::string_view prefix, FolderUse use) {
    std::vector<std::string> names;
    for (fio::ListedName& e : ListAlbumEntries(folder, prefix, use))
        names.push_back(std::move(e.name));
    return names;
}

namespace {

// Completes an interrupted replacement of this one album before it is
// read or written. A marker is a live writer's until the lock is had.
void RecoverIfMarked(const std::string& folder, const std::string& base, FolderUse use) {
    const std::string marker = folder + base + std::string(kCommitExt);
    if (use != FolderUse::Collection || !fio::Exists(marker))
        return;
    const CollectionLock lock(folder);
    if (lock.Held() && fio::Exists(marker))
        RecoverAlbum(folder, base);
}

} // namespace

namespace {

int ReadTracksWith(const std::string& folder, const AlbumRecord& album, TrackList& out, fio::NameLookup& names,
                   FolderUse use) {
    out.clear();
    const int n = album.TrackCount;
    if (n <= 0)
        return 0;
    const std::string base = album.FileName.Str();
    if (!IsSafeBaseName(base))
        return -1;
    RecoverIfMarked(folder, base, use);
    try {
        out.assign(std::size_t(n), EmptyTrack());
    } catch (const std::bad_alloc&) {
        out.clear();
        return -2;
    }
    const std::size_t want = std::size_t(n) * TrackRecord::kSize;
    const long got = fio::ReadPrefix(folder + ResolveName(names, base, kDcd), out.data(), want);
    if (got < 0 || std::size_t(got) < want) {
        // A missing file, or one shorter than the album says, is unreadable.
        out.clear();
        return -1;
    }
    return n;
}

// The name of base + ".DIX" as it exists, found without listing the folder.
std::optional<std::string> ProbeHeader(const std::string& folder, const std::string& base) {
    return fio::ProbeName(folder, base + std::string(kDix));
}

} // namespace

bool HasAlbumNamed(const std::string& folder, const std::string& h) {
    for (int n = 1; n <= kMaxSameIdAlbums; ++n)
        if (ProbeHeader(folder, n == 1 ? h : h + "_" + std::to_string(n)))
            return true;
    return false;
}

int ReadTracks(const std::string& folder, const AlbumRecord& album, TrackList& out, FolderUse use) {
    fio::NameLookup names(folder);
    return ReadTracksWith(folder, album, out, names, use);
}

bool ReadAlbumHeader(const std::string& folder, AlbumRecord& album, FolderUse use) {
    const std::string base = album.FileName.Str();
    if (!IsSafeBaseName(base))
        return false;
    RecoverIfMarked(folder, base, use);
    AlbumRecord scratch;
    fio::NameLookup names(folder);
    if (!ReadHeaderFile(folder + ResolveName(names, base, kDix), scratch))
        return false;
    const auto keep = album.FileName;
    album = scratch;
    album.FileName = keep;
    return true;
}

namespace {

enum class Candidate { Rejected, Matched, Changed };

// Reads one candidate: its header, then its tracks. A writer replaces the
// header first (a new file, so a new inode), so a header whose file is no
// longer the one read means the tracks may be of another version.
Candidate ReadCandidate(const std::string& folder, const std::string& name, const AlbumRecord& disc,
                        const TocLengths& lengths, FolderUse use, fio::NameLookup& names, AlbumRecord& c) {
    const std::string path = folder + name;
    const auto before = fio::IdentityOf(path);
    auto verdict = [&](Candidate v) { return fio::IdentityOf(path) == before ? v : Candidate::Changed; };
    if (!ReadHeaderFile(path, c))
        return verdict(Candidate::Rejected);
    if (c.TrackCount != disc.TrackCount)
        return verdict(Candidate::Rejected);
    if (std::llabs(int64_t(c.TotalLength) - int64_t(disc.TotalLength)) >= 5000)
        return verdict(Candidate::Rejected);
    SetFileName(c, name);
    TrackList tracks;
    if (ReadTracksWith(folder, c, tracks, names, use) < 1)
        return verdict(Candidate::Rejected);
    const int compare = std::min<int>(c.TrackCount, 10);
    for (int i = 0; i < compare; ++i)
        if (std::llabs(int64_t(tracks[std::size_t(i)].Length) - int64_t(lengths[std::size_t(i)])) > 3000)
            return verdict(Candidate::Rejected);
    return verdict(Candidate::Matched);
}

} // namespace

bool FindAlbum(const std::string& folder, AlbumRecord& album, const TocLengths& lengths, FolderUse use) {
    // Candidates are probed by name, H, H_2 .. H_99: a few status calls
    // however large the folder is.
    const std::string h = DiscIdText(album.DiscID);
    fio::NameLookup names(folder);
    for (int n = 1; n <= kMaxSameIdAlbums; ++n) {
        const std::string base = n == 1 ? h : h + "_" + std::to_string(n);
        const auto name = ProbeHeader(folder, base);
        if (!name)
            continue;
        RecoverIfMarked(folder, base, use);
        AlbumRecord c;
        Candidate got = Candidate::Changed;
        for (int attempt = 0; attempt < 3 && got == Candidate::Changed; ++attempt)
            got = ReadCandidate(folder, *name, album, lengths, use, names, c);
        if (got == Candidate::Changed && use == FolderUse::Collection) {
            // Writers keep replacing it: read once more while they wait.
            const CollectionLock lock(folder, CollectionLock::Mode::Shared);
            got = ReadCandidate(folder, *name, album, lengths, use, names, c);
        }
        if (got != Candidate::Matched)
            continue;
        album.TrackCount = c.TrackCount;
        album.Title = c.Title;
        album.TitleReading = c.TitleReading;
        album.Artist = c.Artist;
        album.ArtistReading = c.ArtistReading;
        album.Category = c.Category;
        album.ReleaseYear = c.ReleaseYear;
        album.Location = c.Location;
        album.Label = c.Label;
        album.Remarks = c.Remarks;
        album.Url = c.Url;
        album.Foreign = c.Foreign;
        album.Sending = c.Sending;
        album.DcdbEntry = c.DcdbEntry;
        album.FileName = c.FileName;
        return true;
    }
    return false;
}

bool WriteAlbum(const std::string& folder, AlbumRecord& album, const TrackList& tracks, bool newName,
                bool writeTracks) {
    // Held from the name choice to the commit: two writers never pick the
    // same free name, and no listing takes this write's files for leftovers.
    const CollectionLock lock(folder);
    if (!lock.Held())
        return false;
    if (newName || album.FileName.empty()) {
        // Names are probed, not listed: choosing one costs the same in a
        // folder of ten albums and of a million.
        const std::string h = DiscIdText(album.DiscID);
        std::string chosen;
        for (int n = 1; n <= kMaxSameIdAlbums && chosen.empty(); ++n) {
            const std::string cand = n == 1 ? h : h + "_" + std::to_string(n);
            if (!ProbeHeader(folder, cand))
                chosen = cand;
        }
        if (chosen.empty())
            return false; // every name is taken: never overwrite another album
        album.FileName.Set(chosen);
    }
    const std::string base = album.FileName.Str();
    if (!IsSafeBaseName(base))
        return false;

    RecoverIfMarked(folder, base, FolderUse::Collection);

    // Both files are written in full before either replaces its old one,
    // so a failed write (a full disk) leaves the old album as it was.
    std::vector<StagedFile> staged(writeTracks ? 2 : 1);
    const AlbumRecord header = Normalized(album);
    fio::NameLookup names(folder);
    staged[0].target = ResolveName(names, base, kDix);
    if (!staged[0].temp.Write(folder + staged[0].target, header.Bytes(), AlbumRecord::kSize))
        return false;
    if (writeTracks) {
        const std::size_t n = std::size_t(TrackCountOf(album));
        TrackList out;
        out.reserve(n);
        for (std::size_t i = 0; i < n; ++i)
            out.push_back(i < tracks.size() ? Normalized(tracks[i]) : EmptyTrack());
        staged[1].target = ResolveName(names, base, kDcd);
        if (!staged[1].temp.Write(folder + staged[1].target, out.data(), n * TrackRecord::kSize))
            return false;
    }
    return CommitAlbumFiles(folder, base, staged);
}

bool DeleteAlbum(const std::string& collectionFolder, const std::string& recordFolder, const std::string& fileName) {
    if (!IsSafeBaseName(fileName))
        return false;
    const CollectionLock lock(collectionFolder);
    if (!lock.Held())
        return false;
    // A half-done replacement would bring the album back after the delete.
    RecoverIfMarked(collectionFolder, fileName, FolderUse::Collection);
    return DeleteAlbumFiles(collectionFolder, recordFolder, fileName);
}

int CountAlbums(const std::string& folder) { return int(OpenAlbumIndex(folder)->Size()); }

int ReadAllHeaders(const std::string& folder, AlbumRecord* out, int capacity) {
    if (capacity <= 0 || out == nullptr)
        return 0;
    const auto index = OpenAlbumIndex(folder);
    FolderIndex::Pass pass(*index);
    int filled = 0;
    for (std::size_t i = 0; i < index->Size() && filled < capacity; ++i) {
        pass.Step(i);
        if (const AlbumRecord* a = IndexedAlbum(*index, i))
            out[filled++] = *a;
    }
    return filled;
}

std::vector<AlbumRecord> ReadAllHeaders(const std::string& folder) {
    const auto index = OpenAlbumIndex(folder);
    std::vector<AlbumRecord> out;
    out.reserve(index->Size());
    FolderIndex::Pass pass(*index);
    for (std::size_t i = 0; i < index->Size(); ++i) {
        pass.Step(i);
        if (const AlbumRecord* a = IndexedAlbum(*index, i))
            out.push_back(*a);
    }
    return out;
}

int BuildSuggestionLists(const std::string& folder, int foreign, std::vector<ArtistEntry>& artists,
                         std::vector<LocationEntry>& locations) {
    artists.clear();
    locations.clear();
    try {
        SuggestionCollector collector(foreign);
        const auto index = OpenAlbumIndex(folder);
        FolderIndex::Pass pass(*index);
        for (std::size_t i = 0; i < index->Size(); ++i) {
            pass.Step(i);
            if (const AlbumRecord* r = IndexedAlbum(*index, i))
                collector.Add(r->Foreign, r->Artist.View(), r->ArtistReading.View(), r->Category.View(),
                              r->Location.View());
        }
        collector.Finish(artists, locations);
    } catch (const std::bad_alloc&) {
        artists.clear();
        locations.clear();
        return -2;
    }
    return 0;
}

bool IsReadyForSending(const AlbumRecord& album, const TrackList& tracks) {
    if (Trim(album.Category.View()).empty() || Trim(album.Title.View()).empty() || Trim(album.Artist.View()).empty())
        return false;
    const bool western = album.Foreign != 0;
    for (const TrackRecord& t : tracks) {
        const std::string_view title = Trim(t.Title.View());
        if (title.empty())
            return false;
        if (western && HasNonAscii(title))
            return false;
    }
    if (western)
        return !HasNonAscii(Trim(album.Title.View())) && !HasNonAscii(Trim(album.Artist.View()));
    const std::string_view tr = Trim(album.TitleReading.View());
    const std::string_view ar = Trim(album.ArtistReading.View());
    if (tr.empty() || ar.empty() || !IsReadingText(tr) || !IsReadingText(ar))
        return false;
    const std::string_view url = Trim(album.Url.View());
    return url.empty() || !HasNonAscii(url);
}

} // namespace dm
