// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/legacy_conversion.h"

#include "core/collection_store.h"
#include "core/disc_id.h"
#include "core/sjis.h"
#include "core/store_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using dmtest::FileExists;
using dmtest::ReadBytes;
using dmtest::WriteBytes;

// Converts old single-file collections in temporary folders and checks what is left on disk. A
// Legacy value is laid out by LegacyRecord, the records are joined into MyAlbum.DCD, and
// WriteTrackFile supplies the separate track file without which an album is skipped. The
// conversion is then judged by its counts and by the files it leaves: headers, markers, point
// files and the old file under its done name. Text must already be Shift-JIS when it enters a
// Legacy, because lengths are counted in bytes.
struct Legacy {
    uint32_t id = 0;
    int8_t tracks = 0;
    uint8_t foreign = 0;
    std::string title, artist, category, year, location, label, url, remarks; // Shift-JIS
    int32_t total = 0;
};

// Writes a length byte followed by the text, cut to the capacity in bytes. The record needs
// capacity + 1 bytes from the offset: a title at 6 with capacity 64 puts its length at 6 and its
// text in 7 to 70, so the next field starts at 71.
void PutText(std::string& r, std::size_t offset, std::size_t capacity, const std::string& text) {
    const std::size_t n = std::min(text.size(), capacity);
    r[offset] = char(n);
    std::memcpy(&r[offset + 1], text.data(), n);
}

// Stores the low byte first whatever the host's byte order: 0x0A1B2C3D becomes 3D 2C 1B 0A.
void PutU32(std::string& r, std::size_t offset, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        r[offset + std::size_t(i)] = char(v >> (8 * i));
}

// One 428-byte record of "MyAlbum.DCD".
std::string LegacyRecord(const Legacy& a) {
    // Starting from zeros leaves gaps and the unused tail of each text field zero, since PutText
    // does not clear them.
    std::string r(dm::kLegacyAlbumSize, '\0');
    PutU32(r, 0, a.id);
    r[4] = char(a.tracks);
    r[5] = char(a.foreign);
    PutText(r, 6, 64, a.title);
    PutText(r, 71, 64, a.artist);
    PutU32(r, 136, uint32_t(a.total));
    // Each text field takes its capacity plus one length byte, so the offsets follow from each
    // other: 140 + 21 = 161, 161 + 7 = 168, and the last, 299 + 129, ends at 428.
    PutText(r, 140, 20, a.category);
    PutText(r, 161, 6, a.year);
    PutText(r, 168, 32, a.location);
    PutText(r, 201, 32, a.label);
    PutText(r, 234, 64, a.url);
    PutText(r, 299, 128, a.remarks);
    return r;
}

void WriteTrackFile(const std::string& folder, uint32_t id, int count) {
    // The count becomes a vector size and so must not be negative. Each track lasts 180000 ms.
    const dm::TrackList tracks = dmtest::MakeTracks(std::vector<int32_t>(std::size_t(count), 180000));
    std::string bytes;
    for (const auto& t : tracks)
        bytes.append(reinterpret_cast<const char*>(t.Bytes()), dm::TrackRecord::kSize);
    WriteBytes(folder + dm::DiscIdText(id) + ".DCD", bytes);
}

// Only the out track at byte 8 and the out position at byte 12 vary between cases; the rest is
// fixed. A position of -1 is stored as four FF bytes.
std::string PointFile(uint8_t outTrack, int32_t outPosition) {
    std::string p(16, '\0');
    p[0] = 1;
    PutU32(p, 4, 2000);
    p[8] = char(outTrack);
    PutU32(p, 12, uint32_t(outPosition));
    return p;
}

dm::AlbumRecord ReadDix(const std::string& folder, uint32_t id) {
    dm::AlbumRecord a = dm::EmptyAlbum();
    // The header is looked up by this name, the eight hex digits of the id, so it has to be set
    // before the read.
    a.FileName = dm::DiscIdText(id);
    // ASSERT cannot be used in a function that returns a value, so after a failed read the caller
    // goes on with whatever the record holds.
    EXPECT_TRUE(dm::ReadAlbumHeader(folder, a));
    return a;
}

class LegacyConversion : public ::testing::Test {
protected:
    // Must stay above the folder member: members are initialised in declaration order, and folder
    // reads its path from here. Each test gets a fresh fixture and so an empty folder.
    dmtest::TempDir tmp;
    std::string folder = tmp.path();
};

