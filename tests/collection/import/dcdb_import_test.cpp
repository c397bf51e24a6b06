// SPDX-License-Identifier: GPL-3.0-or-later
// A DCDB store from dumps: archives of every compression and folder trees,
// bad records counted and named, a second import adding and replacing.
#include "collection/import/dcdb_import.h"

#include "core/album_index.h"
#include "core/collection_store.h"
#include "core/disc_id.h"
#include "core/sjis.h"
#include "support/temp_dir.h"

#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

// A record of `tracks` tracks of 3 minutes from frame 150, with the id in
// its name rather than the one its table of contents gives.
std::string Record(int tracks, const std::string& title, int lengthSeconds = 0) {
    // Offsets are in frames, 75 to the second: track 0 starts at 150 (2 s), track 1 at 150 + 13500
    // = 13650 (182 s).
    std::string r = "# xmcd\n#\n# Track frame offsets:\n";
    for (int t = 0; t < tracks; ++t)
        r += "#\t" + std::to_string(150 + t * 180 * 75) + "\n";
    // Without a length the disc ends 10 seconds after the last track's 3 minutes: 3 tracks give 2
    // + 540 + 10 = 552 seconds. Zero means "use this default", so a record of length 0 can't be
    // asked for.
    const int seconds = lengthSeconds ? lengthSeconds : 2 + tracks * 180 + 10;
    r += "#\n# Disc length: " + std::to_string(seconds) + " seconds\n#\nDISCID=00000000\n";
    r += "DTITLE=An Artist / " + title + "\n";
    for (int t = 0; t < tracks; ++t)
        r += "TTITLE" + std::to_string(t) + "=Song " + std::to_string(t + 1) + "\n";
    return r + "EXTD=\nPLAYORDER=\n";
}

// Computes in milliseconds the table of contents that Record writes as text. The two must use the
// same offsets and default length, or IdOf would name files the import never writes.
dm::Toc TocOf(int tracks, int lengthSeconds = 0) {
    dm::Toc toc;
    const int seconds = lengthSeconds ? lengthSeconds : 2 + tracks * 180 + 10;
    // Frames become milliseconds, and adding 37, half of 75 rounded down, rounds to the nearest.
    // Frame 13650 gives 182000. The LL constant keeps the product in 64 bits until the division
    // has made it small enough for int32_t.
    for (int t = 0; t < tracks; ++t)
        toc.starts.push_back(int32_t(((150 + t * 180 * 75) * 1000LL + 37) / 75));
    // A track ends where the next one starts and the last one at the end of the disc. For 2 tracks
    // the starts are 2000 and 182000, the disc ends at 372000, and the lengths are 180000 and
    // 190000.
    for (int t = 0; t < tracks; ++t)
        toc.lengths.push_back((t + 1 < tracks ? toc.starts[std::size_t(t) + 1] : seconds * 1000) -
                              toc.starts[std::size_t(t)]);
    // The 2 seconds before the first track are left out, so this equals the sum of the track
    // lengths: 372000 - 2000 = 370000 in the example above.
    toc.discLength = seconds * 1000 - toc.starts.front();
    return toc;
}

// Gives the base name under which the import stores such a record. The result of CurrentDiscID is
// dereferenced unchecked, so the arguments must describe a disc that has an identifier.
std::string IdOf(int tracks, int lengthSeconds = 0) {
    return dm::DiscIdText(*dm::CurrentDiscID(TocOf(tracks, lengthSeconds)));
}

// Writes `files` as an archive with the given compression (libarchive's
// filter codes).
void WriteArchive(const std::string& path, int filter, const Files& files) {
    // libarchive wants the filter and format chosen before the file is opened.
    archive* a = archive_write_new();
    archive_write_add_filter(a, filter);
    archive_write_set_format_pax_restricted(a);
    ASSERT_EQ(archive_write_open_filename(a, path.c_str()), ARCHIVE_OK) << archive_error_string(a);
    for (const auto& [name, bytes] : files) {
        archive_entry* e = archive_entry_new();
        archive_entry_set_pathname(e, name.c_str());
        archive_entry_set_filetype(e, AE_IFREG);
        archive_entry_set_perm(e, 0644);
        // A tar header carries the size ahead of the data, so it must be set before the header is
        // written; libarchive takes no more data for the entry than this.
        archive_entry_set_size(e, la_int64_t(bytes.size()));
        archive_write_header(a, e);
        archive_write_data(a, bytes.data(), bytes.size());
        archive_entry_free(e);
    }
    // Closing writes the end of the archive and flushes the compression, so the file is complete
    // before an import opens it.
    archive_write_close(a);
    archive_write_free(a);
}

