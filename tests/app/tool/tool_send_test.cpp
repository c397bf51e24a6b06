// SPDX-License-Identifier: GPL-3.0-or-later
// discmind-tool send: one stored album submitted as the editor sends it,
// against the scripted server of this process.
#include "core/collection_store.h"
#include "core/disc_id.h"
#include "core/sjis.h"
#include "online/album_fixture.h"
#include "online/format/wire_encoding.h"
#include "online/scripted_cddb_server.h"
#include "online/server_transcript.h"
#include "support/serving_tool_run.h"
#include "support/temp_dir.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using dmtest::ServerReply;

using Result = dmtest::ServedToolResult;

// Stores an album on disk, lets the tool submit it to a CDDB server scripted in this process, and
// then compares three things: the exit code and message, the lines the server received, and the
// sending state in the stored file. The fixture prepares an album that is ready to send; a test
// may change the album or the server's replies, and then calls Store before it builds the
// arguments with Send. Exit 0 goes with an album marked sent, 3 with a server that refused or was
// not reached, 1 with an album that is not ready, and 64 with wrong usage.
Result RunTool(const QStringList& args, const QProcessEnvironment& env) {
    return dmtest::RunToolServing(QString::fromUtf8(DISCMIND_TOOL), args, env);
}

// Compares whole lines byte for byte, so a field in the wrong encoding or with anything appended
// does not count as found.
bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class ToolSend : public ::testing::Test {
protected:
    // Everything the tool demands before sending is filled in here: titles, readings in half-width
    // katakana, a category and the unsent state. Tests of a refusal can therefore spoil one thing
    // and know what caused it.
    void SetUp() override {
        env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", QString::fromStdString(config.str()));
        env.insert("XDG_DATA_HOME", QString::fromStdString(config.str()));
        // cddbd's own answers to a submission.
        server.script.write = ServerReply{"320 OK, input CDDB data (terminate with `.')\r\n"};
        server.script.record = ServerReply{"200 CDDB entry accepted.\r\n"};
        album = dmtest::MakeAlbum(0x1D02F203, 3, 3123456);
        album.Title = dm::Sjis("夏の日");
        album.Artist = dm::Sjis("青空楽団");
        album.TitleReading = dm::Sjis("ﾅﾂﾉﾋ");
        album.ArtistReading = dm::Sjis("ｱｵｿﾞﾗ");
        album.Category = dm::Sjis("ﾛｯｸ");
        album.ReleaseYear = "1998";
        album.Sending = dm::ssUnsent;
        tracks = dmtest::MakeTracks({150, 13725, 30777});
        tracks[0].Title = dm::Sjis("ひまわり");
        tracks[1].Title = "Two";
        tracks[2].Title = "Three";
    }
    // An empty FileName is passed on as the sign of a new album, and Send uses the name
    // afterwards, so Store has to come first. A failed ASSERT here leaves this helper but not the
    // test that called it.
    void Store() { ASSERT_TRUE(dm::WriteAlbum(store.str(), album, tracks, album.FileName.empty(), true)); }
    // `extra` replaces the default mail address instead of adding to it, so a caller that passes
    // its own list has to include --mail again if it wants one.
    QStringList Send(const QStringList& extra = {"--mail", "me@example.com"}) const {
        return QStringList{"send",
                           "--folder",
                           QString::fromStdString(store.str()),
                           "--name",
                           QString::fromStdString(album.FileName.Str()),
                           "--server",
                           QString::fromStdString(server.hostText())} +
            extra;
    }
    // Reads the header from disk again, because the tool runs in another process and `album` still
    // holds the state from before the run.
    int StoredSending() const {
        dm::AlbumRecord a = dm::EmptyAlbum();
        a.FileName = album.FileName.View();
        EXPECT_TRUE(dm::ReadAlbumHeader(store.str(), a));
        return a.Sending;
    }
    // Computed from the album and its tracks, not taken from the DiscID given in SetUp, since the
    // submission goes out under the standard identifier.
    std::string StandardId() const { return dm::StandardDiscIdText(*dm::StandardDiscID(album, tracks)); }

    dmtest::TempDir config;
    dmtest::TempDir store;
    QProcessEnvironment env;
    dmtest::ScriptedCddbServer server;
    dm::AlbumRecord album;
    dm::TrackList tracks;
};

