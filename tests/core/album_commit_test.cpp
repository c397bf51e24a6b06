// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-album replacement: the folder states an interrupted write can leave
// and what the next store operation makes of them; writes and deletes that
// must not follow links; files that are not regular files.
#include "core/album_commit.h"
#include "core/collection_store.h"
#include "core/file_io.h"

#include "core/store_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace dm;
using namespace dmtest;

namespace {

constexpr uint32_t kId = 0x170C3103u;
// The album's file name without extension: kId as eight upper-case hex digits. The two constants
// must be changed together.
const std::string kBase = "170C3103";

// Takes the length explicitly, so zero bytes inside a record are kept.
std::string Bytes(const void* p, std::size_t n) { return std::string(static_cast<const char*>(p), n); }

// The contents of a .DIX file as a finished temporary file would hold them. The record is
// normalised first and then taken as its raw kSize bytes.
std::string HeaderBytes(const std::string& title, int tracks) {
    AlbumRecord a = MakeAlbum(kId, 600000, std::vector<int32_t>(std::size_t(tracks), 100000), title);
    a.FileName.Set(kBase);
    const AlbumRecord n = Normalized(a);
    return Bytes(n.Bytes(), AlbumRecord::kSize);
}

// The contents of a .DCD file: the track records one after another with nothing in front, so the
// length alone tells how many there are.
std::string TrackBytes(const std::string& title, int tracks) {
    std::string out;
    // Each record is a copy, so the title can be changed before its bytes are appended.
    for (TrackRecord t : MakeTracks(std::vector<int32_t>(std::size_t(tracks), 100000))) {
        t.Title.Set(title);
        out += Bytes(t.Bytes(), TrackRecord::kSize);
    }
    return out;
}

std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> n;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        n.push_back(e.path().filename().string());
    // A directory is listed in no particular order, so the names are sorted before they are
    // compared.
    std::sort(n.begin(), n.end());
    return n;
}

struct CommitTest : ::testing::Test {
    TempDir dir;
    std::string folder() const { return dir.path(); }

    // Stores the starting version: two tracks, with "old" as the title of the album and of each
    // track, so a later read shows which version every part comes from.
    void storeOld() {
        AlbumRecord a = MakeAlbum(kId, 600000, {100000, 100000}, "old");
        TrackList t = MakeTracks({100000, 100000});
        for (auto& r : t)
            r.Title.Set("old");
        ASSERT_TRUE(WriteAlbum(folder(), a, t, true, true));
    }
    // The header title and the track titles as the store reads them now.
    std::pair<std::string, std::vector<std::string>> read() const {
        // The file name selects the album; the header read then fills in the rest, and it has to
        // come first because ReadTracks works from that record.
        AlbumRecord a = EmptyAlbum();
        a.FileName.Set(kBase);
        // Not a pure query: reading first settles an interrupted write it finds, so a call can
        // rename files and remove a marker. Tests use it for that effect too.
        if (!ReadAlbumHeader(folder(), a))
            return {"(none)", {}};
        TrackList t;
        std::vector<std::string> titles;
        if (ReadTracks(folder(), a, t) > 0)
            for (const auto& r : t)
                titles.push_back(r.Title.Str());
        return {a.Title.Str(), titles};
    }
};

// A crash point of a replacement of "old" by "new" (three tracks, so a
// mixed pair also shows in the track count).
struct CrashPoint {
    const char* name;
    bool tempsWritten;
    // The marker is the turning point. Without it the temporary files are discarded and the old
    // version stays; with it the new version must be completed.
    bool markerWritten;
    int renamed; // files already renamed into place: 0, 1 (.DIX) or 2
    const char* expected;
};

} // namespace

