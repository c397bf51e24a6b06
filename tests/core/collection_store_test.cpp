// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/collection_store.h"
#include "core/sjis.h"

#include "core/store_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

using namespace dm;
using namespace dmtest;

namespace {

// Exercises writing, finding, listing and deleting albums, checking both the returned records and
// the files left on disk. An album is a 412-byte .DIX header and a .DCD file of 144 bytes per
// track under one base name, which is the key for ReadAlbumHeader and ReadTracks. The lookup tests
// write with store(), build the disc's side with DiscAlbum() and Lengths(), and pass it to
// FindAlbum. Each StoreTest case has a TempDir of its own; the ReadyForSending rules need no
// files.
constexpr uint32_t kId = 0x170C3103u;
const std::vector<int32_t> kLengths = {183000, 227360, 200000};

// The caller's side of a lookup: the disc in the drive.
AlbumRecord DiscAlbum(int32_t total = 600000, int tracks = 3) {
    // Title and file name are not filled in, so text found there after a lookup came from the
    // store. The track count is narrowed to a signed byte, so pass at most 127.
    AlbumRecord a = EmptyAlbum();
    a.DiscID = kId;
    a.TrackCount = int8_t(tracks);
    a.TotalLength = total;
    return a;
}

// Slots past the end of the list stay 0 and entries past the tenth are dropped, so a twelve-track
// list gives its first ten.
TocLengths Lengths(std::vector<int32_t> l) {
    TocLengths t{};
    for (std::size_t i = 0; i < l.size() && i < 10; ++i)
        t[i] = l[i];
    return t;
}

struct StoreTest : ::testing::Test {
    TempDir dir;
    std::string folder() const { return dir.path(); }
    // The first true makes WriteAlbum choose a free name and put it in a.FileName, so the returned
    // record carries the name used on disk. EXPECT is used because ASSERT needs a function
    // returning void.
    AlbumRecord store(const std::string& title = "Album", int32_t total = 600000,
                      std::vector<int32_t> lengths = kLengths) {
        AlbumRecord a = MakeAlbum(kId, total, lengths, title);
        EXPECT_TRUE(WriteAlbum(folder(), a, MakeTracks(lengths), true, true));
        return a;
    }
};

} // namespace

TEST_F(StoreTest, WriteThenFindFillsTheAlbumAndKeepsTheDiscValues) {
    AlbumRecord stored = store("First", 601000);
    EXPECT_EQ(stored.FileName.View(), "170C3103");
    EXPECT_TRUE(FileExists(folder() + "170C3103.DIX"));
    EXPECT_EQ(ReadBytes(folder() + "170C3103.DCD").size(), 3u * 144);

    AlbumRecord disc = DiscAlbum(600000);
    // 601000 against 600000 is within the tolerance, yet different enough to show which side's
    // length survives the match.
    ASSERT_TRUE(FindAlbum(folder(), disc, Lengths(kLengths)));
    EXPECT_EQ(disc.Title.View(), "First");
    EXPECT_EQ(int32_t(disc.TotalLength), 600000) << "the disc's own length stays";
    EXPECT_EQ(uint32_t(disc.DiscID), kId);
    EXPECT_EQ(disc.FileName.View(), "170C3103");
}

TEST_F(StoreTest, TotalLengthToleranceIsBelow5000) {
    store("A", 600000);
    struct Case {
        int32_t disc;
        bool match;
    };
    // 604999 and 595001 are 4999 away from the stored 600000 and match; 605000 and 595000 are 5000
    // away and do not.
    for (const Case c : {Case{604999, true}, Case{595001, true}, Case{605000, false}, Case{595000, false}}) {
        AlbumRecord disc = DiscAlbum(c.disc);
        EXPECT_EQ(FindAlbum(folder(), disc, Lengths(kLengths)), c.match) << c.disc;
    }
}