// A level-1 server: EUC-JP, the Japanese category under its standard one
// and in DGENRE (ﾛｯｸ as single shifts), the album marked sent.
TEST_F(ToolSend, AReadyJapaneseAlbumIsSentAndMarkedSent) {
    Store();
    const auto r = RunTool(Send(), env);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(server.linesStartingWith("cddb hello"),
              std::vector<std::string>{"cddb hello me example.com DiscMind v1.50a"});
    // The client asks for level 6 here too; the EUC-JP fields below show that it uses what the
    // server granted and not what it asked for.
    EXPECT_EQ(server.linesStartingWith("proto"), std::vector<std::string>{"proto 6"});
    EXPECT_EQ(server.linesStartingWith("cddb write"), std::vector<std::string>{"cddb write rock " + StandardId()});
    EXPECT_TRUE(Has(server.record, "DISCID=" + StandardId()));
    // The byte 0x8E stands before each half-width kana in EUC-JP, so three characters take six
    // bytes.
    EXPECT_TRUE(Has(server.record, "DGENRE=\x8E\xDB\x8E\xAF\x8E\xB8"));
    EXPECT_TRUE(Has(server.record, "DYEAR=1998"));
    EXPECT_TRUE(Has(server.record, "DTITLE=" + dm::SjisToEuc(dm::Sjis("青空楽団 / 夏の日"))));
    EXPECT_EQ(StoredSending(), dm::ssSent);
    EXPECT_TRUE(server.linesStartingWith("quit").size() == 1u || server.lines.back() == "quit");
}

// The server of a recorded session grants level 6: the record is UTF-8.
TEST_F(ToolSend, ALevelSixServerGetsUtf8) {
    const auto t = dmtest::ServerTranscript::Load(dmtest::TranscriptPath("proto-levels.txt"));
    if (!t)
        GTEST_SKIP() << "no transcript";
    // Has to precede the run, as it replaces the replies from SetUp with the recorded ones.
    t->apply(server.script);
    Store();
    const auto r = RunTool(Send(), env);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(Has(server.record, "DTITLE=青空楽団 / 夏の日"));
    EXPECT_TRUE(Has(server.record, "DGENRE=ﾛｯｸ"));
    EXPECT_TRUE(Has(server.record, "TTITLE0=ひまわり"));
}

// One way to be turned down. A submission has two steps, the write command and then the record; an
// empty optional means that this step succeeds.
struct Refusal {
    const char* what;
    std::optional<ServerReply> write;
    std::optional<ServerReply> record;
    const char* said;
};

// Refused or failed: exit 3 with the server's line, and the album stays a
// send target.
TEST_F(ToolSend, ARefusalIsTheServersLineAndTheAlbumStaysUnsent) {
    // The first two cases are refused at the command, before any record is asked for; the third is
    // accepted there and refused once the record has arrived.
    const Refusal cases[] = {
        {"category", ServerReply{"501 Invalid category: jpops\r\n"}, std::nullopt, "501 Invalid category: jpops"},
        {"permission", ServerReply{"401 Permission denied.\r\n"}, std::nullopt, "401 Permission denied."},
        {"entry", std::nullopt, ServerReply{"501 Entry rejected: DISCID does not match.\r\n"},
         "501 Entry rejected: DISCID does not match."},
    };
    Store();
    for (const Refusal& c : cases) {
        // Both replies are set anew each time, since the script keeps whatever the case before
        // left in it.
        if (c.write)
            server.script.write = c.write;
        else
            server.script.write = ServerReply{"320 OK, input CDDB data (terminate with `.')\r\n"};
        server.script.record = c.record ? c.record : std::optional<ServerReply>(ServerReply{"200 ok\r\n"});
        const auto r = RunTool(Send(), env);
        EXPECT_EQ(r.code, 3) << c.what;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        // Also what lets one Store serve the whole table: an album marked sent by mistake would be
        // turned away in the next case for another reason.
        EXPECT_EQ(StoredSending(), dm::ssUnsent) << c.what;
    }
    // Comes last, since no later run could connect.
    server.stopListening();
    const auto r = RunTool(Send(), env);
    EXPECT_EQ(r.code, 3);
    EXPECT_NE(r.err.find("cannot connect"), std::string::npos) << r.err;
}

