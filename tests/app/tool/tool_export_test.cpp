// SPDX-License-Identifier: GPL-3.0-or-later
// discmind-tool export, run as a script would run it.
#include "core/collection_store.h"
#include "core/file_io.h"
#include "core/sjis.h"

#include "app/tool/run_tool.h"
#include "core/store_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using dm::Sjis;

// Runs the export command on small stores in temporary folders and compares its exit code, its
// output and the bytes of the files it writes. Stored holds one album of two tracks for the album
// formats, Collection three albums for the list formats. Both build their store in the constructor
// and put the common options together in args(), so a test adds just the options it is about, runs
// the command and reads the result back from the same folder. Expected file text in Japanese goes
// through Sjis(), because the exported files hold Shift-JIS.
struct Stored {
    dmtest::TempDir dir;
    std::string name;
    Stored() {
        dm::AlbumRecord a = dmtest::MakeAlbum(0x170C3103u, 3123456, {183000, 227360}, Sjis("夏の歌"));
        a.Artist.Set(Sjis("歌手"));
        dm::TrackList t = dmtest::MakeTracks({183000, 227360});
        t[0].Title.Set(Sjis("ひまわり"));
        // The quotes show how each format treats them. Only this track gets a sub-artist, so the
        // expected files have one row with that column filled and one with it empty.
        t[1].Title.Set("Say \"Hi\"");
        t[1].SubArtist.Set("B");
        EXPECT_TRUE(dm::WriteAlbum(dir.path(), a, t, true, true));
        // args() passes this to --name, so it has to be the base name the album was stored under.
        name = a.FileName.Str();
    }
    // The parts are joined with blanks and without quoting, so no value given here may contain a
    // blank itself.
    std::string args(const std::string& format, const std::string& out) const {
        return "export --folder " + dir.path() + " --name " + name + " --format " + format + " --out " + out;
    }
};

TEST(ToolExport, AlbumTextByteForByte) {
    Stored s;
    const std::string out = s.dir.path() + "album.txt";
    // 5000 bytes are far more than the new text, so an export that wrote over the old file without
    // cutting it would leave a tail of "o".
    dmtest::WriteBytes(out, std::string(5000, 'o')); // replaced without a question
    const auto r = dmtest::RunTool(s.args("album-text", out));
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(r.out, out + "\n");
    // The title column is 48 bytes wide: ひまわり takes 4 x 2 = 8 bytes in Shift-JIS and Say "Hi"
    // takes 8 as well, so 40 blanks follow each. 183000 ms print as 3:03 and 227360 ms as 3:47,
    // with a full-width colon. A row without a sub-artist still ends in the blank that follows the
    // time.
    const std::string expected = Sjis("[夏の歌/歌手]") + "\r\n\r\n" + "01 " + Sjis("ひまわり") + std::string(40, ' ') +
        " " + Sjis("03：03") + " \r\n" + "02 Say \"Hi\"" + std::string(40, ' ') + " " + Sjis("03：47") + " B\r\n";
    EXPECT_EQ(dmtest::ReadBytes(out), expected);
}

TEST(ToolExport, AlbumCsvFollowsTheNameRule) {
    Stored s;
    const auto r = dmtest::RunTool(s.args("album-csv", s.dir.path() + "my.album.txt"));
    ASSERT_EQ(r.code, 0) << r.out;
    // The name is cut at its first dot, not its last: my.album.txt becomes my.csv. The printed
    // line gives the name really written, so a script has to take it from there and not from its
    // own --out.
    EXPECT_EQ(r.out, s.dir.path() + "my.csv\n");
    EXPECT_FALSE(dmtest::FileExists(s.dir.path() + "my.album.txt"));
    // Quotes inside a title are not doubled, the track number is quoted like text, and a missing
    // sub-artist is written as "".
    EXPECT_EQ(dmtest::ReadBytes(s.dir.path() + "my.csv"),
              "\"" + Sjis("夏の歌") + "\"\r\n\"" + Sjis("歌手") + "\"\r\n\"01\",\"" + Sjis("ひまわり") + "\",\"" +
                  Sjis("03：03") + "\",\"\"\r\n\"02\",\"Say \"Hi\"\",\"" + Sjis("03：47") + "\",\"B\"\r\n");
}

