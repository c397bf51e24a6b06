// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/folder_move.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using dmtest::TempDir;

// Tests the two moves that follow a change of folders: one for the collection's album files, one
// for thumbnail entries with eight-character names. A test fills the old folder, runs a move and
// compares its report with the names found in both folders. The report tells whether the new
// folder could be used, how many entries moved and how many matching ones had to stay. The last
// tests repeat this across two file systems, where a rename is not possible and the data must be
// copied.
std::set<std::string> Names(const std::string& folder) {
    std::set<std::string> out;
    std::error_code ec;
    // The error code overloads keep a missing folder from throwing; it yields an empty set, and a
    // failed step ends the loop.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        out.insert(it->path().filename().string());
    return out;
}

// Creates the old folder only. The new one lies two levels deep and does not exist, so a move has
// to make its parents as well.
class FolderMoveTest : public ::testing::Test {
protected:
    TempDir tmp;
    // The closing slash matters, because names are appended to the folder as plain text.
    std::string from = tmp.file("old/");
    std::string to = tmp.file("new/deeper/");
    void SetUp() override { fs::create_directories(from); }
    void Put(const std::string& name, const std::string& bytes = "x") { TempDir::Write(from + name, bytes); }
};

TEST_F(FolderMoveTest, TheCollectionMovesEveryFileOfEachAlbum) {
    // Of these 14 names 11 belong to albums. The text file, the bare "DIX" without an extension
    // and the WAV stay, while 2222BBBB.jpg moves even though it has no DIX beside it.
    for (const char* n : {"0A0B0C0D.DIX", "0A0B0C0D.DCD", "0A0B0C0D.DPT", "0A0B0C0D_2.DIX", "0A0B0C0D_2.DCD",
                          "1111AAAA.dix", "0A0B0C0D.DPG", "0A0B0C0D.JPG", "0A0B0C0D.DXC", "0A0B0C0D.MBZ", "notes.txt",
                          "DIX", "0A0B0C0D.WAV", "2222BBBB.jpg"})
        Put(n);
    fs::create_directories(from + "22222222.DIX"); // a folder, not an album file

    const dm::FolderMoveReport r = dm::MoveCollectionFiles(from, to);
    EXPECT_TRUE(r.folderReady);
    EXPECT_EQ(r.moved, 11);
    // Only album files that could not be moved count as left, so this is 0 although four entries
    // remain in the old folder.
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(Names(to),
              (std::set<std::string>{"0A0B0C0D.DIX", "0A0B0C0D.DCD", "0A0B0C0D.DPT", "0A0B0C0D.DPG", "0A0B0C0D.JPG",
                                     "0A0B0C0D.DXC", "0A0B0C0D.MBZ", "0A0B0C0D_2.DIX", "0A0B0C0D_2.DCD", "1111AAAA.dix",
                                     "2222BBBB.jpg"}));
    EXPECT_EQ(Names(from), (std::set<std::string>{"notes.txt", "DIX", "0A0B0C0D.WAV", "22222222.DIX"}));
}

// One file of an album already in the new folder (under any case) keeps
// the whole album in the old one; other albums still move.
TEST_F(FolderMoveTest, AnAlbumWithANameTakenInTheNewFolderStaysWhole) {
    Put("0A0B0C0D.DIX", "old header");
    Put("0A0B0C0D.DCD", "old tracks");
    Put("0A0B0C0D.JPG", "old picture");
    Put("33333333.DIX", "other");
    fs::create_directories(to);
    // Differs from the old file only in letter case, so a plain rename would not collide on a
    // case-sensitive file system and would leave two sets of files for one album.
    TempDir::Write(to + "0a0b0c0d.dcd", "new tracks");

    const dm::FolderMoveReport r = dm::MoveCollectionFiles(from, to);
    EXPECT_EQ(r.moved, 1);
    // Only the DCD name is taken, yet the DIX and JPG stay with it, so three files count as left.
    EXPECT_EQ(r.left, 3);
    EXPECT_EQ(Names(from), (std::set<std::string>{"0A0B0C0D.DIX", "0A0B0C0D.DCD", "0A0B0C0D.JPG"}));
    EXPECT_EQ(Names(to), (std::set<std::string>{"0a0b0c0d.dcd", "33333333.DIX"}));
    EXPECT_EQ(TempDir::Read(to + "0a0b0c0d.dcd"), "new tracks");
    EXPECT_EQ(TempDir::Read(from + "0A0B0C0D.DIX"), "old header");
}