TEST_F(CommitTest, EveryCrashPointLeavesOneWholeVersion) {
    // The last three rows differ only in how many renames were done before the crash. Finishing
    // has to cope with a temporary file that has already been moved into place.
    const CrashPoint points[] = {
        {"header temp only", true, false, 0, "old"},       {"both temps, no marker", true, false, 0, "old"},
        {"marker, nothing renamed", true, true, 0, "new"}, {"marker, header renamed", true, true, 1, "new"},
        {"marker, both renamed", true, true, 2, "new"},
    };
    // Each is checked through the per-album read and through a listing.
    const std::vector<std::pair<const char*, std::function<void(const std::string&)>>> ops = {
        {"ReadAlbumHeader", [](const std::string&) {}},
        {"CountAlbums", [](const std::string& f) { CountAlbums(f); }},
    };
    for (const auto& op : ops) {
        for (const CrashPoint& p : points) {
            // Each combination gets its own folder, because the operation under test changes the
            // files.
            TempDir d;
            const std::string f = d.path();
            {
                AlbumRecord a = MakeAlbum(kId, 600000, {100000, 100000}, "old");
                TrackList t = MakeTracks({100000, 100000});
                for (auto& r : t)
                    r.Title.Set("old");
                ASSERT_TRUE(WriteAlbum(f, a, t, true, true));
            }
            // A temporary file is named after its target, followed by eight hex digits and ".tmp".
            const std::string dixTemp = kBase + ".DIX.0123abcd.tmp";
            const std::string dcdTemp = kBase + ".DCD.4567cdef.tmp";
            WriteBytes(f + dixTemp, HeaderBytes("new", 3));
            // In this row the crash comes between the two temporary files, so the new version is
            // incomplete.
            if (std::string(p.name) != "header temp only")
                WriteBytes(f + dcdTemp, TrackBytes("new", 3));
            // The marker has a fixed first line and then one line per file: temporary name, a tab,
            // final name.
            if (p.markerWritten)
                WriteBytes(f + kBase + ".commit",
                           "DiscMind commit 1\n" + dixTemp + "\t" + kBase + ".DIX\n" + dcdTemp + "\t" + kBase +
                               ".DCD\n");
            // The header is renamed first and the tracks second, so one rename leaves a new .DIX
            // beside an old .DCD, the mixed pair that must never be read.
            if (p.renamed >= 1)
                std::filesystem::rename(f + dixTemp, f + kBase + ".DIX");
            if (p.renamed >= 2)
                std::filesystem::rename(f + dcdTemp, f + kBase + ".DCD");

            // Runs before the read below. For the first operation it does nothing, so there the
            // per-album read has to settle the folder by itself.
            op.second(f);
            AlbumRecord a = EmptyAlbum();
            a.FileName.Set(kBase);
            ASSERT_TRUE(ReadAlbumHeader(f, a)) << p.name;
            TrackList t;
            // The old version has two tracks and the new one three, so new tracks under an old
            // header, or the reverse, also give a wrong count.
            ASSERT_EQ(ReadTracks(f, a, t), std::string(p.expected) == "new" ? 3 : 2) << op.first << ": " << p.name;
            EXPECT_EQ(a.Title.View(), p.expected) << op.first << ": " << p.name;
            for (const auto& r : t)
                EXPECT_EQ(r.Title.View(), p.expected) << op.first << ": " << p.name;
            // Any listing clears the remains.
            CountAlbums(f);
            // Only the two album files may be left, with the temporary files and the marker gone.
            EXPECT_EQ(Names(f), (std::vector<std::string>{kBase + ".DCD", kBase + ".DIX"}))
                << op.first << ": " << p.name;
        }
    }
}

TEST_F(CommitTest, AWriteCompletesAnEarlierInterruptedOneFirst) {
    storeOld();
    const std::string dixTemp = kBase + ".DIX.0123abcd.tmp";
    const std::string dcdTemp = kBase + ".DCD.4567cdef.tmp";
    // A complete replacement by "mid" that stopped right after its marker was written, so it
    // counts as decided.
    WriteBytes(folder() + dixTemp, HeaderBytes("mid", 2));
    WriteBytes(folder() + dcdTemp, TrackBytes("mid", 2));
    WriteBytes(folder() + kBase + ".commit",
               "DiscMind commit 1\n" + dixTemp + "\t" + kBase + ".DIX\n" + dcdTemp + "\t" + kBase + ".DCD\n");
    // A header-only write (the Japanese/Western change) must not pair the
    // new header with tracks the marker would bring in later.
    AlbumRecord a = MakeAlbum(kId, 600000, {100000, 100000}, "header only");
    a.FileName.Set(kBase);
    // An empty track list with the last argument false writes the header alone.
    ASSERT_TRUE(WriteAlbum(folder(), a, {}, false, false));
    // The result shows the order: "mid" was completed first, which brought in its tracks, and the
    // new header was then written over the "mid" header. With the steps reversed the header would
    // be lost.
    EXPECT_EQ(read(), (std::pair<std::string, std::vector<std::string>>{"header only", {"mid", "mid"}}));
    EXPECT_FALSE(FileExists(folder() + kBase + ".commit"));
}