TEST(ToolExport, FailuresAreOneLineAndWriteNothing) {
    Stored s;
    const std::string missing = s.dir.path() + "nowhere/a.txt";
    // Code 1 stands for a well-formed command that fails on the store or the output path, 64 for
    // one refused because of its options. The last case leaves out both --folder and --name.
    const struct {
        std::string args;
        int code;
    } cases[] = {
        {s.args("album-text", missing), 1},
        {s.args("album-text", s.dir.path()), 1},
        {"export --folder " + s.dir.path() + " --name 0BADBEEF --format album-text --out " + s.dir.path() + "x.txt", 1},
        {"export --folder " + s.dir.path() + " --name ../x --format album-csv --out " + s.dir.path() + "x.csv", 1},
        {s.args("pdf", s.dir.path() + "x.txt"), 64}, // usage errors
        {"export --format album-text --out " + s.dir.path() + "x.txt", 64},
    };
    for (const auto& c : cases) {
        const auto r = dmtest::RunTool(c.args);
        EXPECT_EQ(r.code, c.code) << c.args << ": " << r.out;
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
        // rfind with position 0 can match at the start alone, so this tests the prefix of the
        // message.
        EXPECT_EQ(r.out.rfind("discmind-tool: ", 0), 0u) << r.out;
    }
    std::size_t files = 0;
    // The iterator returns folders too, so a "nowhere" folder created on the way would be counted
    // just like a stray output file.
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(s.dir.path()))
        ++files;
    EXPECT_EQ(files, 2u); // the album's .DIX and .DCD only
}

// Three albums of the collection: two Japanese, one Western.
struct Collection {
    dmtest::TempDir dir;
    Collection() {
        struct A {
            uint32_t id;
            const char* title;
            const char* artist;
            const char* reading;
            int foreign;
            int32_t ms;
        } albums[] = {
            {0x11111111u, "Abc", "X", "ｴｯｸｽ", 0, 2467000},
            {0x22222222u, "Say \"Hi\"", "A", "ｴｰ", 0, 600000},
            {0x33333333u, "West", "B", "", 1, 61000},
        };
        // Each album has a single track as long as the disc, which gives the "01" and the time in
        // the lists: 2467000 ms are 41:07, 600000 are 10:00 and 61000 are 01:01. The category
        // follows the foreign flag, a half-width Japanese one for 0 and "rock" for 1.
        for (const auto& x : albums) {
            dm::AlbumRecord a = dmtest::MakeAlbum(x.id, x.ms, {x.ms}, Sjis(x.title));
            a.Artist.Set(Sjis(x.artist));
            a.ArtistReading.Set(Sjis(x.reading));
            a.Foreign = uint8_t(x.foreign);
            a.Category.Set(Sjis(x.foreign ? "rock" : "ﾛｯｸ"));
            a.Url.Set("example.jp");
            EXPECT_TRUE(dm::WriteAlbum(dir.path(), a, dmtest::MakeTracks({x.ms}), true, true));
        }
    }
    std::string args(const std::string& rest) const { return "export --folder " + dir.path() + " " + rest; }
};

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

// A list text line of an album with only title, artist, category, tracks,
// time and address filled.
std::string TextLine(const char* number, const std::string& title, const std::string& artist,
                     const std::string& category, const std::string& time) {
    // Appending 48 blanks before the cut fills even an empty cell, as no column is wider than 48.
    // Widths count bytes, so ﾛｯｸ, three bytes in Shift-JIS, gets nine blanks in the 12-byte
    // column. The blank after the cut separates the columns.
    auto field = [](const std::string& cell, std::size_t width) { return (cell + Blanks(48)).substr(0, width) + " "; };
    return std::string(number) + " " + field(title, 48) + field(artist, 32) + field(category, 12) + field("01", 4) +
        field(time, 8) + field("", 10) + field("", 6) + field("", 32) + field("", 48) + "example.jp" + Blanks(48) +
        " \r\n";
}