TEST_F(StoreTest, TrackLengthToleranceIs3000AndOnlyTenTracksCount) {
    std::vector<int32_t> twelve(12, 100000);
    store("Twelve", 1200000, twelve);
    struct Case {
        std::size_t track;
        int32_t delta;
        bool match;
    };
    // The limit of 3000 is inclusive both ways. Index 9 is the tenth track and still counts; index
    // 10 may be off by 90000, since Lengths() leaves it out. The total stays 1200000 so that the
    // track lengths alone decide.
    const Case cases[] = {{0, 3000, true}, {0, -3000, true}, {0, 3001, false}, {9, -3001, false}, {10, 90000, true}};
    for (const auto& c : cases) {
        std::vector<int32_t> disc = twelve;
        disc[c.track] += c.delta;
        AlbumRecord a = DiscAlbum(1200000, 12);
        EXPECT_EQ(FindAlbum(folder(), a, Lengths(disc)), c.match) << c.track << " " << c.delta;
    }
}

TEST_F(StoreTest, TrackCountMustBeEqual) {
    store();
    AlbumRecord a = DiscAlbum(600000, 4);
    EXPECT_FALSE(FindAlbum(folder(), a, Lengths({183000, 227360, 200000, 0})));
    EXPECT_EQ(a.Title.View(), "") << "a miss leaves the record as it was";
}

TEST_F(StoreTest, CandidateWithoutTracksFileNeverMatches) {
    store();
    std::filesystem::remove(folder() + "170C3103.DCD");
    AlbumRecord a = DiscAlbum();
    EXPECT_FALSE(FindAlbum(folder(), a, Lengths(kLengths)));
}

TEST_F(StoreTest, SameIdAlbumsGetSuffixedNamesAndFirstMatchWins) {
    EXPECT_EQ(store("one").FileName.View(), "170C3103");
    EXPECT_EQ(store("two").FileName.View(), "170C3103_2");
    EXPECT_EQ(store("three").FileName.View(), "170C3103_3");
    EXPECT_EQ(store("four").FileName.View(), "170C3103_4");
    AlbumRecord a = DiscAlbum();
    ASSERT_TRUE(FindAlbum(folder(), a, Lengths(kLengths)));
    EXPECT_EQ(a.Title.View(), "one");
}

TEST_F(StoreTest, NoFreeNameRefusesAndOverwritesNothing) {
    WriteBytes(folder() + "170C3103.DIX", std::string(412, 'a'));
    // The bare name and the suffixes 2 to 99 make 99 taken names. WriteAlbum must then fail
    // instead of going on to 100 or reusing one.
    for (int n = 2; n <= 99; ++n)
        WriteBytes(folder() + "170C3103_" + std::to_string(n) + ".DIX", std::string(412, 'a'));
    AlbumRecord a = MakeAlbum(kId, 600000, kLengths);
    EXPECT_FALSE(WriteAlbum(folder(), a, MakeTracks(kLengths), true, true));
    EXPECT_EQ(ReadBytes(folder() + "170C3103_99.DIX"), std::string(412, 'a'));
    EXPECT_FALSE(FileExists(folder() + "170C3103_100.DIX"));
}

TEST_F(StoreTest, FileNameOnDiskIsAuthoritative) {
    AlbumRecord a = store();
    // The stored field says something else, even a path.
    a.FileName.Set("../../evil");
    std::string raw(reinterpret_cast<const char*>(Normalized(a).Bytes()), 412);
    WriteBytes(folder() + "170C3103.DIX", raw);
    AlbumRecord disc = DiscAlbum();
    ASSERT_TRUE(FindAlbum(folder(), disc, Lengths(kLengths)));
    EXPECT_EQ(disc.FileName.View(), "170C3103");
    const auto all = ReadAllHeaders(folder());
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].FileName.View(), "170C3103");
}

