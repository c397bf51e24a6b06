// SPDX-License-Identifier: GPL-3.0-or-later
// The DCDB local store is only ever read: the list, the search and the
// property reads skip what a writer left there (a commit marker with its
// temporaries, a stray temporary) without completing, removing or locking
// anything. The same leftovers in a collection are set right.
#include "collection/list/collection_list.h"
#include "collection/list/list_kind.h"
#include "collection/search/search_scan.h"
#include "core/collection_store.h"
#include "core/sjis.h"

#include "core/store_fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <map>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace dm;
using namespace dmtest;

namespace {

const std::string kBase = "170C3103";
const std::string kOther = "0A0B0C02";

std::string Bytes(const void* p, std::size_t n) { return std::string(static_cast<const char*>(p), n); }

AlbumRecord DcdbAlbum(uint32_t id, const std::string& title) {
    AlbumRecord a = MakeAlbum(id, 600000, {100000, 100000}, title);
    a.DcdbEntry = 1;
    return a;
}

struct Seen {
    std::string bytes;
    long long mtimeNs = 0;
    bool operator==(const Seen&) const = default;
};

// Every name of the folder with its bytes and mtime, and the folder's own.
std::map<std::string, Seen> Snapshot(const std::string& folder) {
    std::map<std::string, Seen> out;
    auto mtime = [](const std::string& path) {
        struct stat st {};
        ::stat(path.c_str(), &st);
        return (long long)st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
    };
    for (const std::string& n : ListDir(folder))
        out[n] = Seen{ReadBytes(folder + n), mtime(folder + n)};
    out["."] = Seen{{}, mtime(folder)};
    return out;
}

struct DcdbReadOnly : ::testing::Test {
    TempDir dir;
    std::string folder = dir.sub("dcdb");
    std::map<std::string, Seen> before;

    void SetUp() override {
        AlbumRecord a = DcdbAlbum(0x170C3103u, "old");
        a.FileName.Set(kBase);
        ASSERT_TRUE(WriteAlbum(folder, a, MakeTracks({100000, 100000}), false, true));
        AlbumRecord b = DcdbAlbum(0x0A0B0C02u, "other");
        b.FileName.Set(kOther);
        ASSERT_TRUE(WriteAlbum(folder, b, MakeTracks({100000, 100000}), false, true));
        // What a writer killed between its marker and its renames leaves,
        // and a stray temporary of another album.
        AlbumRecord n = DcdbAlbum(0x170C3103u, "new");
        n.FileName.Set(kBase);
        const AlbumRecord header = Normalized(n);
        const std::string dixTemp = kBase + ".DIX.0123abcd.tmp";
        WriteBytes(folder + dixTemp, Bytes(header.Bytes(), AlbumRecord::kSize));
        WriteBytes(folder + kBase + ".commit", "DiscMind commit 1\n" + dixTemp + "\t" + kBase + ".DIX\n");
        WriteBytes(folder + kOther + ".DCD.89abcdef.tmp", "half a track file");
        before = Snapshot(folder);
        ASSERT_EQ(ListDir(folder).size(), 7u);
        ::chmod(folder.c_str(), 0555);
    }
    void TearDown() override { ::chmod(folder.c_str(), 0755); }

    // The three readers of the DCDB windows, with what each one saw.
    void ReadLikeTheDcdbWindows() {
        CollectionList list;
        EXPECT_EQ(list.Load(folder, kDcdbList), CollectionList::LoadResult::Loaded);
        EXPECT_EQ(list.RowCount(), 2u); // the albums, not the leftovers

        SearchRequest request;
        request.scope = SearchScope::DcdbLocal;
        request.mode = SearchMode::SongCd;
        request.text = "Track 1";
        EXPECT_EQ(ScanForSearch(folder, request).AlbumCount(), 2);

        AlbumRecord a = EmptyAlbum();
        a.FileName.Set(kBase);
        ASSERT_TRUE(ReadAlbumHeader(folder, a, FolderUse::ReadOnly));
        EXPECT_EQ(SjisToUtf8(a.Title.View()), "old"); // the marker is not acted on
        TrackList tracks;
        EXPECT_EQ(ReadTracks(folder, a, tracks, FolderUse::ReadOnly), 2);
    }
};

TEST_F(DcdbReadOnly, ListSearchAndPropertiesLeaveTheFolderAsItWas) {
    ReadLikeTheDcdbWindows();
    EXPECT_EQ(Snapshot(folder), before);
    EXPECT_FALSE(FileExists(folder + ".DiscMind.lock"));
}

TEST_F(DcdbReadOnly, NoLockIsTaken) {
    // Another process holding the folder's lock (a writer) would keep a
    // locking reader waiting for its whole timeout.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    auto reads = std::async(std::launch::async, [&] { ReadLikeTheDcdbWindows(); });
    const bool finished = reads.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    ::close(fd);
    reads.wait();
    EXPECT_TRUE(finished) << "a DCDB read waited for the collection lock";
    EXPECT_EQ(Snapshot(folder), before);
}

TEST_F(DcdbReadOnly, TheSameLeftoversInACollectionAreSetRight) {
    ::chmod(folder.c_str(), 0755);
    CollectionList list;
    // Its records are DCDB ones, so none is listed; the listing still sets
    // the folder right.
    EXPECT_EQ(list.Load(folder, kAllList), CollectionList::LoadResult::NoMatch);
    EXPECT_FALSE(FileExists(folder + kBase + ".commit"));
    EXPECT_FALSE(FileExists(folder + kOther + ".DCD.89abcdef.tmp"));
    AlbumRecord a = EmptyAlbum();
    a.FileName.Set(kBase);
    ASSERT_TRUE(ReadAlbumHeader(folder, a));
    EXPECT_EQ(SjisToUtf8(a.Title.View()), "new");
}

} // namespace
