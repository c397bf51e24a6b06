// SPDX-License-Identifier: GPL-3.0-or-later
// Two writers on one collection: the lock they share, listings that meet a
// live writer's files, and deletes cut short.
#include "core/album_commit.h"
#include "core/collection_lock.h"
#include "core/collection_store.h"
#include "core/file_io.h"

#include "core/store_fixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace dm;
using namespace dmtest;

namespace {

// Exercises the folder lock, and the clean-up after an interrupted writer, against files in a
// temporary directory. A thread may nest its own holds, so refusals are provoked from a second
// std::thread. The recovery tests plant album files and a .commit marker by hand, call
// ListAlbumFiles, and look at what is left on disk. Results cross threads through atomics, and a
// thread is joined before its result is checked.
const std::string kBase = "170C3103";

struct LockTest : ::testing::Test {
    TempDir dir;
    std::string folder() const { return dir.path(); }

    // The first false makes WriteAlbum use the name set in FileName instead of choosing a free
    // one, so a test can place 170C3103 and 170C3103_2 itself. A failed ASSERT_TRUE leaves only
    // this helper; the test goes on.
    void storeAlbum(const std::string& base) {
        AlbumRecord a = MakeAlbum(0x170C3103u, 600000, {100000, 100000});
        a.FileName.Set(base);
        ASSERT_TRUE(WriteAlbum(folder(), a, MakeTracks({100000, 100000}), false, true));
    }
};

TEST_F(LockTest, NestedLocksOfOneThreadDoNotWait) {
    const CollectionLock outer(folder());
    ASSERT_TRUE(outer.Held());
    // With a wait of 0 a lock that had to queue would come back not held, so this passes only if
    // the thread's own hold is recognised.
    const CollectionLock inner(folder(), CollectionLock::Mode::Exclusive, 0);
    EXPECT_TRUE(inner.Held());
    // The same folder named another way is the same lock.
    const CollectionLock again(folder() + "./", CollectionLock::Mode::Shared, 0);
    EXPECT_TRUE(again.Held());
    // A store write inside a hold is not blocked by it.
    storeAlbum(kBase);
}

TEST_F(LockTest, AnotherWriterWaitsUntilTheHolderIsDone) {
    auto lock = std::make_unique<CollectionLock>(folder());
    ASSERT_TRUE(lock->Held());
    std::atomic<bool> refused{false};
    // The temporary lock dies with the statement, so the second thread keeps nothing that could
    // disturb the next attempt.
    std::thread([&] { refused = !CollectionLock(folder(), CollectionLock::Mode::Exclusive, 20).Held(); }).join();
    EXPECT_TRUE(refused);
    std::thread([&] { refused = !CollectionLock(folder(), CollectionLock::Mode::Shared, 20).Held(); }).join();
    EXPECT_TRUE(refused);
    std::atomic<bool> got{false};
    std::thread waiter([&] { got = CollectionLock(folder()).Held(); });
    // The pause gives the waiter time to start and block. If it starts later it finds the lock
    // free, and the test proves less but does not fail.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    lock.reset();
    waiter.join();
    EXPECT_TRUE(got);
}

TEST_F(LockTest, ReadersShareTheLock) {
    const CollectionLock a(folder(), CollectionLock::Mode::Shared);
    std::atomic<bool> got{false};
    std::thread([&] { got = CollectionLock(folder(), CollectionLock::Mode::Shared, 20).Held(); }).join();
    EXPECT_TRUE(got);
}

TEST_F(LockTest, AMissingFolderIsNotLockedAndNotWritten) {
    EXPECT_FALSE(CollectionLock(folder() + "missing/").Held());
    AlbumRecord a = MakeAlbum(1, 600000, {100000});
    EXPECT_FALSE(WriteAlbum(folder() + "missing/", a, MakeTracks({100000}), true, true));
}

// A listing beside a live writer: the writer's temporary and marker look
// like a killed writer's, and must survive until the writer is done.
TEST_F(LockTest, AListingNeverTouchesALiveWritersFiles) {
    storeAlbum(kBase);
    const std::string temp = folder() + kBase + ".DIX.0123abcd.tmp";
    const std::string marker = folder() + kBase + ".commit";
    std::atomic<bool> planted{false};
    std::atomic<bool> survived{false};
    std::thread writer([&] {
        const CollectionLock lock(folder());
        WriteBytes(temp, std::string(412, '\0'));
        WriteBytes(marker, "DiscMind commit 1\n" + kBase + ".DIX.0123abcd.tmp\t" + kBase + ".DIX\n");
        planted = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        survived = FileExists(temp) && FileExists(marker);
        fileio::RemoveFile(temp);
        fileio::RemoveFile(marker);
    });
    // Listing before planted is set could miss the files. The writer keeps its hold for another
    // 200 ms, so the calls below are meant to fall inside it.
    while (!planted)
        std::this_thread::yield();
    const auto names = ListAlbumFiles(folder());
    AlbumRecord a = EmptyAlbum();
    a.FileName.Set(kBase);
    // EXPECT, not ASSERT: returning here with the writer unjoined would destroy a joinable
    // std::thread and end the process.
    EXPECT_TRUE(ReadAlbumHeader(folder(), a));
    writer.join();
    EXPECT_TRUE(survived);
    EXPECT_EQ(names, std::vector<std::string>{kBase + ".DIX"});
}

TEST_F(LockTest, ADeleteCutShortIsCompletedByTheNextListing) {
    storeAlbum(kBase);
    const std::string rec = dir.sub("Rec");
    const std::string thumbs = dir.sub("Rec/" + kBase);
    WriteBytes(thumbs + "01.WAV", "w");
    for (const char* ext : {".DPT", ".DPG", ".DXC"})
        WriteBytes(folder() + kBase + ext, "x");
    // What a kill right after the marker leaves.
    WriteBytes(folder() + kBase + ".commit", "DiscMind delete 1\n" + rec + "\n");
    EXPECT_TRUE(ListAlbumFiles(folder()).empty());
    for (const char* ext : {".DIX", ".DCD", ".DPT", ".DPG", ".DXC", ".commit"})
        EXPECT_FALSE(FileExists(folder() + kBase + ext)) << ext;
    EXPECT_FALSE(FileExists(thumbs));
}

// The .DXC file carries the bare identifier and is shared by 170C3103 and 170C3103_2, so the first
// delete must leave it and the second take it.
TEST_F(LockTest, DeleteRemovesTheLegacyMarkerWithTheLastAlbumOfItsIdentifier) {
    storeAlbum(kBase);
    storeAlbum(kBase + "_2");
    WriteBytes(folder() + kBase + ".DXC", "x");
    const std::string rec = dir.sub("Rec");
    EXPECT_TRUE(DeleteAlbum(folder(), rec, kBase));
    EXPECT_TRUE(FileExists(folder() + kBase + ".DXC"));
    EXPECT_TRUE(DeleteAlbum(folder(), rec, kBase + "_2"));
    EXPECT_FALSE(FileExists(folder() + kBase + ".DXC"));
    EXPECT_TRUE(ListAlbumFiles(folder()).empty());
}

// A marker we cannot have written is dropped, and deletes nothing.
TEST_F(LockTest, ADeleteMarkerNamingARelativeFolderIsDropped) {
    storeAlbum(kBase);
    // The thumbnails sit just where the marker's relative Rec/ would lead if it were joined to the
    // collection folder.
    const std::string thumbs = dir.sub("Rec/" + kBase);
    WriteBytes(thumbs + "01.WAV", "w");
    WriteBytes(folder() + kBase + ".commit", "DiscMind delete 1\nRec/\n");
    ListAlbumFiles(folder());
    EXPECT_FALSE(FileExists(folder() + kBase + ".commit"));
    EXPECT_TRUE(FileExists(thumbs + "01.WAV"));
    EXPECT_TRUE(FileExists(folder() + kBase + ".DIX"));
}

} // namespace