TEST_F(FolderMoveTest, MovedFilesKeepTheirModificationTimes) {
    Put("0A0B0C0D.DIX");
    Put("0A0B0C0D.DPG");
    // A time 400 days back cannot be confused with one set by the move itself.
    const auto when = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
    fs::last_write_time(from + "0A0B0C0D.DIX", when);
    fs::last_write_time(from + "0A0B0C0D.DPG", when);
    ASSERT_EQ(dm::MoveCollectionFiles(from, to).moved, 2);
    EXPECT_EQ(fs::last_write_time(to + "0A0B0C0D.DIX"), when);
    EXPECT_EQ(fs::last_write_time(to + "0A0B0C0D.DPG"), when);
}

TEST_F(FolderMoveTest, ThumbnailEntriesWithEightCharacterNamesMove) {
    fs::create_directories(from + "0A0B0C0D");
    TempDir::Write(from + "0A0B0C0D/01.wav", "wave");
    fs::create_directories(from + "0A0B0C0D_2"); // an album with a suffix stays
    TempDir::Write(from + "0A0B0C0D_2/01.wav", "wave");
    // G and H are not hexadecimal digits, so the length of eight decides and not the kind of
    // characters. The names below have ten and seven.
    Put("ABCDEFGH");
    Put("readme.txt");
    Put("1234567");

    const dm::FolderMoveReport r = dm::MoveThumbnailEntries(from, to);
    // A folder counts as one entry, whatever it holds.
    EXPECT_EQ(r.moved, 2);
    EXPECT_EQ(Names(to), (std::set<std::string>{"0A0B0C0D", "ABCDEFGH"}));
    EXPECT_EQ(TempDir::Read(to + "0A0B0C0D/01.wav"), "wave");
    EXPECT_EQ(Names(from), (std::set<std::string>{"0A0B0C0D_2", "readme.txt", "1234567"}));
}

TEST_F(FolderMoveTest, ANewFolderInsideAMatchingEntryIsNotMovedIntoItself) {
    fs::create_directories(from + "0A0B0C0D");
    // The target lies inside an entry whose name matches, and a folder cannot be moved into
    // itself.
    const std::string inside = from + "0A0B0C0D/rec/";
    const dm::FolderMoveReport r = dm::MoveThumbnailEntries(from, inside);
    EXPECT_TRUE(r.folderReady);
    EXPECT_EQ(r.moved, 0);
    // The entry is skipped and counted as left, while the new folder inside it has still been
    // made.
    EXPECT_EQ(r.left, 1);
    EXPECT_TRUE(fs::is_directory(inside));
}

TEST_F(FolderMoveTest, AFolderThatCannotBeMadeMovesNothing) {
    Put("0A0B0C0D.DIX");
    // A plain file stands where a parent folder is needed, so creating the target must fail.
    TempDir::Write(tmp.file("plain-file"), "");
    const dm::FolderMoveReport r = dm::MoveCollectionFiles(from, tmp.file("plain-file/sub/"));
    EXPECT_FALSE(r.folderReady);
    EXPECT_EQ(r.moved, 0);
    EXPECT_EQ(Names(from), std::set<std::string>{"0A0B0C0D.DIX"});
}

TEST_F(FolderMoveTest, AMissingOldFolderMovesNothing) {
    const dm::FolderMoveReport r = dm::MoveCollectionFiles(tmp.file("absent/"), to);
    // The new folder is prepared even when there is nothing to take from the old one.
    EXPECT_TRUE(r.folderReady);
    EXPECT_EQ(r.moved + r.left, 0);
}

} // namespace