TEST_F(LegacyConversion, ThreeAlbumsOneWithoutTrackFile) {
    Legacy rock{0x0A1B2C3D,
                3,
                0,
                dm::Sjis("テスト曲名集"),
                dm::Sjis("歌手"),
                dm::Sjis("ﾛｯｸ"),
                "1997",
                dm::Sjis("棚A"),
                "Label",
                "www.example.jp",
                std::string(100, 'r'),
                2400000};
    Legacy reggae{0x11223344, 2, 1, "Western", "Band", dm::Sjis("ﾚｹﾞｴ"), "1980", "", "", "", "", 600000};
    // No track file is written for this one, which is why it is counted as skipped.
    Legacy lost{0x55667788, 4, 0, "Lost", "Nobody", dm::Sjis("民謡"), "", "", "", "", "", 1000};
    WriteBytes(folder + "MyAlbum.DCD", LegacyRecord(rock) + LegacyRecord(reggae) + LegacyRecord(lost));
    WriteTrackFile(folder, rock.id, 3);
    WriteTrackFile(folder, reggae.id, 2);

    ASSERT_TRUE(dm::LegacyCollectionExists(folder));
    const auto r = dm::ConvertLegacyCollection(folder);
    EXPECT_TRUE(r.opened);
    EXPECT_EQ(r.converted, 2);
    EXPECT_EQ(r.skipped, 1);

    EXPECT_EQ(dm::CountAlbums(folder), 2);
    EXPECT_FALSE(FileExists(folder + "55667788.DIX"));
    EXPECT_FALSE(FileExists(folder + "55667788.DXC"));
    // The marker holds the disc id as four bytes, low byte first.
    EXPECT_EQ(ReadBytes(folder + "0A1B2C3D.DXC"), std::string("\x3D\x2C\x1B\x0A", 4));
    EXPECT_EQ(ReadBytes(folder + "11223344.DXC"), std::string("\x44\x33\x22\x11", 4));
    EXPECT_FALSE(dm::LegacyCollectionExists(folder));
    EXPECT_TRUE(FileExists(folder + "__Album.$$$"));
    // The old file is kept whole under its new name, the skipped album's record included.
    EXPECT_EQ(ReadBytes(folder + "__Album.$$$").size(), 3 * dm::kLegacyAlbumSize);

    const dm::AlbumRecord a = ReadDix(folder, rock.id);
    EXPECT_EQ(uint32_t(a.DiscID), rock.id);
    EXPECT_EQ(a.TrackCount, 3);
    EXPECT_EQ(a.Foreign, 0);
    EXPECT_EQ(a.Title.Str(), rock.title);
    EXPECT_EQ(a.TitleReading.Str(), dm::Sjis("テスト曲")); // the first 8 bytes, even for a Japanese title
    // A text of fewer than 8 bytes, here 4, is copied whole.
    EXPECT_EQ(a.ArtistReading.Str(), dm::Sjis("歌手"));
    // Comes from the old record and is not summed from the track file, whose three tracks would
    // give 540000.
    EXPECT_EQ(int32_t(a.TotalLength), 2400000);
    EXPECT_EQ(a.Category.Str(), dm::Sjis("ﾛｯｸ"));
    EXPECT_EQ(a.ReleaseYear.Str(), "1997");
    EXPECT_EQ(a.Location.Str(), dm::Sjis("棚A"));
    EXPECT_EQ(a.Label.Str(), "Label");
    EXPECT_EQ(a.Url.Str(), "www.example.jp");
    // The old field holds up to 128 bytes but the new one only 64, so the 100 characters are cut.
    EXPECT_EQ(a.Remarks.Str(), std::string(64, 'r'));
    EXPECT_EQ(int32_t(a.Sending), dm::ssBlocked);
    EXPECT_EQ(int32_t(a.DcdbEntry), 0);

    const dm::AlbumRecord b = ReadDix(folder, reggae.id);
    EXPECT_EQ(b.Foreign, 1);
    EXPECT_EQ(b.Category.Str(), dm::Sjis("ﾎﾟｯﾌﾟｽ"));
    EXPECT_EQ(int32_t(b.Sending), dm::ssBlocked);
    // The track file keeps its name and content.
    dm::TrackList tracks;
    EXPECT_EQ(dm::ReadTracks(folder, b, tracks), 2);
}