TEST_F(StoreTest, UnsafeBaseNamesNeverLeaveTheFolder) {
    dir.sub("inner");
    WriteBytes(folder() + "inner/X.DIX", std::string(412, '\x01'));
    for (const char* bad : {"../X", "inner/X", "..", "a.b"}) {
        AlbumRecord a = EmptyAlbum();
        a.FileName.Set(bad);
        EXPECT_FALSE(ReadAlbumHeader(folder(), a)) << bad;
        // For a stored album ReadTracks answers 0 when the count is 0, so the count is set to 1
        // here to ask for a real read.
        a.TrackCount = 1;
        TrackList t;
        EXPECT_EQ(ReadTracks(folder(), a, t), -1) << bad;
        EXPECT_FALSE(WriteAlbum(folder(), a, t, false, true)) << bad;
    }
    // Joined to inner/, this name leads back to inner/X.DIX, so a delete that merely joined the
    // strings would remove that file.
    DeleteAlbum(folder() + "inner/", folder(), "../inner/X");
    EXPECT_TRUE(FileExists(folder() + "inner/X.DIX"));
}

TEST_F(StoreTest, ReadTracksResults) {
    AlbumRecord a = store();
    TrackList t;
    EXPECT_EQ(ReadTracks(folder(), a, t), 3);
    EXPECT_EQ(t[2].Title.View(), "Track 3");

    AlbumRecord none = a;
    // Zero and negative counts mean an empty album, not an error, and clear the three tracks the
    // call above left in t.
    none.TrackCount = 0;
    EXPECT_EQ(ReadTracks(folder(), none, t), 0);
    none.TrackCount = -5;
    EXPECT_EQ(ReadTracks(folder(), none, t), 0);
    EXPECT_TRUE(t.empty());

    // Garbage track count larger than the file: unreadable, no overread.
    AlbumRecord big = a;
    // 127 records would need 18288 bytes; the file has 432.
    big.TrackCount = 127;
    EXPECT_EQ(ReadTracks(folder(), big, t), -1);
    // A file cut in the middle of the last record.
    WriteBytes(folder() + "170C3103.DCD", ReadBytes(folder() + "170C3103.DCD").substr(0, 300));
    // 300 bytes hold two whole records (288) and 12 bytes of the third. The answer is -1, not the
    // 2 that could be read.
    EXPECT_EQ(ReadTracks(folder(), a, t), -1);
    AlbumRecord missing = a;
    missing.FileName.Set("00000000");
    EXPECT_EQ(ReadTracks(folder(), missing, t), -1);
}

TEST_F(StoreTest, ReadAlbumHeaderKeepsTheKey) {
    store("Stored");
    AlbumRecord a = EmptyAlbum();
    a.FileName.Set("170C3103");
    ASSERT_TRUE(ReadAlbumHeader(folder(), a));
    EXPECT_EQ(a.Title.View(), "Stored");
    EXPECT_EQ(a.FileName.View(), "170C3103");
    WriteBytes(folder() + "EMPTY.DIX", "");
    a.FileName.Set("EMPTY");
    EXPECT_FALSE(ReadAlbumHeader(folder(), a));
    a.FileName.Set("NOPE");
    EXPECT_FALSE(ReadAlbumHeader(folder(), a));
}

TEST_F(StoreTest, ExtensionsAndPrefixMatchWithoutRegardToCase) {
    store("lower");
    std::filesystem::rename(folder() + "170C3103.DIX", folder() + "170c3103.dix");
    std::filesystem::rename(folder() + "170C3103.DCD", folder() + "170c3103.dcd");
    AlbumRecord disc = DiscAlbum();
    ASSERT_TRUE(FindAlbum(folder(), disc, Lengths(kLengths)));
    // The name comes back in the spelling found on disk, not rebuilt from the identifier.
    EXPECT_EQ(disc.FileName.View(), "170c3103");
    // Rewriting keeps the one file instead of adding an upper-case twin.
    disc.Title.Set("edited");
    ASSERT_TRUE(WriteAlbum(folder(), disc, MakeTracks(kLengths), false, true));
    EXPECT_EQ(CountAlbums(folder()), 1);
    // A new album with the same id sees the lower-case name as taken.
    EXPECT_EQ(store("second").FileName.View(), "170C3103_2");
}

