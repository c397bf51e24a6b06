// SPDX-License-Identifier: GPL-3.0-or-later
// The header index and the track-title index: whatever happens to the
// folder between two opens shows at the next; a cache file that is
// damaged, truncated or another folder's is never trusted; the ranks the
// list sorts by order entries exactly as their texts do.
#include "core/album_index.h"
#include "core/collection_store.h"
#include "core/index_cache_file.h"
#include "core/text_rules.h"
#include "core/track_index.h"
#include "store_fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using dm::AlbumRecord;
using dm::FolderIndex;
using dmtest::CacheHome;
using dmtest::TempDir;

// Runs the folder index against real files in temporary folders: albums are written through the
// store, the index is opened, files or the cache are altered on disk, and the index is opened
// again. Results are judged by Titles(), which flattens an index into one string, and by the
// reused and reread counts of Report(). CacheHome stands first in the tests that open an index,
// and the cache files land below its path. Tests that expect reused entries sleep 1100 ms after
// writing, because a file changed too recently is read again rather than reused.
void Store(const std::string& folder, uint32_t id, const std::string& title) {
    AlbumRecord a = dmtest::MakeAlbum(id, 180000, {60000, 60000, 60000}, title);
    a.FileName.Set("");
    // The tests rely on the file name following from the id: id 1 is found again as 00000001.DIX,
    // with its tracks in 00000001.DCD.
    ASSERT_TRUE(dm::WriteAlbum(folder, a, dmtest::MakeTracks({60000, 60000, 60000}), true, true));
}

// "name=title" for every readable entry, in index order.
std::string Titles(const FolderIndex& index) {
    std::string out;
    for (std::size_t i = 0; i < index.Size(); ++i) {
        // An entry without a usable header yields a null album. It still appears, as "?", so an
        // emptied 00000001.DIX can be told apart from a deleted one.
        const AlbumRecord* a = dm::IndexedAlbum(index, i);
        out += std::string(index.Name(i)) + "=" + (a ? a->Title.Str() : "?") + " ";
    }
    return out;
}

AlbumRecord HeaderOf(const std::string& path) {
    // The file must hold at least 412 bytes, as the span's length is fixed. The temporary string
    // lives until the end of this full expression, so the span stays valid during the call but
    // must not be kept.
    return dm::AlbumFromBytes(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(dmtest::ReadBytes(path).data()), 412));
}

// Only builds the new header image in memory; the file is left for the caller to change. The title
// sits in a fixed-size field, so the image has the same length whatever the title, and every other
// field keeps its value.
std::string HeaderBytesWithTitle(const std::string& path, const std::string& title) {
    AlbumRecord a = HeaderOf(path);
    a.Title.Set(title);
    return std::string(reinterpret_cast<const char*>(a.Bytes()), AlbumRecord::kSize);
}

// Rewrites the file in place (same inode, same size), optionally putting
// its old access and modification times back.
void RewriteInPlace(const std::string& path, const std::string& bytes, bool keepMtime) {
    struct stat before;
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    // Without O_TRUNC the file never passes through size zero, and the write at offset 0 keeps the
    // inode. The size stays the same only if the bytes are as long as the file.
    const int fd = ::open(path.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pwrite(fd, bytes.data(), bytes.size(), 0), ssize_t(bytes.size()));
    ::close(fd);
    // Access and modification time can be set back, but the kernel stamps a new ctime on the write
    // and again here. The ctime is therefore the one stat field that can still give the rewrite
    // away.
    if (keepMtime) {
        const timespec times[2] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
        struct stat after;
        ASSERT_EQ(::stat(path.c_str(), &after), 0);
        // The nanoseconds are compared because a file system that rounded the restored time would
        // leave a changed mtime, and the case would no longer test what it claims.
        ASSERT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        ASSERT_EQ(after.st_size, before.st_size);
    }
}

// One row of the change table. The function gets a folder path ending in a slash that holds the
// albums One, Two and Three, and must leave it so that the next open gives exactly the expected
// string.
struct Change {
    const char* what;
    std::function<void(const std::string& folder)> apply;
    const char* expected; // Titles() afterwards
};