// `spoil` is a plain function pointer, so the lambdas in the table cannot capture; they work on
// the album and tracks handed to them.
struct NotReady {
    const char* what;
    void (*spoil)(dm::AlbumRecord&, dm::TrackList&);
    const char* reason;
};

// Not ready: exit 1 with the reason, and nothing is connected.
TEST_F(ToolSend, AnAlbumThatIsNotReadyIsNotSent) {
    // The Western case changes several fields so that the half-width kana in a track title is what
    // remains wrong. The long title takes 40 + 7 * 2 = 54 bytes in Shift-JIS. The last two cases
    // are complete albums held back by their sending state alone.
    const NotReady cases[] = {
        {"readings", [](dm::AlbumRecord& a, dm::TrackList&) { a.TitleReading = ""; }, "readings"},
        {"full-width reading", [](dm::AlbumRecord& a, dm::TrackList&) { a.ArtistReading = dm::Sjis("アオ"); },
         "half-width katakana"},
        {"track title", [](dm::AlbumRecord&, dm::TrackList& t) { t[1].Title = " "; }, "track 2 has no title"},
        {"western kana",
         [](dm::AlbumRecord& a, dm::TrackList& t) {
             a.Foreign = 1;
             a.Category = "rock";
             a.Title = "Title";
             a.Artist = "Band";
             t[0].Title = dm::Sjis("ﾃﾞｽﾄﾛｲ");
         },
         "Western album"},
        {"long title",
         [](dm::AlbumRecord& a, dm::TrackList&) { a.Title = dm::Sjis(std::string(40, 'x') + "夏の日の思い出"); },
         "would be cut"},
        {"blocked", [](dm::AlbumRecord& a, dm::TrackList&) { a.Sending = dm::ssBlocked; }, "blocked"},
        {"sent", [](dm::AlbumRecord& a, dm::TrackList&) { a.Sending = dm::ssSent; }, "sent already"},
    };
    // Copied before the first Store. Each case starts again from these, so the damage done by one
    // does not carry over to the next.
    const dm::AlbumRecord good = album;
    const dm::TrackList goodTracks = tracks;
    for (const NotReady& c : cases) {
        album = good;
        tracks = goodTracks;
        album.FileName = good.FileName.View();
        c.spoil(album, tracks);
        Store();
        const auto r = RunTool(Send(), env);
        EXPECT_EQ(r.code, 1) << c.what;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << c.what << ": " << r.err;
    }
    // Checked after the loop, so it covers all the cases at once.
    EXPECT_EQ(server.connections, 0);
}

TEST_F(ToolSend, UsageErrorsAre64) {
    // With the album in place, a missing file cannot be the reason for the errors below.
    Store();
    // In order: no --name, a mail address without an @, and a stray argument at the end.
    for (const QStringList& args : {QStringList{"send", "--folder", QString::fromStdString(store.str())},
                                    Send({"--mail", "no-at-sign"}), Send({"--mail", "me@example.com", "extra"})}) {
        EXPECT_EQ(RunTool(args, env).code, 64) << args.join(' ').toStdString();
    }
    EXPECT_EQ(server.connections, 0);
}

} // namespace
