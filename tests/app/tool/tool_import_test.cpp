// SPDX-License-Identifier: GPL-3.0-or-later
// discmind-tool import: xmcd record files stored as albums, run as a
// script would run it.
#include "core/collection_store.h"
#include "core/sjis.h"

#include "app/tool/run_tool.h"
#include "core/store_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace {

using dmtest::RunTool;

// A record of three tracks starting at frames 150, 15150 and 30150 of a
// 600-second disc, in the given bytes for the titles.
std::string Record(const std::string& dtitle, const std::string& track1) {
    return "# xmcd\n#\n# Track frame offsets:\n#\t150\n#   15150\n#\t30150\n#\n# Disc length: 600 seconds\n#\n"
           "DISCID=12345603\nDTITLE=" +
        dtitle + "\nTTITLE0=" + track1 +
        "\nTTITLE1=Two\nTTITLE2=Three\n"
        "EXTD=\nEXTT0=\nEXTT1=\nEXTT2=\nPLAYORDER=\n";
}

// Only the text is returned. If show fails, the searches in it fail and print whatever the tool
// said.
std::string Show(const std::string& folder, const std::string& base) {
    return RunTool("show --folder " + folder + " --name " + base).out;
}

// Import takes an album's category from the folder its record file lies in, so file() writes each
// record under dump/<category>/ and returns the path for the command line. Albums go to a separate
// Data folder, which keeps records and stored files apart.
struct ImportTest : ::testing::Test {
    dmtest::TempDir dir;
    // Initialised from dir, so it has to stay declared after it.
    std::string data = dir.sub("Data");
    std::string file(const std::string& category, const std::string& name, const std::string& bytes) {
        const std::string folder = dir.sub("dump/" + category);
        dmtest::WriteBytes(folder + name, bytes);
        return folder + name;
    }
};

} // namespace

TEST_F(ImportTest, JapaneseRecordsInEucJpOrUtf8BecomeJapaneseAlbums) {
    // 山田 / 夏 and 雨, once as EUC-JP and once as UTF-8.
    const std::string euc = file("jpops", "a", Record("\xBB\xB3\xC5\xC4 / \xB2\xC6", "\xB1\xAB"));
    const auto r = RunTool("import --folder " + data + " " + euc);
    ASSERT_EQ(r.code, 0) << r.out;
    // Import prints the base name of each album it stores on a line of its own; show needs that
    // name.
    const std::string base = r.out.substr(0, r.out.find('\n'));
    const std::string shown = Show(data, base);
    // The jpops folder alone makes the album Japanese and gives it the half-width category name;
    // nothing in the record says so.
    EXPECT_NE(shown.find("Foreign: 0\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Title: 夏\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Artist: 山田\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Category: ﾎﾟｯﾌﾟｽ\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Track 01: 03：20 | 雨 |  | StartFrame 150"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Track 03: 03：18 | Three |  | StartFrame 30150"), std::string::npos) << shown;

    // The same disc again, now in UTF-8 with a corrected title: replaced
    // under its own name, not stored a second time.
    const std::string utf8 = file("jpops", "b", Record("山田 / 秋", "雨"));
    const auto again = RunTool("import --folder " + data + " " + utf8);
    ASSERT_EQ(again.code, 0) << again.out;
    EXPECT_EQ(again.out, base + "\n");
    EXPECT_EQ(dm::CountAlbums(data), 1);
    EXPECT_NE(Show(data, base).find("Title: 秋\n"), std::string::npos);
}

TEST_F(ImportTest, OtherCategoriesAreWesternAndLatin1IsConverted) {
    const std::string latin1 = file("rock", "c", Record("Caf\xE9 / Tango", "One"));
    const auto r = RunTool("import --folder " + data + " " + latin1);
    ASSERT_EQ(r.code, 0) << r.out;
    const std::string base = r.out.substr(0, r.out.find('\n'));
    const std::string shown = Show(data, base);
    EXPECT_NE(shown.find("Foreign: 1\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Category: rock\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Artist: Cafe\n"), std::string::npos) << "no CP932 form for \u00e9: folded, " << shown;
    // A Japanese record filed under a standard category keeps its EUC-JP
    // text and stays a Japanese album.
    const std::string eucMisc = file("misc", "e", Record("\xBB\xB3\xC5\xC4 / \xB2\xC6", "\xB1\xAB"));
    const auto m = RunTool("import --folder " + data + " " + eucMisc);
    ASSERT_EQ(m.code, 0) << m.out;
    const std::string shownMisc = Show(data, m.out.substr(0, m.out.find('\n')));
    EXPECT_NE(shownMisc.find("Foreign: 0\n"), std::string::npos) << shownMisc;
    EXPECT_NE(shownMisc.find("Category: その他\n"), std::string::npos) << shownMisc;
    // Its readings are proposed, never the first bytes of the title.
    EXPECT_NE(shownMisc.find("TitleReading: ﾅﾂ\n"), std::string::npos) << shownMisc;
    EXPECT_NE(shownMisc.find("Artist: 山田\n"), std::string::npos) << shownMisc;
    EXPECT_NE(shownMisc.find("| 雨 |"), std::string::npos) << shownMisc;
    // A folder that is no category gives "misc".
    const std::string unknown = file("whatever", "d", Record("Band / Other", "One"));
    ASSERT_EQ(RunTool("import --folder " + data + " " + unknown).out, base + "\n");
    EXPECT_NE(Show(data, base).find("Category: misc\n"), std::string::npos);

    // A --category of no category is refused before anything is stored; a
    // Japanese code given so holds.
    const std::string plain = file("x", "f", Record("\xBB\xB3\xC5\xC4 / \xB2\xC6", "\xB1\xAB"));
    const std::string before = Show(data, base);
    EXPECT_EQ(RunTool("import --folder " + data + " --category jpop " + plain).code, 64);
    EXPECT_EQ(Show(data, base), before);
    const auto given = RunTool("import --folder " + data + " --category jrock " + plain);
    ASSERT_EQ(given.code, 0) << given.out;
    EXPECT_NE(Show(data, given.out.substr(0, given.out.find('\n'))).find("Category: ﾛｯｸ\n"), std::string::npos);
}

TEST_F(ImportTest, BadFilesAreReportedAndTheOthersStillStored) {
    const std::string good = file("rock", "good", Record("A / B", "One"));
    const std::string noOffsets = file("rock", "x1", "# xmcd\n# Disc length: 600 seconds\nDTITLE=A / B\n");
    const std::string noLength = file("rock", "x2", "# xmcd\n# Track frame offsets:\n#\t150\nDTITLE=A / B\n");
    const std::string backwards =
        file("rock", "x3", "# Track frame offsets:\n#\t150\n#\t100\n# Disc length: 600 seconds\n");
    const std::string fifo = dir.path() + "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const auto r = RunTool("import --folder " + data + " " + noOffsets + " " + noLength + " " + backwards + " " + fifo +
                           " " + dir.path() + "missing " + good);
    EXPECT_EQ(r.code, 1);
    for (const char* why : {"x1: no track frame offsets", "x2: no disc length", "x3: track offsets do not increase",
                            "fifo: not a regular file", "missing: cannot be read"})
        EXPECT_NE(r.out.find(why), std::string::npos) << why << "\n" << r.out;
    EXPECT_EQ(dm::CountAlbums(data), 1);
    EXPECT_NE(RunTool("import --folder " + data).code, 0) << "no file is a usage error";
}

TEST(ImportRealRecords, EveryWellFormedSampleIsStored) {
    const std::string root = std::string(DISCMIND_SHARED_DATA) + "/xmcd";
    if (!std::filesystem::exists(root))
        GTEST_SKIP() << "no " << root;
    dmtest::TempDir dir;
    int files = 0, failed = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
        if (!e.is_regular_file() || e.path().extension() != "")
            continue;
        ++files;
        const auto r = RunTool("import --folder " + dir.path() + " " + e.path().string());
        if (r.code != 0) {
            ++failed;
            EXPECT_NE(e.path().string().find("corrupt"), std::string::npos) << r.out;
        }
    }
    EXPECT_GT(files, 30);
    EXPECT_LE(failed, 4);
    EXPECT_GT(dm::CountAlbums(dir.path()), 20);
}

