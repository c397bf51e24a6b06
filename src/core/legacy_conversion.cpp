// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/legacy_conversion.h"

#include "core/collection_lock.h"
#include "core/collection_store.h"
#include "core/disc_id.h"
#include "core/file_io.h"
#include "core/sjis.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace dm {
namespace {

namespace fio = fileio;

// A length-prefixed text of `capacity` bytes at `offset`; a length byte
// beyond the capacity reads as the whole capacity.
std::string_view LegacyText(std::span<const uint8_t, kLegacyAlbumSize> r, std::size_t offset, std::size_t capacity) {
    std::size_t len = r[offset];
    if (len > capacity)
        len = capacity;
    // The view points into the caller's record and copies nothing, so it is valid only as long as
    // that buffer.
    return {reinterpret_cast<const char*>(r.data() + offset + 1), len};
}

uint32_t U32At(std::span<const uint8_t> r, std::size_t offset) {
    // Lowest byte first: 78 56 34 12 gives 0x12345678. The caller must make sure offset + 3 lies
    // inside the span.
    return uint32_t(r[offset]) | uint32_t(r[offset + 1]) << 8 | uint32_t(r[offset + 2]) << 16 |
        uint32_t(r[offset + 3]) << 24;
}

// The name on disk of `name` (letter case aside), or `name` when absent.
std::string OnDisk(const std::string& folder, const std::string& name) {
    // Using the spelling already on disk makes a write hit the existing file instead of adding a
    // second one that differs only in letter case.
    return fio::FindName(folder, name).value_or(name);
}

bool IsRegular(const std::string& path) {
    struct stat st;
    // stat follows symbolic links, so a link to a regular file counts; a missing path is simply
    // false.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The point file: OutTrack at byte 8, OutPosition at 12; a shorter file
// leaves them unset (0 and -1).
bool HasOutMark(const std::string& dcp) {
    std::array<uint8_t, 16> b{};
    const long got = fio::ReadPrefix(dcp, b.data(), b.size());
    const uint8_t outTrack = got > 8 ? b[8] : 0;
    // All four position bytes must have been read. A 12-byte file can yield a track but keeps
    // position -1, so it has no Out mark.
    const int32_t outPosition = got >= 16 ? int32_t(U32At(b, 12)) : -1;
    return outTrack != 0 && outPosition != -1;
}

void ConvertPointFile(const std::string& folder, const std::string& h) {
    const auto dcp = fio::FindName(folder, h + ".DCP");
    if (!dcp)
        return;
    const std::string from = folder + *dcp;
    if (HasOutMark(from))
        std::rename(from.c_str(), (folder + OnDisk(folder, h + ".DPT")).c_str());
    else
        fio::RemoveFile(from);
}

// Renames without ever replacing an existing file.
bool RenameNoReplace(const std::string& from, const std::string& to) {
    // An existing target makes this fail with an errno other than the two tested below, so the
    // fallback is not tried and the target stays untouched.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the flag: a hard link is just as exclusive.
    if (::link(from.c_str(), to.c_str()) != 0)
        return false;
    // Both names refer to the file between link and unlink. If the unlink fails, both remain and
    // the result is false.
    return ::unlink(from.c_str()) == 0;
}

// Reads the next record; returns the bytes read (0 at the end).
std::size_t ReadRecord(int fd, std::vector<uint8_t>& rec) {
    std::size_t got = 0;
    // read may return fewer bytes than asked, so it is repeated until the record is full. End of
    // file and errors both end the loop, and the bytes gathered so far are still returned.
    while (got < rec.size()) {
        const ssize_t r = ::read(fd, rec.data() + got, rec.size() - got);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            break;
        got += std::size_t(r);
    }
    return got;
}

// Converts one album under its own lock. The track file is checked before anything is written, so
// a skipped album leaves the folder unchanged; then come the marker, the header and the point
// file.
void ConvertAlbum(const std::string& folder, const AlbumRecord& album, LegacyConversionResult& result) {
    // One album at a time, so a player started meanwhile waits little.
    const CollectionLock lock(folder);
    if (!lock.Held()) {
        ++result.skipped;
        return;
    }
    const std::string h = DiscIdText(album.DiscID);
    AlbumRecord named = album;
    // Only this copy carries the base name, for ReadTracks. The header written below is made from
    // `album`, whose FileName stays empty.
    named.FileName = h;
    TrackList tracks;
    const auto dcd = fio::FindName(folder, h + ".DCD");
    // The order matters: the name is dereferenced only once it is known to exist, and the tracks
    // are read only from a regular file.
    if (!dcd || !IsRegular(folder + *dcd) || ReadTracks(folder, named, tracks) < 0) {
        ++result.skipped;
        return;
    }
    const uint32_t id = album.DiscID;
    // The marker holds the disc identifier lowest byte first on any host: 0x0A0B0C0D is stored as
    // 0D 0C 0B 0A.
    const uint8_t idBytes[4] = {uint8_t(id), uint8_t(id >> 8), uint8_t(id >> 16), uint8_t(id >> 24)};
    const bool marker = fio::ReplaceFile(folder + OnDisk(folder, h + ".DXC"), idBytes, 4);
    const AlbumRecord stored = Normalized(album);
    const bool header = fio::ReplaceFile(folder + OnDisk(folder, h + ".DIX"), stored.Bytes(), AlbumRecord::kSize);
    // An album counts as converted only when both files were written; a failed write raises
    // neither counter.
    if (marker && header)
        ++result.converted;
    ConvertPointFile(folder, h);
}

} // namespace

bool LegacyCollectionExists(const std::string& collectionFolder) {
    // Probed, never listed: start-up asks this before the window shows.
    const auto name = fio::ProbeName(collectionFolder, kLegacyCollectionName);
    // A folder or other special file with the legacy name does not count as a collection.
    return name && IsRegular(collectionFolder + *name);
}

std::string ExistingLegacyDoneName(const std::string& collectionFolder) {
    return fio::ProbeName(collectionFolder, kLegacyDoneName).value_or(std::string());
}

std::string RenameLegacyCategory(std::string_view sjis) {
    // The literals are converted to Shift-JIS once, on the first call, because the category
    // arrives as Shift-JIS bytes.
    static const std::string idol = Sjis("ｱｲﾄﾞﾙ");
    static const std::string reggae = Sjis("ﾚｹﾞｴ");
    static const std::string pops = Sjis("ﾎﾟｯﾌﾟｽ");
    static const std::string minyo = Sjis("民謡");
    static const std::string folk = Sjis("民族･伝統");
    if (sjis == idol || sjis == reggae)
        return pops;
    if (sjis == minyo)
        return folk;
    return std::string(sjis);
}

AlbumRecord AlbumFromLegacy(std::span<const uint8_t> record) {
    // Copying into a zeroed full-size buffer lets the fixed offsets below be read even from a
    // short record; missing texts get length 0, and input beyond 428 bytes is ignored.
    std::array<uint8_t, kLegacyAlbumSize> buf{};
    for (std::size_t i = 0; i < record.size() && i < buf.size(); ++i)
        buf[i] = record[i];
    const std::span<const uint8_t, kLegacyAlbumSize> r(buf);

    AlbumRecord a = EmptyAlbum();
    a.DiscID = U32At(r, 0);
    a.TrackCount = int8_t(r[4]);
    a.Foreign = r[5];
    // Each text takes one length byte plus its capacity, which fixes the next offset: the title at
    // 6 ends at 6 + 1 + 64 = 71, where the artist starts. The last text, at 299, ends at 299 + 1 +
    // 128 = 428, the record size.
    const std::string_view title = LegacyText(r, 6, 64);
    const std::string_view artist = LegacyText(r, 71, 64);
    a.Title = title;
    // The readings did not exist: the first bytes of the texts stand in
    // until the user corrects them (never half a double-byte character).
    a.TitleReading = CutSjis(title, 8);
    a.Artist = artist;
    a.ArtistReading = CutSjis(artist, 8);
    a.TotalLength = int32_t(U32At(r, 136));
    a.Category = RenameLegacyCategory(LegacyText(r, 140, 20));
    a.ReleaseYear = LegacyText(r, 161, 6);
    a.Location = LegacyText(r, 168, 32);
    a.Label = LegacyText(r, 201, 32);
    a.Url = LegacyText(r, 234, 64);
    // The old remarks hold up to 128 bytes but only 64 are kept, cut by CutSjis so that no
    // double-byte character is split.
    a.Remarks = CutSjis(LegacyText(r, 299, 128), 64);
    a.Sending = ssBlocked;
    a.DcdbEntry = 0;
    a.FileName = std::string_view{};
    return a;
}

LegacyConversionResult ConvertLegacyCollection(const std::string& collectionFolder) {
    LegacyConversionResult result;
    // Tested before the legacy file is even looked up, so a refused run has `opened` false and
    // both counters 0.
    if (!ExistingLegacyDoneName(collectionFolder).empty()) {
        result.refused = true;
        return result;
    }
    const auto legacyName = fio::FindName(collectionFolder, kLegacyCollectionName);
    if (!legacyName)
        return result;
    const std::string legacy = collectionFolder + *legacyName;
    {
        const int fd = fio::OpenRegular(legacy);
        // Leaving here skips the rename below, so a file that could not be opened keeps its name
        // for a later try.
        if (fd < 0)
            return result;
        result.opened = true;
        std::vector<uint8_t> rec(kLegacyAlbumSize);
        for (;;) {
            const std::size_t got = ReadRecord(fd, rec);
            if (got == 0)
                break;
            ConvertAlbum(collectionFolder, AlbumFromLegacy(std::span<const uint8_t>(rec.data(), got)), result);
            // A short record is the last one. A 900-byte file gives two full records (856 bytes)
            // and one of 44 bytes, which is converted with the rest as zeros before the loop ends.
            if (got < kLegacyAlbumSize)
                break;
        }
        ::close(fd);
    }
    // Done only after the last record: a run interrupted earlier leaves the legacy name in place,
    // so the next run starts again from the first album.
    RenameNoReplace(legacy, collectionFolder + kLegacyDoneName);
    fio::SyncFolder(collectionFolder);
    return result;
}

} // namespace dm
