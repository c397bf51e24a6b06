// discmind-tool export, run as a script would run it.
#include "core/collection_store.h"
#include "core/sjis.h"

#include "app/tool/run_tool.h"
#include "core/store_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using dm::Sjis;

struct Stored {
    dmtest::TempDir dir;
    std::string name;
    Stored() {
        dm::AlbumRecord a = dmtest::MakeAlbum(0x170C3103u, 3123456, {183000, 227360}, Sjis("夏の歌"));
        a.Artist.set(Sjis("歌手"));
        dm::TrackList t = dmtest::MakeTracks({183000, 227360});
        t[0].Title.set(Sjis("ひまわり"));
        t[1].Title.set("Say \"Hi\"");
        t[1].SubArtist.set("B");
        EXPECT_TRUE(dm::WriteAlbum(dir.path(), a, t, true, true));
        name = a.FileName.str();
    }
    std::string args(const std::string& format, const std::string& out) const {
        return "export --folder " + dir.path() + " --name " + name + " --format " + format + " --out " + out;
    }
};

TEST(ToolExport, AlbumTextByteForByte) {
    Stored s;
    const std::string out = s.dir.path() + "album.txt";
    dmtest::WriteBytes(out, std::string(5000, 'o')); // replaced without a question
    const auto r = dmtest::RunTool(s.args("album-text", out));
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(r.out, out + "\n");
    const std::string expected = Sjis("[夏の歌/歌手]") + "\r\n\r\n" + "01 " + Sjis("ひまわり") + std::string(40, ' ') +
                                 " " + Sjis("03：03") + " \r\n" + "02 Say \"Hi\"" + std::string(40, ' ') + " " +
                                 Sjis("03：47") + " B\r\n";
    EXPECT_EQ(dmtest::ReadBytes(out), expected);
}

TEST(ToolExport, AlbumCsvFollowsTheNameRule) {
    Stored s;
    const auto r = dmtest::RunTool(s.args("album-csv", s.dir.path() + "my.album.txt"));
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(r.out, s.dir.path() + "my.csv\n");
    EXPECT_FALSE(dmtest::FileExists(s.dir.path() + "my.album.txt"));
    EXPECT_EQ(dmtest::ReadBytes(s.dir.path() + "my.csv"),
              "\"" + Sjis("夏の歌") + "\"\r\n\"" + Sjis("歌手") + "\"\r\n\"01\",\"" + Sjis("ひまわり") + "\",\"" +
                  Sjis("03：03") + "\",\"\"\r\n\"02\",\"Say \"Hi\"\",\"" + Sjis("03：47") + "\",\"B\"\r\n");
}

TEST(ToolExport, FailuresAreOneLineAndWriteNothing) {
    Stored s;
    const std::string missing = s.dir.path() + "nowhere/a.txt";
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
        EXPECT_EQ(r.out.rfind("discmind-tool: ", 0), 0u) << r.out;
    }
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(s.dir.path()))
        ++files;
    EXPECT_EQ(files, 2u); // the album's .DIX and .DCD only
}

} // namespace