TEST_F(ImportTest, JapaneseRecordsWithoutReadingsGetProposedOnes) {
    if (!std::filesystem::is_directory("/var/lib/mecab/dic/ipadic-utf8"))
        GTEST_SKIP() << "MeCab's IPA dictionary is not installed";
    const std::string utf8 = file("jpops", "r", Record("山田 / 夏", "雨"));
    const auto r = RunTool("import --folder " + data + " " + utf8);
    ASSERT_EQ(r.code, 0) << r.out;
    const std::string shown = Show(data, r.out.substr(0, r.out.find('\n')));
    EXPECT_NE(shown.find("TitleReading: ﾅﾂ\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("ArtistReading: ﾔﾏﾀﾞ\n"), std::string::npos) << shown;
    // A Western record keeps the readings the record format gives it.
    const std::string western = file("rock", "w", Record("Band / Song", "One"));
    const auto w = RunTool("import --folder " + data + " " + western);
    ASSERT_EQ(w.code, 0) << w.out;
    EXPECT_NE(Show(data, w.out.substr(0, w.out.find('\n'))).find("TitleReading: Song\n"), std::string::npos);
}

TEST_F(ImportTest, DcdbDumpBecomesAStoreNamingItsBadRecords) {
    // A folder tree of the dump's form; the file names' identifiers are not
    // the ones the offsets give.
    file("rock", "aaaaaaaa", Record("Band / Song", "One"));
    file("jpops", "bbbbbbbb", Record("山田 / 夏", "雨"));
    file("misc", "cccccccc", "no record here\n");
    const std::string store = dir.path() + "Dcdb";
    auto r = dmtest::RunCommandLine(std::string(DISCMIND_TOOL) + " import --dcdb --quiet --folder " + store + " " +
                                    dir.path() + "dump 2>" + dir.path() + "err");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(r.out.rfind("3 records: 2 added, 0 replaced, 0 unchanged, 1 bad", 0), 0u) << r.out;
    const std::string err = dmtest::ReadBytes(dir.path() + "err");
    EXPECT_EQ(err, "discmind-tool: misc/cccccccc: no track frame offsets\n");
    // The folders in name order: jpops first, its disc then again in rock,
    // a record of its own.
    EXPECT_NE(Show(store, "0C025403").find("Foreign: 0"), std::string::npos);
    const std::string shown = Show(store, "0C025403_2");
    EXPECT_NE(shown.find("DcdbEntry: 1"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Category: rock"), std::string::npos) << shown;
    EXPECT_EQ(dm::CountAlbums(store + "/"), 2);

    // Again: nothing new; progress is on stderr only, the totals on stdout.
    r = dmtest::RunToolStdout("import --dcdb --folder " + store + " " + dir.path() + "dump");
    EXPECT_EQ(r.out.rfind("3 records: 0 added, 0 replaced, 2 unchanged, 1 bad", 0), 0u) << r.out;
    EXPECT_EQ(RunTool("import --dcdb --folder " + store).code, 64);
    EXPECT_EQ(RunTool("import --dcdb --folder " + store + " " + dir.path() + "nothing.tar").code, 1);
}