TEST_F(StoreTest, WritesReplaceWholeFilesAndLeaveNoTemporaries) {
    AlbumRecord a = store("long", 600000, std::vector<int32_t>(12, 50000));
    a.TrackCount = 2;
    ASSERT_TRUE(WriteAlbum(folder(), a, MakeTracks({1, 2}), false, true));
    // Down from 12 records (1728 bytes) to 288: writing over the old file without cutting it would
    // leave a tail of stale tracks.
    EXPECT_EQ(ReadBytes(folder() + "170C3103.DCD").size(), 2u * 144);
    for (const auto& e : std::filesystem::directory_iterator(folder()))
        EXPECT_EQ(e.path().string().find(".tmp"), std::string::npos) << e.path();
}

TEST_F(StoreTest, FailedWriteKeepsTheOldAlbumWhole) {
    AlbumRecord a = store("old");
    // The track file cannot be replaced: a folder stands in its place. The
    // header must not change either.
    std::filesystem::remove(folder() + "170C3103.DCD");
    // A file cannot be renamed over a directory, so replacing the .DCD fails whatever rights the
    // user has.
    dir.sub("170C3103.DCD");
    a.Title.Set("new");
    EXPECT_FALSE(WriteAlbum(folder(), a, MakeTracks(kLengths), false, true));
    AlbumRecord back = EmptyAlbum();
    back.FileName.Set("170C3103");
    ASSERT_TRUE(ReadAlbumHeader(folder(), back));
    EXPECT_EQ(back.Title.View(), "old");
    EXPECT_EQ(CountAlbums(folder()), 1);
    for (const auto& e : std::filesystem::directory_iterator(folder()))
        EXPECT_EQ(e.path().string().find(".tmp"), std::string::npos) << e.path();
}

TEST_F(StoreTest, WriteFailsWhenTheFolderIsMissing) {
    AlbumRecord a = MakeAlbum(kId, 1, kLengths);
    EXPECT_FALSE(WriteAlbum(folder() + "missing/", a, MakeTracks(kLengths), true, true));
}

TEST_F(StoreTest, CountAndReadAllSkipUnreadableFiles) {
    store("a");
    store("b");
    WriteBytes(folder() + "00000001.DIX", ""); // yields no bytes
    WriteBytes(folder() + "notes.txt", "x");
    dir.sub("FOLDER.DIX"); // a folder is not an album
    // The empty .DIX is counted although no header can be read from it, so the count may be higher
    // than the number of records ReadAllHeaders returns.
    EXPECT_EQ(CountAlbums(folder()), 3);
    std::vector<AlbumRecord> slots(3);
    EXPECT_EQ(ReadAllHeaders(folder(), slots.data(), 3), 2);
    // 00000001 sorts before 170C3103, yet slot 0 holds the first readable album: a skipped file
    // leaves no gap.
    EXPECT_EQ(slots[0].Title.View(), "a");
    EXPECT_EQ(slots[1].FileName.View(), "170C3103_2");
    EXPECT_EQ(ReadAllHeaders(folder(), slots.data(), 1), 1);
    EXPECT_EQ(CountAlbums(folder() + "nowhere/"), 0);
}

TEST_F(StoreTest, HeadersComeInByteOrderOfTheirFileNames) {
    // Names alike in their first eight bytes, a prefix, letter case, a
    // byte above 0x7F: the order is that of a byte-wise compare.
    const std::vector<std::string> names = {"ABCDEFGHI",    "abcdefgh",   "ABCDEFGH", "ABCDEFG",
                                            "ABCDEFGH\xB1", "ABCDEFGH_2", "ABCDEFGA"};
    for (const auto& n : names)
        WriteBytes(folder() + n + ".DIX", std::string(412, '\0'));
    std::vector<std::string> got;
    for (const AlbumRecord& a : ReadAllHeaders(folder()))
        got.emplace_back(a.FileName.View());
    // Bytes compare as unsigned: I (0x49), then _ (0x5F), then 0xB1, and capitals before small
    // letters. With signed char the 0xB1 name would come before ABCDEFGHI.
    EXPECT_EQ(got,
              (std::vector<std::string>{"ABCDEFG", "ABCDEFGA", "ABCDEFGH", "ABCDEFGHI", "ABCDEFGH_2", "ABCDEFGH\xB1",
                                        "abcdefgh"}));
}