// Built once, on first use. An ASSERT inside one of the lambdas returns from that lambda only, so
// after a failed step the test still goes on to compare the titles.
const std::vector<Change>& Changes() {
    static const std::vector<Change> changes = {
        {"written by the store",
         [](const std::string& f) {
             // Starting from the header on disk keeps the id and the other fields, so the title is
             // the only difference.
             AlbumRecord a = HeaderOf(f + "00000002.DIX");
             a.Title.Set("Two again");
             ASSERT_TRUE(dm::WriteAlbum(f, a, {}, false, false));
         },
         "00000001.DIX=One 00000002.DIX=Two again 00000003.DIX=Three "},
        {"replaced by rename",
         [](const std::string& f) {
             // The temporary file lies in the same folder so that the rename stays within one file
             // system. It then replaces the album in one step, which gives the name a different
             // inode.
             dmtest::WriteBytes(f + "x.tmp", HeaderBytesWithTitle(f + "00000001.DIX", "Renamed"));
             ASSERT_EQ(std::rename((f + "x.tmp").c_str(), (f + "00000001.DIX").c_str()), 0);
         },
         "00000001.DIX=Renamed 00000002.DIX=Two 00000003.DIX=Three "},
        {"deleted", [](const std::string& f) { ASSERT_EQ(::unlink((f + "00000002.DIX").c_str()), 0); },
         "00000001.DIX=One 00000003.DIX=Three "},
        {"added", [](const std::string& f) { Store(f, 4, "Four"); },
         "00000001.DIX=One 00000002.DIX=Two 00000003.DIX=Three 00000004.DIX=Four "},
        {"rewritten in place",
         [](const std::string& f) {
             RewriteInPlace(f + "00000003.DIX", HeaderBytesWithTitle(f + "00000003.DIX", "Tree"), false);
         },
         "00000001.DIX=One 00000002.DIX=Two 00000003.DIX=Tree "},
        {"rewritten in place, old mtime put back",
         [](const std::string& f) {
             RewriteInPlace(f + "00000003.DIX", HeaderBytesWithTitle(f + "00000003.DIX", "Thee"), true);
         },
         "00000001.DIX=One 00000002.DIX=Two 00000003.DIX=Thee "},
        {"made unreadable (emptied)", [](const std::string& f) { dmtest::WriteBytes(f + "00000001.DIX", ""); },
         "00000001.DIX=? 00000002.DIX=Two 00000003.DIX=Three "},
    };
    return changes;
}

// Each change has a folder of its own, f0, f1 and so on, so no change builds on another and a
// single sleep ages all the files at once.
TEST(HeaderIndex, EveryChangeToTheFolderShowsAtTheNextOpen) {
    CacheHome cache;
    TempDir root;
    std::vector<std::string> folders;
    for (std::size_t c = 0; c < Changes().size(); ++c) {
        folders.push_back(root.sub("f" + std::to_string(c)));
        Store(folders.back(), 1, "One");
        Store(folders.back(), 2, "Two");
        Store(folders.back(), 3, "Three");
    }
    // Files younger than a clock tick are always read again; these must be
    // older, so the cache's own record of them is what is compared.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    for (const std::string& f : folders) {
        dm::OpenAlbumIndex(f); // first build: every file was still recent
        dm::OpenAlbumIndex(f);
        const auto warm = dm::OpenAlbumIndex(f);
        // Shows that the cache alone answers before the change. If files were still being reread
        // here, a change would show later even with a broken comparison.
        ASSERT_EQ(warm->Report().reused, 3u) << f;
        ASSERT_EQ(warm->Report().reread, 0u) << f;
    }
    for (std::size_t c = 0; c < Changes().size(); ++c) {
        SCOPED_TRACE(Changes()[c].what);
        Changes()[c].apply(folders[c]);
        const auto index = dm::OpenAlbumIndex(folders[c]);
        EXPECT_EQ(Titles(*index), Changes()[c].expected);
        // The count must agree with the index for unreadable files too: after the first album is
        // emptied both give 3, one of them shown as "?".
        EXPECT_EQ(dm::CountAlbums(folders[c]), int(index->Size()));
    }
}

// There is no sleep here: with size and mtime equal and ctime possibly equal, stat data cannot
// reveal the rewrite. It shows only if an entry taken from so recent a file is read again instead
// of reused.
TEST(HeaderIndex, RewriteWithinTheSameClockTickStillShows) {
    CacheHome cache;
    TempDir dir;
    Store(dir.path(), 1, "One");
    ASSERT_EQ(Titles(*dm::OpenAlbumIndex(dir.path())), "00000001.DIX=One ");
    // Immediately after the index read it: same size, same mtime, and a
    // ctime that may well fall in the same tick.
    RewriteInPlace(dir.path() + "00000001.DIX", HeaderBytesWithTitle(dir.path() + "00000001.DIX", "Uno"), true);
    EXPECT_EQ(Titles(*dm::OpenAlbumIndex(dir.path())), "00000001.DIX=Uno ");
}