TEST(LegacyCategory, OnlyExactRetiredNamesAreRenamed) {
    EXPECT_EQ(dm::RenameLegacyCategory(dm::Sjis("ｱｲﾄﾞﾙ")), dm::Sjis("ﾎﾟｯﾌﾟｽ"));
    EXPECT_EQ(dm::RenameLegacyCategory(dm::Sjis("ﾚｹﾞｴ")), dm::Sjis("ﾎﾟｯﾌﾟｽ"));
    EXPECT_EQ(dm::RenameLegacyCategory(dm::Sjis("民謡")), dm::Sjis("民族･伝統"));
    EXPECT_EQ(dm::RenameLegacyCategory(dm::Sjis("ﾛｯｸ")), dm::Sjis("ﾛｯｸ"));
    // A trailing space is enough to prevent a match, and the name comes back with the space still
    // there.
    EXPECT_EQ(dm::RenameLegacyCategory(dm::Sjis("ﾚｹﾞｴ ")), dm::Sjis("ﾚｹﾞｴ "));
    EXPECT_EQ(dm::RenameLegacyCategory(""), "");
}

TEST_F(LegacyConversion, PointFileBecomesDptOnlyWithAnOutMark) {
    struct Case {
        const char* name;
        std::string dcp;
        bool kept;
    };
    // A point file is kept only if it has both a nonzero out track and a set out position. The
    // short one ends after 12 bytes, exactly where the position would start, so its valid track
    // does not save it.
    const Case cases[] = {
        {"out mark set", PointFile(5, 123456), true},
        {"no out track", PointFile(0, 123456), false},
        {"out position unset", PointFile(5, -1), false},
        {"short file: position assumed unset", PointFile(5, 123456).substr(0, 12), false},
        {"empty file", "", false},
    };
    uint32_t id = 0x100;
    std::string legacy;
    for (const auto& c : cases) {
        legacy += LegacyRecord(Legacy{id, 1, 0, "T", "A", "", "", "", "", "", "", 1});
        WriteTrackFile(folder, id, 1);
        WriteBytes(folder + dm::DiscIdText(id) + ".DCP", c.dcp);
        ++id;
    }
    WriteBytes(folder + "MyAlbum.DCD", legacy);
    // A point file that is dropped does not hold back its album: all five convert.
    EXPECT_EQ(dm::ConvertLegacyCollection(folder).converted, 5);
    id = 0x100;
    for (const auto& c : cases) {
        // The ids must run in the same order as in the loop that wrote the files, 0x100 to 0x104,
        // for each case to meet its own file.
        const std::string h = folder + dm::DiscIdText(id++);
        EXPECT_FALSE(FileExists(h + ".DCP")) << c.name;
        EXPECT_EQ(FileExists(h + ".DPT"), c.kept) << c.name;
        if (c.kept) {
            EXPECT_EQ(ReadBytes(h + ".DPT"), c.dcp) << c.name;
        }
    }
}

TEST_F(LegacyConversion, ShortOrGarbageFileConvertsWhatItCan) {
    Legacy good{0xCAFE0001, 1, 0, "Good", "A", "", "", "", "", "", "", 1};
    WriteTrackFile(folder, good.id, 1);
    // A damaged record with length bytes beyond capacity and a negative
    // track count, then a tail of 100 stray bytes.
    std::string junk(dm::kLegacyAlbumSize, '\xFF');
    WriteBytes(folder + "MyAlbum.DCD", LegacyRecord(good) + junk + std::string(100, '\x81'));
    const auto r = dm::ConvertLegacyCollection(folder);
    EXPECT_EQ(r.converted, 1);
    // The junk record and the tail count as one skip each; 100 bytes are too few for a record of
    // 428.
    EXPECT_EQ(r.skipped, 2);
    EXPECT_TRUE(FileExists(folder + "CAFE0001.DIX"));
    EXPECT_TRUE(FileExists(folder + "__Album.$$$"));
}

TEST_F(LegacyConversion, MissingLegacyFileDoesNothing) {
    EXPECT_FALSE(dm::LegacyCollectionExists(folder));
    const auto r = dm::ConvertLegacyCollection(folder);
    EXPECT_FALSE(r.opened);
    EXPECT_FALSE(FileExists(folder + "__Album.$$$"));
}

} // namespace