// Gives each test an empty store and a cache folder of its own. Import runs the importer and
// leaves its counts in m_counts, and Header reads back what was stored.
class DcdbImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The header index goes to a cache folder of the test's own.
        if (const char* old = std::getenv("XDG_CACHE_HOME"))
            m_oldCache = old;
        ::setenv("XDG_CACHE_HOME", m_cache.str().c_str(), 1);
        // The trailing slash matters, since the tests build file names by appending directly to
        // this string.
        m_store = m_dir.str() + "store/";
        std::filesystem::create_directory(m_store);
    }
    void TearDown() override {
        // An empty saved value stands for a variable that was not set, so it is removed again
        // rather than set to nothing.
        if (m_oldCache.empty())
            ::unsetenv("XDG_CACHE_HOME");
        else
            ::setenv("XDG_CACHE_HOME", m_oldCache.c_str(), 1);
    }

    // Imports the sources; the bad records' names with their reasons.
    std::map<std::string, std::string> Import(const std::vector<std::string>& sources, bool expectRead = true) {
        // Each call makes a new importer, so the counts cover this call alone even when the store
        // already holds records from an earlier one.
        dm::DcdbImport import(m_store, nullptr);
        std::map<std::string, std::string> bad;
        import.OnBadRecord([&](const std::string& name, const std::string& why) { bad[name] = why;
    });
    // The one expectation applies to every source of the call, so readable and unreadable sources
    // can't be mixed in one list.
    for (const auto& s : sources)
        EXPECT_EQ(import.ImportSource(s), expectRead) << s << ": " << import.Error();
    // Finish must succeed even when a source could not be read, since the records read before the
    // failure are kept.
    EXPECT_TRUE(import.Finish());
    m_counts = import.Counts();
    return bad;
}

dm::AlbumRecord
Header(const std::string& base) {
    // Only the file name is filled in before the read; it tells ReadAlbumHeader which record to
    // open. A missing one fails the test but still returns the album, because a function with a
    // result can't use ASSERT.
    dm::AlbumRecord a = dm::EmptyAlbum();
    a.FileName.Set(base);
    EXPECT_TRUE(dm::ReadAlbumHeader(m_store, a)) << base;
    return a;
}

dmtest::TempDir m_dir;
dmtest::TempDir m_cache;
std::string m_oldCache;
std::string m_store;
dm::DcdbImportCounts m_counts;
}; // namespace

// Six records and one other file, of which four can be stored. "Short" is bad because its second
// track starts at 182 seconds and its disc ends at 100. The second import edits entry 0 by
// position, so "Three" must stay first.
const Files& DumpFiles() {
    static const Files files = {
        {"rock/11111111", Record(3, "Three")},
        {"misc/22222222", Record(4, "Four")},
        // The same disc in another category: a record of its own.
        {"blues/11111111", Record(3, "Three in blues")},
        {"rock/33333333", "DTITLE=no offsets at all\n"},
        {"jazz/44444444", Record(2, "Short", 100)}, // ends before its last track starts
        {"README", "not a record"},
        {"jpops/55555555", Record(1, "\xb2\xc6\xa4\xce\xb2\xce")}, // EUC-JP
    };
    return files;
}