TEST(HeaderIndex, LivesInTheCacheFolderNeverInTheFolder) {
    CacheHome cache;
    TempDir dir;
    Store(dir.path(), 1, "One");
    const auto before = dmtest::ListDir(dir.path());
    dm::OpenAlbumIndex(dir.path());
    // The listing must be the same before and after, so even a first build may not leave a file
    // beside the albums.
    EXPECT_EQ(dmtest::ListDir(dir.path()), before);
    const std::string path = FolderIndex::CachePath(dir.path(), dm::AlbumIndexKind());
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(path.rfind(cache.Path() + "DiscMind/", 0), 0u) << path;
    EXPECT_TRUE(dmtest::FileExists(path));
}

// Damage of every kind: the index is rebuilt from the folder, whose
// albums are read as they are.
TEST(HeaderIndex, IndexesOfDeletedFoldersAndDeadWritersTemporariesArePruned) {
    CacheHome cache;
    TempDir root;
    // The third folder lies one level deeper so that its parent can be removed with it, while the
    // parent of the other two, the root, stays.
    const std::string kept = root.sub("kept"), gone = root.sub("gone"), unmounted = root.sub("drive/Data");
    for (const std::string& f : {kept, gone, unmounted}) {
        Store(f, 0x01000001, "A");
        ASSERT_EQ(dm::OpenAlbumIndex(f)->Size(), 1u);
    }
    const std::string cacheDir = dm::IndexCacheFolder();
    const std::string keptIdx = dm::IndexCachePath(kept, "albums");
    const std::string goneIdx = dm::IndexCachePath(gone, "albums");
    const std::string unmountedIdx = dm::IndexCachePath(unmounted, "albums");
    // Only the folder goes and its parent remains, which marks it as really deleted; its index may
    // be pruned.
    std::filesystem::remove_all(gone);
    // A drive taken away: the folder's parent is gone too.
    std::filesystem::remove_all(root.sub("drive"));
    const std::string deadTemp = keptIdx + ".00000000deadbeef.tmp";
    const std::string liveTemp = keptIdx + ".00000000feedface.tmp";
    const std::string other = cacheDir + "notes.txt";
    for (const std::string& f : {deadTemp, liveTemp, other})
        dmtest::WriteBytes(f, "x");
    const int64_t now = int64_t(::time(nullptr));
    struct timespec times[2] = {{now - 7200, 0}, {now - 7200, 0}};
    // Two hours of age make this temporary file count as abandoned. The other one keeps its fresh
    // time and must survive.
    ASSERT_EQ(::utimensat(AT_FDCWD, deadTemp.c_str(), times, 0), 0);

    // The two removals are the index of the deleted folder and the old temporary file. Passing in
    // the same time that the file was dated from makes its age exactly 7200 seconds.
    EXPECT_EQ(dm::PruneIndexCache(cacheDir, now), 2);
    EXPECT_TRUE(std::filesystem::exists(keptIdx));
    EXPECT_FALSE(std::filesystem::exists(goneIdx));
    // With the parent missing as well, the folder may come back when the drive does, so its index
    // is kept.
    EXPECT_TRUE(std::filesystem::exists(unmountedIdx));
    EXPECT_FALSE(std::filesystem::exists(deadTemp));
    EXPECT_TRUE(std::filesystem::exists(liveTemp)); // a writer may be at work on it
    // A file that is neither an index nor a temporary of one is not the pruning's to delete.
    EXPECT_TRUE(std::filesystem::exists(other));
    EXPECT_TRUE(dm::LoadIndexCache(keptIdx).has_value()); // what stays is whole
}