TEST_F(StoreTest, DeleteAlbumRemovesItsFilesAndThumbnailsOnly) {
    store();
    const std::string rec = dir.sub("Rec");
    const std::string thumbs = dir.sub("Rec/170C3103");
    WriteBytes(thumbs + "01.WAV", "w");
    WriteBytes(thumbs + "02.WAV", "w");
    WriteBytes(folder() + "170C3103.DPT", "p");
    WriteBytes(folder() + "170C3103.JPG", "j");
    DeleteAlbum(folder(), rec, "170C3103");
    EXPECT_FALSE(FileExists(folder() + "170C3103.DIX"));
    EXPECT_FALSE(FileExists(folder() + "170C3103.DCD"));
    EXPECT_FALSE(FileExists(folder() + "170C3103.DPT"));
    EXPECT_FALSE(FileExists(thumbs));
    // The .JPG shares the base name but must stay, so a delete cannot simply take everything with
    // that name.
    EXPECT_TRUE(FileExists(folder() + "170C3103.JPG"));
}

TEST(ReadyForSending, Rules) {
    // Builds a fresh passing record on each call, so the cases below can change one field at a
    // time. With Foreign at 0 the title and artist may be Japanese, and their readings are
    // checked.
    auto japanese = [] {
        AlbumRecord a = MakeAlbum(kId, 1, kLengths, Sjis("題名"));
        a.Foreign = 0;
        a.Artist.Set(Sjis("歌手"));
        a.Category.Set(Sjis("ﾛｯｸ"));
        a.TitleReading.Set(Sjis("ﾀﾞｲﾒｲ"));
        a.ArtistReading.Set(Sjis("ｶｼｭ"));
        return a;
    };
    const TrackList tracks = MakeTracks(kLengths);
    EXPECT_TRUE(IsReadyForSending(japanese(), tracks));
    AlbumRecord a = japanese();
    // Japanese text is refused in the URL but accepted in the remarks.
    a.Url.Set(Sjis("例.jp"));
    EXPECT_FALSE(IsReadyForSending(a, tracks));
    a = japanese();
    a.Remarks.Set(Sjis("備考"));
    EXPECT_TRUE(IsReadyForSending(a, tracks));
    a = japanese();
    // Full-width katakana is refused in a reading where the half-width form passed.
    a.TitleReading.Set(Sjis("ダイメイ"));
    EXPECT_FALSE(IsReadyForSending(a, tracks));
    a = japanese();
    a.ArtistReading.Set("  ");
    EXPECT_FALSE(IsReadyForSending(a, tracks));

    // From here on the record is as MakeAlbum returns it, with no readings set by the test. One
    // half-width kana in a single track title, or one full-width letter in the artist, is enough
    // to refuse it.
    AlbumRecord w = MakeAlbum(kId, 1, kLengths);
    EXPECT_TRUE(IsReadyForSending(w, tracks));
    TrackList kana = tracks;
    kana[1].Title.Set(Sjis("ｱ"));
    EXPECT_FALSE(IsReadyForSending(w, kana));
    TrackList blank = tracks;
    blank[2].Title.Set(" ");
    EXPECT_FALSE(IsReadyForSending(w, blank));
    w.Artist.Set(Sjis("ａ"));
    EXPECT_FALSE(IsReadyForSending(w, tracks));
    w = MakeAlbum(kId, 1, kLengths);
    w.Category.Set("");
    EXPECT_FALSE(IsReadyForSending(w, tracks));
}