namespace {

// A new folder in /dev/shm ("" when that is on the same file system as
// `here`, or missing): a move there copies instead of renaming.
std::string FolderOnAnotherFileSystem(const TempDir& here, const std::string& prefix) {
    std::error_code ec;
    if (!fs::is_directory("/dev/shm", ec))
        return {};
    // The process id keeps test runs at the same time apart, and the prefix keeps the tests of one
    // run apart.
    const std::string there = "/dev/shm/" + prefix + std::to_string(::getpid()) + "/";
    fs::create_directories(there, ec);
    // The word struct is needed, because the function stat hides the type of the same name.
    struct stat a {
    }, b{};
    // Equal device numbers mean one file system, where a rename would do and the copy would go
    // untested. A failed call is treated the same way: the folder is removed and the caller skips
    // its test.
    if (ec || ::stat(here.str().c_str(), &a) != 0 || ::stat(there.c_str(), &b) != 0 || a.st_dev == b.st_dev) {
        fs::remove_all(there, ec);
        return {};
    }
    return there;
}

TEST(FolderMoveAcrossFileSystems, AFolderIsCopiedWholeThenRemoved) {
    TempDir here;
    std::error_code ec;
    const std::string there = FolderOnAnotherFileSystem(here, "dm-move-");
    if (there.empty())
        GTEST_SKIP() << "one file system only";
    fs::create_directories(here.file("0A0B0C0D"));
    TempDir::Write(here.file("0A0B0C0D/01.wav"), "wave");
    // Same name on both sides, so this entry must stay while the folder beside it is copied.
    TempDir::Write(there + "ABCDEFGH", "already there");
    TempDir::Write(here.file("ABCDEFGH"), "mine");

    const dm::FolderMoveReport r = dm::MoveThumbnailEntries(here.str(), there);
    EXPECT_EQ(r.moved, 1);
    EXPECT_EQ(r.left, 1);
    EXPECT_EQ(TempDir::Read(there + "0A0B0C0D/01.wav"), "wave");
    // The old folder goes away once its copy is in place, so the result looks like an ordinary
    // move.
    EXPECT_FALSE(fs::exists(here.file("0A0B0C0D")));
    EXPECT_EQ(TempDir::Read(here.file("ABCDEFGH")), "mine");
    EXPECT_EQ(TempDir::Read(there + "ABCDEFGH"), "already there");
    // No entry with this suffix may remain beside the finished folder.
    EXPECT_FALSE(fs::exists(there + "0A0B0C0D.dm-moving"));
    // This folder lies outside the temporary one, so the test removes it itself.
    fs::remove_all(there, ec);
}

TEST(FolderMoveAcrossFileSystems, CopiedFilesKeepTheirModificationTimes) {
    TempDir here;
    std::error_code ec;
    const std::string there = FolderOnAnotherFileSystem(here, "dm-move-times-");
    if (there.empty())
        GTEST_SKIP() << "one file system only";
    const auto when = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
    TempDir::Write(here.file("0A0B0C0D.DIX"), "header");
    fs::last_write_time(here.file("0A0B0C0D.DIX"), when);
    fs::create_directories(here.file("0A0B0C0D"));
    TempDir::Write(here.file("0A0B0C0D/01.wav"), "wave");
    fs::last_write_time(here.file("0A0B0C0D/01.wav"), when);
    // Set last, because creating a file inside a folder changes the folder's own modification
    // time.
    fs::last_write_time(here.file("0A0B0C0D"), when);

    // The first call takes the DIX file and passes over the folder, which the second call then
    // moves.
    EXPECT_EQ(dm::MoveCollectionFiles(here.str(), there).moved, 1);
    EXPECT_EQ(dm::MoveThumbnailEntries(here.str(), there).moved, 1);
    EXPECT_EQ(fs::last_write_time(there + "0A0B0C0D.DIX"), when);
    EXPECT_EQ(fs::last_write_time(there + "0A0B0C0D/01.wav"), when);
    // Copying files into the new folder changes its time, so the old time can only hold if it is
    // set after the contents.
    EXPECT_EQ(fs::last_write_time(there + "0A0B0C0D"), when);
    fs::remove_all(there, ec);
}

} // namespace