TEST(HeaderIndex, DamagedTruncatedOrForeignCacheIsRebuilt) {
    CacheHome cache;
    TempDir a, b;
    Store(a.path(), 1, "One");
    Store(a.path(), 2, "Two");
    Store(b.path(), 7, "Seven");
    dm::OpenAlbumIndex(a.path());
    dm::OpenAlbumIndex(b.path());
    const std::string pathA = FolderIndex::CachePath(a.path(), dm::AlbumIndexKind());
    const std::string pathB = FolderIndex::CachePath(b.path(), dm::AlbumIndexKind());
    const std::string good = dmtest::ReadBytes(pathA);
    // Keeps the offset used below, size minus 500, inside the string; with a shorter file the
    // subtraction would wrap around.
    ASSERT_GT(good.size(), 600u);

    // The bytes are prepared before the loop because each round overwrites the cache file. The
    // index of the other folder is intact in itself, so it can be refused only for belonging
    // elsewhere.
    const std::vector<std::pair<const char*, std::string>> damages = {
        {"one byte of a header changed",
         [&] {
             std::string d = good;
             // Flipping a bit with XOR changes the byte whatever its value was, which storing a
             // fixed value would not guarantee.
             d[d.size() - 500] ^= 0x20;
             return d;
         }()},
        {"truncated", good.substr(0, good.size() / 2)},
        {"empty", ""},
        {"garbage", std::string(good.size(), '\x5a')},
        {"another folder's index", dmtest::ReadBytes(pathB)},
    };
    for (const auto& [what, bytes] : damages) {
        SCOPED_TRACE(what);
        dmtest::WriteBytes(pathA, bytes);
        const auto index = dm::OpenAlbumIndex(a.path());
        // Damage costs the whole cache: one changed byte must give 0 reused entries, not 1 of the
        // 2.
        EXPECT_EQ(index->Report().reused, 0u);
        EXPECT_EQ(Titles(*index), "00000001.DIX=One 00000002.DIX=Two ");
    }
}

// Two children each delete and rebuild the same cache file 30 times, so removals, reads and writes
// overlap in up to 60 rebuilds. Every open must still see all 40 albums, whichever process wrote
// last.
TEST(HeaderIndex, TwoProcessesBuildingAtOnceLeaveAGoodIndex) {
    CacheHome cache;
    TempDir dir;
    for (uint32_t id = 1; id <= 40; ++id)
        Store(dir.path(), id, "Album " + std::to_string(id));
    const std::string path = FolderIndex::CachePath(dir.path(), dm::AlbumIndexKind());
    pid_t children[2];
    for (pid_t& child : children) {
        child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Expectations failing in a child would not reach the parent's result, so the child
            // reports by exit status. It leaves through _exit, which skips destructors, so the
            // clean-up of dir and cache is left to the parent.
            bool ok = true;
            for (int round = 0; round < 30; ++round) {
                ::unlink(path.c_str()); // forces a rebuild every time
                // After a first failure the short circuit skips further opens, and the failure is
                // kept to the end.
                ok = ok && dm::OpenAlbumIndex(dir.path())->Size() == 40;
            }
            ::_exit(ok ? 0 : 1);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // The exit code has a meaning only if the child ended normally, so a child killed by a
        // signal must fail on the first half.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const auto index = dm::OpenAlbumIndex(dir.path());
    EXPECT_EQ(index->Size(), 40u);
    EXPECT_EQ(dm::ReadAllHeaders(dir.path()).size(), 40u);
    // Nothing half written is left in the cache folder.
    for (const std::string& n : dmtest::ListDir(cache.Path() + "DiscMind/"))
        EXPECT_EQ(n.find(".tmp"), std::string::npos) << n;
}

// The ranks of cached entries and of entries read since (placed between
// cached ranks) order every pair as SortKeyOf of their texts does.
TEST(HeaderIndex, SortKeysOrderAsTheTextsDo) {
    CacheHome cache;
    TempDir dir;
    // Near duplicates such as "beta" and "Beta" or "Alpha" and "alpha " are included so that ties
    // can occur as well as strict order. Whether two texts tie is left to SortKeyOf.
    const char* titles[] = {"beta", "Alpha", "gamma", "alpha ", "Delta", "", "epsilon", "Beta", "zeta", "eta"};
    uint32_t id = 1;
    for (const char* t : titles)
        Store(dir.path(), id++, t);
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    dm::OpenAlbumIndex(dir.path());
    // All ten must come from the cache, so that the later open has cached ranks to place new texts
    // among.
    ASSERT_TRUE(dm::OpenAlbumIndex(dir.path())->Report().reused == std::size(titles));
    // New texts between, equal to and beyond the cached ones.
    for (const char* t : {"alphabet", "BETA", "a", "zz", "delta", "", "omega"})
        Store(dir.path(), id++, t);
    // Album 1 was "beta". Changing a known entry checks that its old rank does not linger.
    AlbumRecord first = HeaderOf(dir.path() + "00000001.DIX");
    first.Title.Set("ETA");
    ASSERT_TRUE(dm::WriteAlbum(dir.path(), first, {}, false, false));

    const auto index = dm::OpenAlbumIndex(dir.path());
    // Both kinds must be present, or the loops below would compare only cached ranks or only fresh
    // ones.
    ASSERT_GT(index->Report().reread, 0u);
    ASSERT_GT(index->Report().reused, 0u);
    for (std::size_t i = 0; i < index->Size(); ++i) {
        for (std::size_t j = 0; j < index->Size(); ++j) {
            const std::string ki = dm::SortKeyOf(dm::IndexedAlbum(*index, i)->Title.View());
            const std::string kj = dm::SortKeyOf(dm::IndexedAlbum(*index, j)->Title.View());
            const uint64_t ri = index->Key(dm::kKeyTitle, i), rj = index->Key(dm::kKeyTitle, j);
            // Ranks need not have any particular value; only their order and equality count.
            // Testing both relations for every ordered pair also catches different texts that
            // share a rank and equal texts that do not.
            EXPECT_EQ(ki < kj, ri < rj) << ki << " / " << kj;
            EXPECT_EQ(ki == kj, ri == rj) << ki << " / " << kj;
        }
    }
}

TEST(TrackIndex, ChangedTrackFileShowsAndOthersAreReused) {
    CacheHome cache;
    TempDir dir;
    Store(dir.path(), 1, "One");
    Store(dir.path(), 2, "Two");
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    dm::OpenTrackIndex(dir.path());
    ASSERT_EQ(dm::OpenTrackIndex(dir.path())->Report().reused, 2u);
    dm::TrackList tracks = dmtest::MakeTracks({60000, 60000, 60000});
    tracks[1].Title.Set("Changed");
    const std::string path = dir.path() + "00000002.DCD";
    // Three records of 144 bytes give the same 432 bytes as before, which RewriteInPlace asserts
    // because the old mtime is put back.
    RewriteInPlace(path, std::string(reinterpret_cast<const char*>(tracks.data()), 3 * dm::TrackRecord::kSize), true);

    const auto index = dm::OpenTrackIndex(dir.path());
    ASSERT_EQ(index->Size(), 2u);
    EXPECT_EQ(index->Report().reused, 1u);
    std::vector<dm::IndexedTrack> got;
    // Entry 1 is the rewritten 00000002.DCD. The checks cover the new title and also the length
    // and number, which must come through beside it.
    ASSERT_TRUE(dm::DecodeIndexedTracks(index->Payload(1), got));
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[1].title, "Changed");
    EXPECT_EQ(got[1].length, 60000);
    EXPECT_EQ(got[2].trackNo, tracks[2].TrackNo);
}