TEST_F(CommitTest, AForeignOrDamagedMarkerRenamesNothing) {
    storeOld();
    WriteBytes(folder() + "victim", "keep");
    // The file the first marker names really exists, so a rename would succeed if it were tried;
    // only the check of the names prevents it.
    WriteBytes(folder() + "00000001.DIX.0123abcd.tmp", HeaderBytes("other", 2));
    const std::string markers[] = {
        "DiscMind commit 1\n00000001.DIX.0123abcd.tmp\t00000001.DIX\n", // another album's files
        "DiscMind commit 1\n../victim.0123abcd.tmp\t../victim\n", // outside the folder
        "DiscMind commit 1\nvictim.0123abcd.tmp\tvictim\n", // not an album file
        "garbage",
    };
    for (const std::string& m : markers) {
        WriteBytes(folder() + kBase + ".commit", m);
        // The read meets the marker and rejects it, and the album keeps its old version.
        EXPECT_EQ(read().first, "old") << m;
        // A rejected marker is removed as well, so it is not examined again by every later
        // operation.
        EXPECT_FALSE(FileExists(folder() + kBase + ".commit")) << m;
        EXPECT_EQ(ReadBytes(folder() + "victim"), "keep");
        EXPECT_FALSE(FileExists(folder() + "00000001.DIX")) << m;
    }
}