TEST_F(DcdbImportTest, EveryCompressionGivesTheSameStore) {
    for (const auto& [ext, filter] : std::vector<std::pair<std::string, int>>{{".tar", ARCHIVE_FILTER_NONE},
                                                                              {".tar.bz2", ARCHIVE_FILTER_BZIP2},
                                                                              {".tar.xz", ARCHIVE_FILTER_XZ},
                                                                              {".tar.zst", ARCHIVE_FILTER_ZSTD}}) {
        SCOPED_TRACE(ext);
        // The store is emptied for each compression; otherwise the later passes would find the
        // records already there and not count four as added.
        std::filesystem::remove_all(m_store);
        std::filesystem::create_directory(m_store);
        const std::string dump = m_dir.str() + "dump" + ext;
        WriteArchive(dump, filter, DumpFiles());
        const auto bad = Import({dump});
        EXPECT_EQ(m_counts.records, 6u); // README is no record
        EXPECT_EQ(m_counts.added, 4u);
        EXPECT_EQ(m_counts.bad, 2u);
        EXPECT_EQ(bad.count("rock/33333333"), 1u);
        EXPECT_EQ(bad.count("jazz/44444444"), 1u);

        // Each under the identifier of its own table of contents.
        const dm::AlbumRecord three = Header(IdOf(3));
        EXPECT_EQ(three.Title.Str(), "Three");
        EXPECT_EQ(three.DcdbEntry, 1);
        // The plain ASCII record is filed as Western and the EUC-JP one below as Japanese, though
        // neither dump entry says which it is.
        EXPECT_EQ(three.Foreign, 1);
        // Two records with the same table of contents share an identifier, so the second is stored
        // with "_2" appended and doesn't overwrite the first.
        EXPECT_EQ(Header(IdOf(3) + "_2").Title.Str(), "Three in blues");
        EXPECT_EQ(Header(IdOf(4)).Category.Str(), "misc");
        const dm::AlbumRecord japanese = Header(IdOf(1));
        EXPECT_EQ(japanese.Foreign, 0);
        // The title arrives as EUC-JP and is stored as Shift-JIS, which is why the expected text
        // goes through Sjis.
        EXPECT_EQ(japanese.Title.Str(), dm::Sjis("夏の歌"));
        dm::TrackList tracks;
        EXPECT_EQ(dm::ReadTracks(m_store, three, tracks), 3);
        // Track titles count from 0 in the record while their texts count from 1: index 2 comes
        // from TTITLE2, "Song 3".
        EXPECT_EQ(tracks[2].Title.Str(), "Song 3");
        EXPECT_EQ(dm::CountAlbums(m_store), 4);
    }
}

TEST_F(DcdbImportTest, ImportingAgainAddsWhatIsMissingAndReplacesWhatChanged) {
    const std::string dump = m_dir.str() + "dump.tar.xz";
    WriteArchive(dump, ARCHIVE_FILTER_XZ, DumpFiles());
    Import({dump});
    // Keeps the track file's bytes from the first import, to show at the end that an unchanged
    // record comes through the second one the same.
    const std::string fourDcd = dmtest::TempDir::Read(m_store + IdOf(4) + ".DCD");

    Files changed = DumpFiles();
    // Only the title changes, so the identifier stays the same and the record is replaced where it
    // is. With the new "Five" that makes one replaced, one added and three unchanged, five albums
    // in all.
    changed[0].second = Record(3, "Three, corrected");
    changed.push_back({"folk/66666666", Record(5, "Five")});
    WriteArchive(dump, ARCHIVE_FILTER_XZ, changed);
    Import({dump});
    EXPECT_EQ(m_counts.added, 1u);
    EXPECT_EQ(m_counts.replaced, 1u);
    EXPECT_EQ(m_counts.unchanged, 3u);
    EXPECT_EQ(Header(IdOf(3)).Title.Str(), "Three, corrected");
    EXPECT_EQ(Header(IdOf(3) + "_2").Title.Str(), "Three in blues");
    EXPECT_EQ(Header(IdOf(5)).Title.Str(), "Five");
    EXPECT_EQ(dm::CountAlbums(m_store), 5);
    EXPECT_EQ(dmtest::TempDir::Read(m_store + IdOf(4) + ".DCD"), fourDcd);
}

