// SPDX-License-Identifier: GPL-3.0-or-later
// discmind-tool label: a stored album's label as its element list and as
// a PDF page.
#include "core/collection_store.h"
#include "core/sjis.h"

#include "app/tool/run_tool.h"
#include "core/store_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Stores one album of eight tracks with a settings file beside it and checks the label command on
// them. Label() runs the command with that album and those settings. For the layout tests, Lines()
// splits the printed element list into fields and WithText() picks the text elements by their
// content, so positions can be compared without depending on the whole list. The other tests look
// at the PDF written, at what stays on disk when writing fails, and at the exit codes.
class ToolLabel : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<int32_t> lengths;
        for (int i = 0; i < 8; ++i)
            lengths.push_back(200000 + i * 1000);
        // The title ends in a blank on purpose: the labels are expected to show it trimmed.
        dm::AlbumRecord a = dmtest::MakeAlbum(0x170C3108u, 1700000, lengths, dm::Sjis("夏の歌 "));
        a.Artist.Set(dm::Sjis("青空楽団"));
        dm::TrackList t = dmtest::MakeTracks(lengths);
        t[0].Title.Set(dm::Sjis("ひまわり"));
        t[0].SubArtist.Set("Guest");
        ASSERT_TRUE(dm::WriteAlbum(m_dir.path(), a, t, true, true));
        m_ini = m_dir.path() + "DiscMind.INI";
        // The two sections differ so that a mix-up shows: the cassette label is moved by OffsetY,
        // and track numbers are switched off for the MD label alone.
        dmtest::WriteBytes(m_ini, "[CstPrint]\r\nLastPosition=1\r\nOffsetY=-1\r\n[MDPrint]\r\nTrack=0\r\n");
    }

    dmtest::ToolResult Label(const std::string& more) {
        return dmtest::RunTool("label --folder " + m_dir.path() + " --name 170C3108 --settings " + m_ini + " " + more);
    }

    // One row for each output line, cut at the tabs. Empty fields are kept, so the indexes used in
    // the tests stay fixed, and even an empty line yields one field, so l[0] and l.back() in
    // WithText() exist.
    static std::vector<std::vector<std::string>> Lines(const std::string& out) {
        std::vector<std::vector<std::string>> lines;
        std::istringstream in(out);
        std::string line;
        while (std::getline(in, line)) {
            std::vector<std::string> fields;
            std::size_t pos = 0;
            for (;;) {
                const std::size_t tab = line.find('\t', pos);
                fields.push_back(line.substr(pos, tab == std::string::npos ? std::string::npos : tab - pos));
                if (tab == std::string::npos)
                    break;
                pos = tab + 1;
            }
            lines.push_back(fields);
        }
        return lines;
    }

    // The last field must equal the text exactly; a part of it does not match. The rows keep the
    // order of the output, which lets a test tell two elements with the same text apart.
    static std::vector<std::vector<std::string>> WithText(const std::vector<std::vector<std::string>>& lines,
                                                          const std::string& text) {
        std::vector<std::vector<std::string>> out;
        for (const auto& l : lines)
            if (l[0] == "text" && l.back() == text)
                out.push_back(l);
        return out;
    }

    dmtest::TempDir m_dir;
    std::string m_ini;
};

} // namespace

TEST_F(ToolLabel, CassetteLayoutInPageMillimetres) {
    const auto r = Label("--kind cassette --side-b 3 --layout");
    ASSERT_EQ(r.code, 0) << r.out;
    const auto lines = Lines(r.out);
    // Place 1 and OffsetY -1 from the settings: E = 92 mm, below the 8 mm top margin.
    EXPECT_EQ(lines.at(0), (std::vector<std::string>{"rect", "10.00", "100.00", "102.00", "91.00", "2"}));
    const auto first = WithText(lines, "ひまわり/Guest");
    ASSERT_EQ(first.size(), 1u) << r.out;
    EXPECT_EQ(first[0],
              (std::vector<std::string>{"text", "15.80", "108.00", "44.50", "3.44", "left", "ＭＳ Ｐゴシック", "9", "0",
                                        "0", "ひまわり/Guest"}));
    // Five tracks on side A, the last three on side B numbered on from 6.
    const auto six = WithText(lines, " 6.");
    ASSERT_EQ(six.size(), 1u);
    // Side B lies 50.5 mm to the right of side A: titles start at 15.80 on side A and at 66.30
    // here, 4.8 mm after their number at 61.50.
    EXPECT_EQ(six[0][1], "61.50");
    EXPECT_EQ(six[0][6], "ＭＳ ゴシック");
    EXPECT_EQ(WithText(lines, "Track 6").at(0)[1], "66.30");
    // With eight tracks the numbering must stop at 8.
    EXPECT_TRUE(WithText(lines, " 9.").empty());
    // The spine title: the mark, the trimmed title and the artist.
    EXPECT_EQ(WithText(lines, "■ 夏の歌/青空楽団").size(), 1u) << r.out;

    const auto placed = Lines(Label("--kind cassette --place 2 --layout").out);
    // --place overrides LastPosition while OffsetY still applies: the second place lies 93 mm
    // below the first, 100.00 + 93 = 193.00.
    EXPECT_EQ(placed.at(0)[2], "193.00");
}