namespace {

TEST_F(LegacyConversion, AnExistingDoneFileRefusesTheConversion) {
    for (const char* done : {"__Album.$$$", "__album.$$$"}) {
        // Each spelling of the done name needs its own folder, as the file from the first round
        // would otherwise refuse the second.
        dmtest::TempDir d;
        const std::string f = d.path();
        const Legacy a{0xCAFE0001, 1, 0, "New", "A", "", "", "", "", "", "", 1};
        WriteTrackFile(f, a.id, 1);
        WriteBytes(f + "MyAlbum.DCD", LegacyRecord(a));
        WriteBytes(f + done, "skipped headers");
        EXPECT_EQ(dm::ExistingLegacyDoneName(f), done);
        const auto r = dm::ConvertLegacyCollection(f);
        // The done file may be the only copy of headers skipped by an earlier run, so the
        // conversion must stop before replacing it. The checks below confirm that nothing was
        // converted or moved.
        EXPECT_TRUE(r.refused) << done;
        EXPECT_EQ(r.converted, 0);
        EXPECT_EQ(ReadBytes(f + done), "skipped headers") << done;
        EXPECT_TRUE(FileExists(f + "MyAlbum.DCD"));
        EXPECT_FALSE(FileExists(f + "CAFE0001.DIX"));
    }
}

TEST_F(LegacyConversion, FilesAreFoundWithoutRegardToLetterCase) {
    const Legacy a{0xCAFE0001, 1, 0, "Lower", "A", "", "", "", "", "", "", 1};
    WriteTrackFile(folder, a.id, 1);
    std::filesystem::rename(folder + "CAFE0001.DCD", folder + "cafe0001.dcd");
    WriteBytes(folder + "cafe0001.dcp", PointFile(5, 123456));
    // As long as a real marker, so only the content checked below can show that it was rewritten.
    WriteBytes(folder + "cafe0001.dxc", "old!");
    WriteBytes(folder + "myalbum.dcd", LegacyRecord(a));
    ASSERT_TRUE(dm::LegacyCollectionExists(folder));
    EXPECT_EQ(dm::ConvertLegacyCollection(folder).converted, 1);
    EXPECT_EQ(ReadDix(folder, a.id).Title.View(), "Lower");
    EXPECT_EQ(ReadBytes(folder + "cafe0001.dxc"), std::string("\x01\x00\xFE\xCA", 4))
        << "the marker found, not doubled";
    // This presumes a file system that distinguishes case; elsewhere the lower-case marker would
    // be found under this name.
    EXPECT_FALSE(FileExists(folder + "CAFE0001.DXC"));
    EXPECT_FALSE(FileExists(folder + "cafe0001.dcp"));
    EXPECT_TRUE(FileExists(folder + "CAFE0001.DPT"));
    EXPECT_TRUE(FileExists(folder + "__Album.$$$"));
}

TEST_F(LegacyConversion, TheMarkerIsNeverWrittenThroughALink) {
    const Legacy a{0xCAFE0001, 1, 0, "T", "A", "", "", "", "", "", "", 1};
    WriteTrackFile(folder, a.id, 1);
    WriteBytes(folder + "MyAlbum.DCD", LegacyRecord(a));
    // Links to this file stand at the marker's name and at that name with ".tmp" added. Opening
    // either plainly for writing would follow the link and overwrite the target, yet the
    // conversion must still succeed.
    const std::string victim = tmp.sub("elsewhere") + "victim";
    WriteBytes(victim, "keep");
    ::symlink(victim.c_str(), (folder + "CAFE0001.DXC").c_str());
    ::symlink(victim.c_str(), (folder + "CAFE0001.DXC.tmp").c_str());
    EXPECT_EQ(dm::ConvertLegacyCollection(folder).converted, 1);
    EXPECT_EQ(ReadBytes(victim), "keep");
}

TEST_F(LegacyConversion, AFifoInsteadOfTheLegacyFileIsNotWaitedFor) {
    ASSERT_EQ(::mkfifo((folder + "MyAlbum.DCD").c_str(), 0644), 0);
    // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here,
    // so a plain open would hang the test instead of failing it.
    EXPECT_FALSE(dm::LegacyCollectionExists(folder));
    EXPECT_FALSE(dm::ConvertLegacyCollection(folder).opened);
}

} // namespace