TEST_F(DcdbImportTest, FolderTreesAndDamagedArchivesKeepWhatWasRead) {
    // A tree as the dump unpacks, inside a dated folder.
    const std::string tree = m_dir.str() + "tree/freedb/";
    for (const auto& [name, bytes] : DumpFiles()) {
        std::filesystem::create_directories(std::filesystem::path(tree + name).parent_path());
        dmtest::TempDir::Write(tree + name, bytes);
    }
    // A link is never followed.
    std::filesystem::create_symlink(m_store, tree + "rock/77777777");
    // The source is the folder above freedb/, so the records must be found at a greater depth than
    // in the archives. The counts equal the archive's, so the link adds neither a record nor a bad
    // one.
    Import({m_dir.str() + "tree"});
    EXPECT_EQ(m_counts.added, 4u);
    EXPECT_EQ(m_counts.bad, 2u);

    // An archive cut short: the records before the damage are stored, and
    // the import says the source could not be read to its end.
    std::filesystem::remove_all(m_store);
    std::filesystem::create_directory(m_store);
    Files many;
    // Each disc has its own length, which sets its identifier apart from others with the same
    // number of tracks. Even 20 tracks fit, as the last starts at 3422 seconds and the shortest
    // disc lasts 4001. The padding of 3000 bytes spreads the records evenly over the archive.
    for (int i = 1; i <= 40; ++i)
        many.push_back({"rock/" + std::to_string(10000000 + i),
                        Record(i % 20 + 1, "T" + std::to_string(i), 4000 + i) + std::string(3000, '#')});
    const std::string dump = m_dir.str() + "cut.tar";
    WriteArchive(dump, ARCHIVE_FILTER_NONE, many);
    const std::string whole = dmtest::TempDir::Read(dump);
    // Tar uses blocks of 512 bytes, so half the size is a multiple of 256 and the extra 100 puts
    // the cut inside a block. About 20 of the 40 records come before it; the bounds below are wide
    // because the exact number doesn't matter.
    dmtest::TempDir::Write(dump, whole.substr(0, whole.size() / 2 + 100));
    Import({dump}, /*expectRead=*/false);
    EXPECT_GT(m_counts.added, 5u);
    EXPECT_LT(m_counts.added, 35u);
    EXPECT_EQ(dm::CountAlbums(m_store), int(m_counts.added));

    // Not an archive, not there: an error, nothing stored.
    dmtest::TempDir::Write(m_dir.str() + "junk.tar", std::string(5000, 'x'));
    std::filesystem::remove_all(m_store);
    std::filesystem::create_directory(m_store);
    Import({m_dir.str() + "junk.tar", m_dir.str() + "missing.tar"}, /*expectRead=*/false);
    EXPECT_EQ(m_counts.records, 0u);
}

TEST_F(DcdbImportTest, LengthsTooLargeToScaleAreBadRecords) {
    // The number fits in 64 bits, but 1000 times it, about 8.9e19, does not, so scaling it to
    // milliseconds would overflow. The three records put it in the disc length, in a track offset
    // and in both. In the last the track still starts before the disc ends, so comparing the two
    // would not reject it.
    const std::string huge = "88888888888888888";
    const std::string offsets = "# xmcd\n#\n# Track frame offsets:\n#\t150\n#\t";
    const Files files = {
        {"rock/11111111", offsets + "9000\n#\n# Disc length: " + huge + " seconds\nDTITLE=A / B\n"},
        {"rock/22222222", offsets + huge + "\n#\n# Disc length: 300 seconds\nDTITLE=A / B\n"},
        {"rock/33333333", offsets + huge + "\n#\n# Disc length: " + huge + " seconds\nDTITLE=A / B\n"},
        {"misc/44444444", Record(2, "Kept")},
    };
    const std::string dump = m_dir.str() + "huge.tar";
    WriteArchive(dump, ARCHIVE_FILTER_NONE, files);
    const auto bad = Import({dump});
    EXPECT_EQ(m_counts.added, 1u);
    EXPECT_EQ(m_counts.bad, 3u);
    for (const char* name : {"rock/11111111", "rock/22222222", "rock/33333333"})
        EXPECT_EQ(bad.count(name), 1u) << name;
    // The good record comes last in the archive, so it is stored only if the bad ones before it
    // don't stop the import.
    EXPECT_EQ(Header(IdOf(2)).Title.Str(), "Kept");
}

TEST_F(DcdbImportTest, TheHeaderIndexIsBuiltForTheStore) {
    const std::string dump = m_dir.str() + "dump.tar";
    WriteArchive(dump, ARCHIVE_FILTER_NONE, DumpFiles());
    Import({dump});
    // The path is worked out from the store's folder and the index kind, the same way the index
    // itself finds its file.
    const std::string cache = dm::FolderIndex::CachePath(m_store, dm::AlbumIndexKind());
    ASSERT_FALSE(cache.empty());
    EXPECT_TRUE(std::filesystem::exists(cache));
    // Searching backwards from position 0 can match only at the start, so this tests that the path
    // begins with the test's cache folder.
    EXPECT_EQ(cache.rfind(m_cache.str(), 0), 0u) << cache; // never inside the store
    EXPECT_EQ(dm::OpenAlbumIndex(m_store)->Size(), 4u);
}

} // namespace