TEST_F(ToolLabel, MdLayoutTakesEveryTrackAndItsSection) {
    const auto r = Label("--kind md --place 3 --layout");
    ASSERT_EQ(r.code, 0) << r.out;
    const auto lines = Lines(r.out);
    EXPECT_EQ(lines.at(0), (std::vector<std::string>{"rect", "105.00", "101.00", "52.00", "71.50", "1"}));
    // Track numbers are off in the MD section: the line starts at 1.0 mm.
    const auto eighth = WithText(lines, "Track 8");
    ASSERT_EQ(eighth.size(), 1u);
    // The label's frame starts at 105.00 and is 52.00 wide. With 1.0 mm free on both sides the
    // line starts at 106.00 and is 50.00 wide.
    EXPECT_EQ(eighth[0][1], "106.00");
    EXPECT_EQ(eighth[0][3], "50.00");
    EXPECT_TRUE(WithText(lines, " 1.").empty());
    // The disc label's title fits: one centred line.
    const auto disc = WithText(lines, "夏の歌");
    ASSERT_EQ(disc.size(), 2u); // the case header and the disc label
    EXPECT_EQ(disc[1][5], "center");
    EXPECT_EQ(disc[1][1], "163.21");
}

TEST_F(ToolLabel, WritesAPdfPage) {
    const std::string pdf = m_dir.path() + "label.pdf";
    const auto r = Label("--kind cassette --out " + pdf);
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(dmtest::ReadBytes(pdf).rfind("%PDF-", 0), 0u);
}

// The alarm ends a run that would wait on a FIFO, so that fault fails
// rather than hangs the suite.
TEST_F(ToolLabel, AFifoALinkOrAFullDiskKeepsTheOldLabelAndFails) {
    const std::string pdf = m_dir.path() + "label.pdf";
    ASSERT_EQ(::mkfifo(pdf.c_str(), 0644), 0);
    // Run through the command line instead of Label() to put timeout in front. On expiry it
    // returns 124, so a hanging run cannot pass for the expected 1.
    auto r = dmtest::RunCommandLine("timeout 60 " + std::string(DISCMIND_TOOL) + " label --folder " + m_dir.path() +
                                    " --name 170C3108 --settings " + m_ini + " --kind md --out " + pdf + " 2>&1");
    EXPECT_EQ(r.code, 1) << r.out;
    EXPECT_NE(r.out.find("not a regular file"), std::string::npos) << r.out;
    // symlink() below fails if the name is still taken.
    std::remove(pdf.c_str());

    const std::string precious = m_dir.path() + "precious";
    dmtest::WriteBytes(precious, "keep");
    ASSERT_EQ(::symlink(precious.c_str(), pdf.c_str()), 0);
    r = Label("--kind md --out " + pdf);
    EXPECT_EQ(r.code, 1) << r.out;
    EXPECT_EQ(dmtest::ReadBytes(precious), "keep");
    // This removes the link and not its target. If it stayed, WriteBytes() would write through it
    // into "precious".
    std::remove(pdf.c_str());

    // A file size limit stands in for a full disk: writes past it fail.
    dmtest::WriteBytes(pdf, "%PDF- the old label");
    // Going past the limit normally kills the process with SIGXFSZ. The ignored signal is
    // inherited by the tool, so its write returns an error instead and it can end with code 1.
    r = dmtest::RunCommandLine("trap '' XFSZ; ulimit -f 4; " + std::string(DISCMIND_TOOL) + " label --folder " +
                               m_dir.path() + " --name 170C3108 --settings " + m_ini + " --kind md --out " + pdf +
                               " 2>&1");
    EXPECT_EQ(r.code, 1) << r.out;
    EXPECT_EQ(dmtest::ReadBytes(pdf), "%PDF- the old label");
    // The failed run must also clear away its unfinished file.
    for (const auto& e : std::filesystem::directory_iterator(m_dir.path()))
        EXPECT_NE(e.path().extension(), ".tmp") << "temporary left: " << e.path();
}

TEST_F(ToolLabel, BadArgumentsGiveOneLine) {
    // These cover an unknown kind, neither --layout nor --out, places beyond those of each label,
    // --side-b for an MD, and side B counts outside the album's eight tracks.
    for (const char* more : {"--kind tape --layout", "--kind cassette", "--kind cassette --place 3 --layout",
                             "--kind md --place 6 --layout", "--kind md --side-b 1 --layout",
                             "--kind cassette --side-b 9 --layout", "--kind cassette --side-b -1 --layout"}) {
        const auto r = Label(more);
        EXPECT_EQ(r.code, 64) << more << ": " << r.out; // EX_USAGE
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << more << ": " << r.out;
    }
    // The options are valid here and the album is missing, so the code is 1 and not 64.
    const auto missing = dmtest::RunTool("label --folder " + m_dir.path() + " --name 11111111 --kind md --layout");
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.out.find("cannot read album 11111111"), std::string::npos);
    const auto unwritable = Label("--kind md --out " + m_dir.path() + "no/such/dir/x.pdf");
    EXPECT_EQ(unwritable.code, 1) << unwritable.out;
}
