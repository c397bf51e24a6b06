// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/import/dcdb_store_writer.h"

#include "core/collection_store.h"
#include "core/disc_id.h"
#include "core/file_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace dm {

namespace {

std::string TrackBytes(const AlbumRecord& album, const TrackList& tracks) {
    const std::size_t n = std::size_t(std::max<int>(0, album.TrackCount));
    std::string out(n * TrackRecord::kSize, '\0');
    for (std::size_t i = 0; i < n; ++i) {
        const TrackRecord t = i < tracks.size() ? Normalized(tracks[i]) : EmptyTrack();
        std::memcpy(out.data() + i * TrackRecord::kSize, &t, TrackRecord::kSize);
    }
    return out;
}

// Up to `n` bytes of a file; -1 when it is not there.
long ReadUpTo(const std::string& path, void* out, std::size_t n) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    std::size_t got = 0;
    while (got < n) {
        const ssize_t r = ::read(fd, static_cast<char*>(out) + got, n - got);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            break;
        got += std::size_t(r);
    }
    ::close(fd);
    return long(got);
}

// The same record: its category and table of contents.
bool SameRecord(const AlbumRecord& a, const std::string& aTracks, const AlbumRecord& b, const std::string& bTracks) {
    if (a.Category.Str() != b.Category.Str() || a.TrackCount != b.TrackCount || a.TotalLength != b.TotalLength ||
        aTracks.size() != bTracks.size())
        return false;
    for (std::size_t i = 0; i + TrackRecord::kSize <= aTracks.size(); i += TrackRecord::kSize) {
        TrackRecord ta, tb;
        std::memcpy(&ta, aTracks.data() + i, TrackRecord::kSize);
        std::memcpy(&tb, bTracks.data() + i, TrackRecord::kSize);
        if (ta.StartFrame != tb.StartFrame || ta.Length != tb.Length)
            return false;
    }
    return true;
}

} // namespace

DcdbStoreWriter::DcdbStoreWriter(std::string folder) : m_folder(std::move(folder)) {
    if (!m_folder.empty() && m_folder.back() != '/')
        m_folder += '/';
}

DcdbStoreWriter::Result DcdbStoreWriter::Store(AlbumRecord album, const TrackList& tracks) {
    album.DcdbEntry = 1;
    const std::string h = DiscIdText(album.DiscID);
    const std::string trackBytes = TrackBytes(album, tracks);
    // The store's names are given densely (H, H_2, ...): the first free
    // one ends the search.
    for (int n = 1; n <= kMaxSameIdAlbums; ++n) {
        const std::string base = n == 1 ? h : h + "_" + std::to_string(n);
        album.FileName.Set(base);
        const AlbumRecord header = Normalized(album);
        AlbumRecord old = EmptyAlbum();
        const long got = ReadUpTo(m_folder + base + ".DIX", old.Bytes(), AlbumRecord::kSize);
        if (got < 0)
            return WriteNew(base, header, trackBytes) ? Result::Added : Result::Failed;
        std::string oldTracks(trackBytes.size() + TrackRecord::kSize, '\0');
        const long gotTracks = ReadUpTo(m_folder + base + ".DCD", oldTracks.data(), oldTracks.size());
        oldTracks.resize(std::size_t(std::max(0L, gotTracks)));
        const bool whole = got == long(AlbumRecord::kSize);
        // A header cut short is what an interrupted import leaves: its
        // name is this record's to take again.
        if (whole && !SameRecord(old, oldTracks, header, trackBytes))
            continue;
        if (whole && std::memcmp(old.Bytes(), header.Bytes(), AlbumRecord::kSize) == 0 && oldTracks == trackBytes)
            return Result::Unchanged;
        AlbumRecord replacement = header;
        if (!WriteAlbum(m_folder, replacement, tracks, /*newName=*/false, /*writeTracks=*/true))
            return Result::Failed;
        return Result::Replaced;
    }
    return Result::Failed; // every name of this DiscID is taken
}

bool DcdbStoreWriter::WriteFile(const std::string& name, const void* data, std::size_t n) {
    // A temporary name of the store's own form, so that a crash leaves
    // nothing the store's next open does not clear away.
    char suffix[32];
    for (int attempt = 0; attempt < 16; ++attempt) {
        const uint32_t tag = (uint32_t(::getpid()) * 2654435761u) ^ (++m_tempCounter * 40503u);
        std::snprintf(suffix, sizeof suffix, ".%08x.tmp", tag);
        const std::string temp = m_folder + name + suffix;
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return false;
        std::size_t done = 0;
        bool ok = true;
        while (done < n && ok) {
            const ssize_t w = ::write(fd, static_cast<const char*>(data) + done, n - done);
            if (w < 0 && errno == EINTR)
                continue;
            ok = w > 0;
            if (ok)
                done += std::size_t(w);
        }
        ok = ::close(fd) == 0 && ok;
        if (!ok || ::rename(temp.c_str(), (m_folder + name).c_str()) != 0) {
            ::unlink(temp.c_str());
            return false;
        }
        return true;
    }
    return false;
}

bool DcdbStoreWriter::WriteNew(const std::string& base, const AlbumRecord& header, const std::string& tracks) {
    // The tracks first: a header in place always has its tracks beside it.
    return WriteFile(base + ".DCD", tracks.data(), tracks.size()) &&
        WriteFile(base + ".DIX", header.Bytes(), AlbumRecord::kSize);
}

bool DcdbStoreWriter::Flush() {
    const int fd = ::open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::syncfs(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace dm