TEST(TrackIndex, DecodeRejectsPayloadsItNeverWrites) {
    std::vector<dm::IndexedTrack> out;
    // Lengths are given explicitly because these payloads contain zero bytes, at which a plain
    // literal would end.
    for (const std::string& bad : {std::string(), std::string("\x01", 1),
                                   std::string("\x01\x01\x00\x00\x00\x00\x05x", 8), std::string("\x00\x00", 2)}) {
        EXPECT_FALSE(dm::DecodeIndexedTracks(bad, out));
        // A failed decode must leave no partial tracks behind for a caller to use.
        EXPECT_TRUE(out.empty());
    }
    // This single byte is accepted, while the same byte followed by another is refused above, so
    // leftover bytes make a payload invalid.
    EXPECT_TRUE(dm::DecodeIndexedTracks(std::string("\x00", 1), out));
}

} // namespace

namespace {

// A reader that needs a few track files checks only those, once the cache
// exists; without one, the whole folder is checked and cached first.
TEST(TrackIndex, OpeningSomeFilesChecksOnlyThose) {
    CacheHome cache;
    TempDir dir;
    for (uint32_t id = 1; id <= 5; ++id)
        Store(dir.path(), id, "Album");
    // The second name is in lower case and the files on disk are not, so it matches nothing: the
    // filter sees names exactly as stored.
    const auto wanted = [](std::string_view name) { return name == "00000002.DCD" || name == "00000004.dcd"; };
    const auto first = dm::OpenTrackIndex(dir.path(), wanted);
    // With no cache yet the filter does not narrow the result: all five files are indexed and
    // written.
    EXPECT_EQ(first->Size(), 5u);
    EXPECT_TRUE(first->Report().written);
    const auto some = dm::OpenTrackIndex(dir.path(), wanted);
    ASSERT_EQ(some->Size(), 1u);
    EXPECT_EQ(some->Name(0), "00000002.DCD");
    // A partial open must not write, since one entry would otherwise replace the cache of five.
    EXPECT_FALSE(some->Report().written);
}

} // namespace