TEST_F(CommitTest, WritesNeverFollowLinks) {
    storeOld();
    const std::string victim = dir.sub("elsewhere") + "victim";
    WriteBytes(victim, "keep");
    // A link where the old fixed temporary name was, and the album's own
    // files replaced by links: the write replaces the links, never the
    // file they point to.
    ::symlink(victim.c_str(), (folder() + kBase + ".DIX.tmp").c_str());
    // The track file has to go first, since symlink does not replace an existing name.
    std::filesystem::remove(folder() + kBase + ".DCD");
    ::symlink(victim.c_str(), (folder() + kBase + ".DCD").c_str());
    AlbumRecord a = MakeAlbum(kId, 600000, {100000, 100000}, "new");
    a.FileName.Set(kBase);
    // With the last argument true the tracks are written too, so both album files are replaced.
    ASSERT_TRUE(WriteAlbum(folder(), a, MakeTracks({100000, 100000}), false, true));
    EXPECT_EQ(ReadBytes(victim), "keep");
    struct stat st;
    // stat would follow a remaining link and report the victim, itself a regular file; lstat shows
    // what stands at the name.
    ASSERT_EQ(::lstat((folder() + kBase + ".DCD").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(read().first, "new");
}

TEST_F(CommitTest, DeleteRemovesALinkedThumbnailFolderAsALink) {
    storeOld();
    const std::string rec = dir.sub("Rec");
    const std::string target = dir.sub("precious");
    // This file stands for data outside the collection that a recursive delete through the link
    // would destroy.
    WriteBytes(target + "01.WAV", "w");
    ::symlink(target.c_str(), (rec + kBase).c_str());
    DeleteAlbum(folder(), rec, kBase);
    EXPECT_FALSE(FileExists(folder() + kBase + ".DIX"));
    // A plain exists() follows links and would say "no" for a link whose target is gone.
    // symlink_status asks about the link itself.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(rec + kBase)));
    EXPECT_TRUE(FileExists(target + "01.WAV"));
}

TEST_F(CommitTest, DeleteLeavesLinksInsideTheThumbnailFolderTargetsAlone) {
    storeOld();
    const std::string rec = dir.sub("Rec");
    const std::string thumbs = dir.sub("Rec/" + kBase);
    const std::string other = dir.sub("other") + "keep.WAV";
    WriteBytes(other, "k");
    // The folder holds an ordinary recording and a link, and both entries must go before the
    // folder can be removed.
    WriteBytes(thumbs + "01.WAV", "w");
    ::symlink(other.c_str(), (thumbs + "02.WAV").c_str());
    DeleteAlbum(folder(), rec, kBase);
    EXPECT_FALSE(FileExists(thumbs));
    // Only the link was removed; the file it pointed to, in another folder, is still there.
    EXPECT_TRUE(FileExists(other));
}

TEST_F(CommitTest, FifosNamedLikeRecordsAreSkippedWithoutWaiting) {
    storeOld();
    // A plain open for reading waits until a FIFO has a writer. None ever comes here, so a store
    // function that opened it that way would hang the test.
    ASSERT_EQ(::mkfifo((folder() + "00000001.DIX").c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo((folder() + "00000001.DCD").c_str(), 0644), 0);
    // Only the stored album counts; the FIFO is passed over without failing the listing.
    EXPECT_EQ(ReadAllHeaders(folder()).size(), 1u);
    AlbumRecord a = EmptyAlbum();
    a.FileName.Set("00000001");
    EXPECT_FALSE(ReadAlbumHeader(folder(), a));
    // The header could not be read, so the count is set by hand. That way the -1 below is due to
    // the track file and not to an album without tracks.
    a.TrackCount = 2;
    TrackList t;
    EXPECT_EQ(ReadTracks(folder(), a, t), -1);
    std::vector<ArtistEntry> artists;
    std::vector<LocationEntry> locations;
    EXPECT_EQ(BuildSuggestionLists(folder(), 1, artists, locations), 0);
    AlbumRecord disc = EmptyAlbum();
    // Disc id 1 gives the name 00000001, so the search is led to the FIFO.
    disc.DiscID = 1;
    disc.TrackCount = 2;
    EXPECT_FALSE(FindAlbum(folder(), disc, TocLengths{}));
}

TEST(ReadWholeFile, BoundsAndFileKinds) {
    TempDir d;
    WriteBytes(d.path() + "ten", std::string(10, 'x'));
    ::mkfifo((d.path() + "fifo").c_str(), 0644);
    d.sub("folder");
    struct Case {
        const char* name;
        // The limit is the largest size still accepted: ten bytes pass with 10 and fail with 9.
        std::size_t limit;
        fileio::ReadStatus status;
    };
    const Case cases[] = {
        {"ten", 11, fileio::ReadStatus::Ok},
        {"ten", 10, fileio::ReadStatus::Ok},
        {"ten", 9, fileio::ReadStatus::TooLarge},
        {"fifo", 100, fileio::ReadStatus::NotRegular},
        {"folder", 100, fileio::ReadStatus::NotRegular},
        {"missing", 100, fileio::ReadStatus::Missing},
    };
    for (const Case& c : cases) {
        fileio::ReadStatus status{};
        const auto bytes = fileio::ReadWholeFile(d.path() + c.name, c.limit, &status);
        EXPECT_EQ(status, c.status) << c.name << " " << c.limit;
        // Contents are returned with Ok and with no other status, so a caller never gets a
        // truncated text.
        EXPECT_EQ(bytes.has_value(), c.status == fileio::ReadStatus::Ok) << c.name;
        if (bytes) {
            EXPECT_EQ(*bytes, std::string(10, 'x'));
        }
    }
}

TEST(ReplaceFile, KeepsPermissionBitsOrCreatesExactly) {
    TempDir d;
    const std::string kept = d.path() + "kept";
    WriteBytes(kept, "old");
    ::chmod(kept.c_str(), 0640);
    // The mode argument is for new files only: this file exists with 0640 and keeps it although
    // 0600 is passed.
    ASSERT_TRUE(fileio::ReplaceFileKeepingMode(kept, "new", 3, 0600));
    const std::string fresh = d.path() + "fresh";
    ASSERT_TRUE(fileio::ReplaceFileKeepingMode(fresh, "new", 3, 0600));
    struct stat st;
    ASSERT_EQ(::stat(kept.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    ASSERT_EQ(::stat(fresh.c_str(), &st), 0);
    // Here the file did not exist, so the passed mode applies exactly.
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(ReadBytes(kept), "new");
}
