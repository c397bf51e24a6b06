// SPDX-License-Identifier: GPL-3.0-or-later
// The playlist editor's program list, the playlist file and the checks
// before the editor opens.
#include "core/sjis.h"
#include "options/program_file_writer.h"
#include "options/program_list.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace dm {
namespace {

// Follows a program list from a sample album through its edits to the block of bytes and the
// playlist file, then checks when the editor may open. The helpers build the album, read the list
// back as track numbers and build a block. Tracks count from 1 and rows from 0, so Insert(4, 1)
// puts track 4 in the second row. A list is loaded from a block, edited, and written over the
// earlier block by ToBlock.
TrackList Tracks(std::initializer_list<int32_t> lengths) {
    TrackList tracks;
    int n = 0;
    for (int32_t ms : lengths) {
        TrackRecord t = EmptyTrack();
        t.Length = ms;
        t.Title = Sjis("曲" + std::to_string(++n));
        tracks.push_back(t);
    }
    return tracks;
}

// Reduces the rows to their track numbers, so one comparison checks both the content and the order
// after an edit.
std::vector<int> Entries(const ProgramList& list) {
    std::vector<int> v;
    for (const ProgramRow& r : list.Rows())
        v.push_back(r.track);
    return v;
}

// Byte 0 holds the count and entry i goes to byte i + 1: Block({3, 2, 1}) starts 3, 3, 2, 1. The
// length is not checked here, so callers must keep within the block.
ProgramBlock Block(std::vector<int> entries) {
    ProgramBlock b;
    b.bytes[0] = uint8_t(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        b.bytes[i + 1] = uint8_t(entries[i]);
    return b;
}

TEST(ProgramList, TheSameTrackSentThreeTimesIsStoredThreeTimes) {
    ProgramList list(Tracks({60000, 42500, 59500}));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(list.Append(2));
    EXPECT_EQ(Entries(list), (std::vector<int>{2, 2, 2}));
    EXPECT_TRUE(list.Changed());
    // 42.5 s rounds to 42 (half to even): three times 00：42.
    EXPECT_EQ(SjisToUtf8(list.Rows()[0].length), "00：42");
    // The total adds the rounded row lengths, 3 x 42 = 126 s. Adding the milliseconds first would
    // give 127.5 s and another text.
    EXPECT_EQ(SjisToUtf8(list.TotalText()), "02：06");
    const ProgramBlock b = list.ToBlock(ProgramBlock{});
    EXPECT_EQ(b.Count(), 3);
    // Entry counts from 1, so Entry(1) and Entry(3) are the first and last of the three.
    EXPECT_EQ(b.Entry(1), 2);
    EXPECT_EQ(b.Entry(3), 2);
}

TEST(ProgramList, StopsAtNinetyNineEntries) {
    ProgramList list(Tracks({1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000}));
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(list.AppendAll());
    EXPECT_EQ(list.size(), 90);
    EXPECT_TRUE(list.AppendAll()); // nine more fit
    EXPECT_EQ(list.size(), 99);
    // The tenth round starts at 90 entries and has room for tracks 1 to 9 only. It still returns
    // true, because something was added; the next one adds nothing and returns false.
    EXPECT_EQ(list.Rows().back().track, 9);
    EXPECT_FALSE(list.AppendAll());
    EXPECT_FALSE(list.Append(1));
    EXPECT_FALSE(list.Insert(1, 0)); // a drop from the source
    EXPECT_EQ(list.Move(98, 0), 0); // moving within stays possible
    EXPECT_EQ(list.size(), 99);
}

TEST(ProgramList, EditingCommands) {
    ProgramList list(Tracks({1000, 2000, 3000, 4000}));
    list.Load(Block({1, 2, 3, 4}));
    EXPECT_FALSE(list.Changed());
    // A move that cannot be made returns -1 and must leave Changed false, or an untouched list
    // would count as edited.
    EXPECT_EQ(list.Up(0), -1);
    EXPECT_EQ(list.Down(3), -1);
    EXPECT_EQ(list.Up(-1), -1);
    EXPECT_FALSE(list.Changed());
    // Up and Down return the row's new place, so the caller can keep it selected.
    EXPECT_EQ(list.Up(2), 1);
    EXPECT_EQ(Entries(list), (std::vector<int>{1, 3, 2, 4}));
    EXPECT_TRUE(list.Changed());
    EXPECT_EQ(list.Down(0), 1);
    EXPECT_EQ(Entries(list), (std::vector<int>{3, 1, 2, 4}));
    // Drags: before row 3 (the 4), to the end, to the top.
    EXPECT_EQ(list.Move(0, 3), 2);
    // The target is counted before the row is taken out: removing row 0 shifts the 4 from row 3 to
    // row 2, so the moved entry lands at 2.
    EXPECT_EQ(Entries(list), (std::vector<int>{1, 2, 3, 4}));
    // A target past the end means the end, here row 3 of four.
    EXPECT_EQ(list.Move(0, 99), 3);
    EXPECT_EQ(Entries(list), (std::vector<int>{2, 3, 4, 1}));
    EXPECT_EQ(list.Move(3, 0), 0);
    EXPECT_EQ(Entries(list), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(list.Insert(4, 1));
    EXPECT_EQ(Entries(list), (std::vector<int>{1, 4, 2, 3, 4}));
    EXPECT_FALSE(list.Insert(5, 0)); // no such track on the album
    // Del selects the row now at that place, or the new last row.
    EXPECT_EQ(list.Delete(1), 1);
    EXPECT_EQ(list.Delete(3), 2);
    EXPECT_EQ(Entries(list), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list.Delete(7), -1);
    EXPECT_TRUE(list.DeleteAll());
    // The result tells whether anything was removed, so a second call on the empty list is false.
    EXPECT_FALSE(list.DeleteAll());
    EXPECT_EQ(list.Delete(0), -1);
    EXPECT_EQ(list.TotalText(), "");
}

TEST(ProgramList, EntriesOutsideTheAlbumShowAsUnknownAndAreKept) {
    ProgramList list(Tracks({61000, 62000}));
    // The album has two tracks, so 0 and 7 match none of them. Load accepts such entries although
    // Insert refuses them.
    list.Load(Block({1, 0, 7, 2}));
    ASSERT_EQ(list.size(), 4);
    EXPECT_TRUE(list.Rows()[0].known);
    EXPECT_FALSE(list.Rows()[1].known);
    EXPECT_FALSE(list.Rows()[2].known);
    EXPECT_EQ(SjisToUtf8(list.Rows()[2].title), "（不明なトラック）");
    EXPECT_EQ(list.Rows()[2].track, 7);
    // They add nothing to the total; saving keeps them as they were.
    EXPECT_EQ(SjisToUtf8(list.TotalText()), "02：03");
    const ProgramBlock b = list.ToBlock(Block({1, 0, 7, 2}));
    EXPECT_EQ(b.bytes, Block({1, 0, 7, 2}).bytes);
}

TEST(ProgramList, SavingKeepsTheBytesPastTheEntries) {
    ProgramList list(Tracks({1000, 2000, 3000}));
    ProgramBlock before = Block({3, 2, 1});
    // This byte lies far past the three entries, so it shows whether saving clears the rest of the
    // block.
    before.bytes[99] = 0x55;
    list.Load(before);
    list.Delete(0);
    // The rows are now 2 and 1, so bytes 0 to 2 become 2, 2, 1 and the bytes after them come from
    // the block passed in.
    const ProgramBlock after = list.ToBlock(before);
    EXPECT_EQ(after.bytes[0], 2);
    EXPECT_EQ(after.bytes[1], 2);
    EXPECT_EQ(after.bytes[2], 1);
    EXPECT_EQ(after.bytes[3], 1); // what the block held before
    EXPECT_EQ(after.bytes[99], 0x55);
}

TEST(ProgramFile, WritesOneHundredBytesOrDeletesTheFile) {
    dmtest::TempDir dir;
    const std::string path = ProgramFilePath(dir.str(), "0A1B2C03");
    EXPECT_EQ(path, dir.file("0A1B2C03.DPG"));
    EXPECT_TRUE(SaveProgramFile(path, Block({3, 3, 3})));
    const std::string bytes = dmtest::TempDir::Read(path);
    ASSERT_EQ(bytes.size(), 100u);
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x03\x03\x03\x03", 4));
    // An empty list is stored as no file at all, and a file that is already gone counts as
    // success.
    EXPECT_TRUE(SaveProgramFile(path, Block({})));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(SaveProgramFile(path, Block({}))); // nothing there to delete
    // A name that is not a base name of the store is never a path.
    EXPECT_EQ(ProgramFilePath(dir.str(), "../x"), "");
    // The empty path given for a bad name makes saving fail, so such a name cannot lead to a
    // write.
    EXPECT_FALSE(SaveProgramFile("", Block({1})));
}

TEST(ProgramEditorChecks, RefusalsInTheirOrder) {
    PlayerState p;
    p.transportState = TransportState::NoDisc;
    // Program mode is on from the start, so the earlier messages show that the disc and the
    // registration are checked before the mode.
    p.playMode = PlayMode::Program;
    auto r = ProgramEditorRefusal(p);
    ASSERT_TRUE(r);
    EXPECT_EQ(SjisToUtf8(r->line1), "ＣＤが入っていません。");
    p.transportState = TransportState::Initial;
    EXPECT_TRUE(ProgramEditorRefusal(p));
    p.transportState = TransportState::Stopped;
    r = ProgramEditorRefusal(p);
    ASSERT_TRUE(r);
    EXPECT_EQ(SjisToUtf8(r->line1), "プログラムプレイリストを作成するには、先に蔵書登録が必要です。");
    // A file name on the current album is what makes it count as registered.
    p.CurrentAlbum.FileName = "0A1B2C03";
    r = ProgramEditorRefusal(p);
    ASSERT_TRUE(r);
    EXPECT_EQ(SjisToUtf8(r->line1), "現在プログラムプレイモードです。");
    EXPECT_EQ(SjisToUtf8(r->line2), "リストを作成するには、いったんプログラムプレイモードを解除して下さい。");
    p.playMode = PlayMode::Normal;
    EXPECT_FALSE(ProgramEditorRefusal(p));
}

} // namespace
} // namespace dm