TEST(ToolExport, ListTextInTheWindowsOrder) {
    Collection c;
    const std::string out = c.dir.path() + "list.txt";
    // Japanese list, order 3: by artist reading, ｴｯｸｽ before ｴｰ (0xAF < 0xB0).
    auto r = dmtest::RunTool(c.args("--kind 1 --format text --out " + out));
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(r.out, out + "\n");
    // The album marked foreign is absent from this list.
    EXPECT_EQ(dmtest::ReadBytes(out),
              Sjis("［邦盤一覧］") + "\r\n\r\n" + TextLine("0001", "Abc", "X", Sjis("ﾛｯｸ"), "41:07") +
                  TextLine("0002", "Say \"Hi\"", "A", Sjis("ﾛｯｸ"), "10:00"));
    // Order 4 reverses; the file is replaced whole.
    r = dmtest::RunTool(c.args("--kind 1 --sort 4 --format text --out " + out));
    ASSERT_EQ(r.code, 0) << r.out;
    // The numbers belong to the places in the sorted list and not to the albums, so 0001 now
    // stands before the other title.
    EXPECT_EQ(dmtest::ReadBytes(out),
              Sjis("［邦盤一覧］") + "\r\n\r\n" + TextLine("0001", "Say \"Hi\"", "A", Sjis("ﾛｯｸ"), "10:00") +
                  TextLine("0002", "Abc", "X", Sjis("ﾛｯｸ"), "41:07"));
}

TEST(ToolExport, ListCsvNameRuleAndQuotes) {
    Collection c;
    const auto r = dmtest::RunTool(c.args("--kind 3 --sort 1 --format csv --out " + c.dir.path() + "my.list.txt"));
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(r.out, c.dir.path() + "my.csv\n");
    // Order 1 in the list of all: by title, "Abc" < "Say..." < "West".
    EXPECT_EQ(dmtest::ReadBytes(c.dir.path() + "my.csv"),
              "\"Abc\",\"X\",\"" + Sjis("ﾛｯｸ") + "\",\"01\",\"41:07\",\"\",\"\",\"\",\"\",\"example.jp\"\r\n" +
                  "\"Say \"Hi\"\",\"A\",\"" + Sjis("ﾛｯｸ") +
                  "\",\"01\",\"10:00\",\"\",\"\",\"\",\"\",\"example.jp\"\r\n" +
                  "\"West\",\"B\",\"rock\",\"01\",\"01:01\",\"\",\"\",\"\",\"\",\"example.jp\"\r\n");
}

TEST(ToolExport, PrintWritesAWholePdf) {
    Collection c;
    const std::string out = c.dir.path() + "list.pdf";
    dmtest::WriteBytes(out, "old");
    const auto r = dmtest::RunTool(c.args("--kind 2 --format print --out " + out));
    ASSERT_EQ(r.code, 0) << r.out;
    const std::string pdf = dmtest::ReadBytes(out);
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
    std::size_t pages = 0;
    // "/Type /Page" is also the beginning of "/Type /Pages", the node of the page tree. Comparing
    // 12 characters, one more than the search text has, keeps that node out of the count.
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        pages += pdf.compare(at, 12, "/Type /Pages") != 0;
    EXPECT_EQ(pages, 1u);
    // A finished print must leave no temporary file beside the PDF.
    for (const auto& e : std::filesystem::directory_iterator(c.dir.path()))
        EXPECT_FALSE(dm::fileio::IsTempName(e.path().filename().string())) << "left behind: " << e.path();
    const auto bad = dmtest::RunTool(c.args("--kind 2 --format print --out " + c.dir.path() + "nowhere/list.pdf"));
    EXPECT_EQ(bad.code, 1) << bad.out;
    EXPECT_EQ(bad.out.rfind("discmind-tool: cannot write", 0), 0u) << bad.out;
}

TEST(ToolExport, ListFailuresWriteNothing) {
    Collection c;
    dmtest::TempDir empty;
    const std::string out = c.dir.path() + "x.txt";
    // An empty store and a list without matches are failures with code 1, each with its own
    // message. Bad or conflicting options give 64, and the message has to name the option at
    // fault.
    const struct {
        std::string args;
        int code;
        const char* message;
    } cases[] = {
        {"export --folder " + empty.path() + " --kind 1 --format text --out " + out, 1,
         "蔵書録には１枚も登録されていません。"},
        {c.args("--kind 4 --format text --out " + out), 1, "該当するものが見つかりませんでした。"},
        {c.args("--kind 5 --format text --out " + out), 64, "--kind"},
        {c.args("--kind 1 --sort 7 --format csv --out " + out), 64, "--sort"},
        {c.args("--kind 1 --name 11111111 --format text --out " + out), 64, "--name"},
    };
    for (const auto& k : cases) {
        const auto r = dmtest::RunTool(k.args);
        EXPECT_EQ(r.code, k.code) << k.args << ": " << r.out;
        EXPECT_NE(r.out.find(k.message), std::string::npos) << r.out;
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
    }
    EXPECT_FALSE(dmtest::FileExists(out));
}

} // namespace
