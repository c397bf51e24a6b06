// SPDX-License-Identifier: GPL-3.0-or-later
// discmind-tool's xmcd and lookup commands, run as a script runs them; the
// lookup talks to the scripted server of this process.
#include "core/collection_store.h"
#include "core/disc_id.h"
#include "core/sjis.h"
#include "online/album_fixture.h"
#include "online/format/wire_encoding.h"
#include "online/format/xmcd_writer.h"
#include "online/scripted_cddb_server.h"
#include "online/server_transcript.h"
#include "support/temp_dir.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

using dmtest::ReadReply;
using dmtest::ServerReply;

// Launches the command-line tool as a child process and plays the CDDB server for it in this same
// process, so both ends of an exchange can be checked: exit code, standard output and error on one
// side, the protocol lines received on the other. The fixture points the tool's settings at a
// temporary folder and scripts a read reply for a fixed three-track disc; a test then scripts the
// query reply, runs the tool and inspects the result. A second fixture builds on it, taking
// replies and disc geometry from a recorded transcript. Scripts have to be set before the run they
// are meant for.
struct Result {
    int code = -1;
    std::string out;
    std::string err;
};

// Runs the tool while this process's event loop keeps serving.
Result RunTool(const QStringList& args, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    // Replacing the whole environment is what lets a test redirect the settings folders without
    // changing this process's own variables.
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QString::fromUtf8(DISCMIND_TOOL), args);
    // A tool that does not start within five seconds gives the default Result, whose code -1
    // matches none of the exit codes the tests expect.
    if (!p.waitForStarted(5000))
        return {};
    // The server lives in this thread and answers from the event loop. A plain blocking wait for
    // the child would leave its requests unanswered, and both sides would hang until a timeout.
    while (p.state() != QProcess::NotRunning)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const QByteArray out = p.readAllStandardOutput();
    const QByteArray err = p.readAllStandardError();
    // A crash is reported as -1, because exitCode() is meaningful just after a normal exit.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, out.toStdString(), err.toStdString()};
}

// A disc of three tracks (device milliseconds) and its identifier.
const QStringList kDisc = {"--length", "3123456", "--starts", "2000,185000,412360"};

// Describes the disc of kDisc as the library sees it. The two have to agree, since the tests
// derive the expected identifier from here while the tool computes its own from the arguments.
dm::AlbumRecord DiscAlbum() {
    dm::Toc toc;
    toc.discLength = 3123456;
    toc.starts = {2000, 185000, 412360};
    // The lengths add up to discLength (183000 + 227360 + 2713096 = 3123456), so the disc length
    // counts from the first track's start at 2000, not from zero.
    toc.lengths = {183000, 227360, 2713096};
    dm::AlbumRecord a = dmtest::MakeAlbum(*dm::CurrentDiscID(toc), 3, 3123456);
    return a;
}

// Gives the identifier in the form the scripted replies use, so the tests cover a server that
// writes it in another case than DiscIdText does.
std::string Lower(std::string s) {
    for (auto& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

class ToolOnline : public ::testing::Test {
protected:
    // Both XDG folders lead to an empty temporary directory, so the settings of whoever runs the
    // tests cannot supply a mail address or a server.
    void SetUp() override {
        id = dm::DiscIdText(DiscAlbum().DiscID);
        env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", QString::fromStdString(config.str()));
        env.insert("XDG_DATA_HOME", QString::fromStdString(config.str()));
        // The literal is UTF-8, is turned into Shift-JIS and then into EUC-JP, the encoding the
        // scripted server sends. EXTT1 gives the second track a text of its own besides the title.
        const std::string record = dm::SjisToEuc(
            dm::Sjis("DTITLE=青空楽団 / 夏の日\nTTITLE0=ひまわり\nTTITLE1=Two\nTTITLE2=Three\nEXTT1=ゲスト\n"));
        server.script.read = ServerReply{ReadReply("jpops", Lower(id), record)};
    }
    // Puts the server and the disc in front; `extra` carries what a test varies. No mail address
    // is included, so a test that wants a connection has to pass one or write it to the settings.
    QStringList Lookup(const QStringList& extra) {
        return QStringList{"lookup", "--server", QString::fromStdString(server.hostText())} + kDisc + extra;
    }

    dmtest::TempDir config;
    QProcessEnvironment env;
    dmtest::ScriptedCddbServer server;
    std::string id;
};

TEST_F(ToolOnline, LookupPrintsTheAlbumAsUtf8) {
    // A 200 reply is a single match, so the tool goes on to read the record without asking. The
    // romanised names here differ from those in the record, which shows that the printed title
    // comes from the read.
    server.script.query = ServerReply{"200 jpops " + Lower(id) + " Aozora / Natsu\r\n"};
    const Result r = RunTool(Lookup({"--mail", "me@example.com"}), env);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out,
              "Title: 夏の日\nArtist: 青空楽団\nCategory: ﾎﾟｯﾌﾟｽ\n"
              "Track 01: ひまわり\nTrack 02: Two / ゲスト\nTrack 03: Three\n");
    EXPECT_EQ(server.linesStartingWith("cddb hello"),
              std::vector<std::string>{"cddb hello me example.com DiscMind v1.50a"});
    // The first offset is in frames of 1/75 second: the start at 2000 ms becomes 2000 * 75 / 1000
    // = 150. Comparing rfind at position 0 with 0 tests for a prefix.
    EXPECT_EQ(server.linesStartingWith("cddb query").at(0).rfind("cddb query " + id + " 3 150 ", 0), 0u);
}

TEST_F(ToolOnline, SeveralMatchesAreListedUnlessOneIsChosen) {
    // Code 211 opens a list that a lone dot ends. The server writes "artist / title", while the
    // tool prints the title first.
    server.script.query =
        ServerReply{"211 close\r\nrock 11111111 Band / First\r\njpops " + Lower(id) + " Aozora / Natsu\r\n.\r\n"};
    Result r = RunTool(Lookup({"--mail", "me@example.com"}), env);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.out, "1: First / Band (rock) 11111111\n2: Natsu / Aozora (ﾎﾟｯﾌﾟｽ) " + Lower(id) + "\n");
    EXPECT_NE(r.err.find("--choose"), std::string::npos);
    // Has to be checked before the second run, which does send a read to this same server.
    EXPECT_TRUE(server.linesStartingWith("cddb read").empty());

    // The choice counts from 1 as the printed list does, so 2 picks the jpops entry.
    r = RunTool(Lookup({"--mail", "me@example.com", "--choose", "2"}), env);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "Title: 夏の日");
    // The server listed the identifier in lower case, yet the read command is expected in
    // DiscIdText's form.
    EXPECT_EQ(server.linesStartingWith("cddb read").back(), "cddb read jpops " + id);
}

// Server text is printed with its control bytes escaped, as "show" prints
// stored text: a tab or a terminal escape in a match or a title reaches the
// output as visible text.
TEST_F(ToolOnline, ServerTextCannotForgeOutputLines) {
    server.script.query = ServerReply{"211 close\r\nrock 11111111 Band / First\tSecond\x1b[2J\r\njpops " + Lower(id) +
                                      " Aozora / Natsu\r\n.\r\n"};
    Result r = RunTool(Lookup({"--mail", "me@example.com"}), env);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.out,
              "1: First\\tSecond\\x1B[2J / Band (rock) 11111111\n2: Natsu / Aozora (ﾎﾟｯﾌﾟｽ) " + Lower(id) + "\n");

    server.script.query = ServerReply{"200 jpops " + Lower(id) + " Aozora / Natsu\r\n"};
    // The same check for a record's fields. The tab in TTITLE0 is followed by text that looks like
    // another track line, and the artist holds a real backslash, which is printed doubled so that
    // it differs from the start of an escape.
    server.script.read = ServerReply{
        ReadReply("jpops", Lower(id),
                  dm::SjisToEuc(dm::Sjis(
                      "DTITLE=A\x1b[2J\\B / 夏\x07日\nTTITLE0=x\tTrack 02: y\nTTITLE1=Two\nTTITLE2=Three\n")))};
    r = RunTool(Lookup({"--mail", "me@example.com"}), env);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out,
              "Title: 夏\\x07日\nArtist: A\\x1B[2J\\\\B\nCategory: ﾎﾟｯﾌﾟｽ\n"
              "Track 01: x\\tTrack 02: y\nTrack 02: Two\nTrack 03: Three\n");
}

TEST_F(ToolOnline, MailAddressComesFromTheSettings) {
    server.script.query = ServerReply{"200 jpops " + Lower(id) + " Aozora / Natsu\r\n"};
    Result r = RunTool(Lookup({}), env);
    EXPECT_EQ(r.code, 64);
    EXPECT_NE(r.err.find("no mail address"), std::string::npos) << r.err;
    // A missing address is found before anything is sent, hence the empty list of received lines.
    EXPECT_TRUE(server.lines.empty());

    // The path is joined without a separator, so config.str() has to end in one for the file to
    // land inside the redirected settings folder.
    std::filesystem::create_directories(config.str() + "DiscMind");
    dmtest::TempDir::Write(config.str() + "DiscMind/DiscMind.INI", "[Option]\r\nMail1=taro\r\nMail2=example.jp\r\n");
    r = RunTool(Lookup({}), env);
    ASSERT_EQ(r.code, 0) << r.err;
    // Mail1 and Mail2 are the two halves of the address; the hello command sends them as separate
    // words, without an @.
    EXPECT_EQ(server.linesStartingWith("cddb hello").back(), "cddb hello taro example.jp DiscMind v1.50a");
}

TEST_F(ToolOnline, ExitCodesTellNotFoundFromAServerThatFailed) {
    struct Case {
        std::optional<ServerReply> query;
        int code;
        const char* says;
    };
    // Exit 1 means that the server answered and has no such disc; exit 3 means that no usable
    // answer came. The last case is the subtle one: its list has an entry but no closing dot, so
    // it must not pass for a complete result.
    const Case cases[] = {
        {ServerReply{"202 No match for disc ID.\r\n"}, 1, "not found"},
        {ServerReply{"403 Database entry is corrupt.\r\n"}, 3,
         "broke the protocol: \"403 Database entry is corrupt.\""},
        {ServerReply{"409 No handshake.\r\n"}, 3, "broke the protocol"},
        {ServerReply{"", true}, 3, "no answer"}, // the server hangs up
        {ServerReply{"211 close\r\nrock 11111111 A / B\r\n", true}, 3, "no answer"}, // a list cut off
    };
    for (const Case& c : cases) {
        server.script.query = c.query;
        const Result r = RunTool(Lookup({"--mail", "me@example.com"}), env);
        EXPECT_EQ(r.code, c.code) << c.query->bytes << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        // One newline means one message line, even where the server's own text is quoted in it.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    // Stays after the table, because from here on no run can reach the server.
    server.stopListening();
    const Result r = RunTool(Lookup({"--mail", "me@example.com"}), env);
    EXPECT_EQ(r.code, 3);
    EXPECT_NE(r.err.find("cannot connect"), std::string::npos);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
}

TEST_F(ToolOnline, UsageErrorsAndAnInvalidMailAddressExit64BeforeConnecting) {
    // In order: a space in the host, a full-width user name, a host outside ASCII, no @ at all,
    // and a disc whose start of 2000 lies beyond its length of 1000.
    for (const QStringList& args : {Lookup({"--mail", "me@exa mple.com"}), Lookup({"--mail", "ｍｅ@example.com"}),
                                    Lookup({"--mail", "me@例え.jp"}), Lookup({"--mail", "me"}),
                                    QStringList{"lookup", "--length", "1000", "--starts", "2000"}}) {
        const Result r = RunTool(args, env);
        EXPECT_EQ(r.code, 64) << args.join(' ').toStdString();
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    const Result r = RunTool(Lookup({"--mail", "me@exa mple.com"}), env);
    EXPECT_NE(r.err.find("invalid mail address"), std::string::npos) << r.err;
    // The counter covers every run above, so one connection by any of them would fail the test.
    EXPECT_EQ(server.connections, 0);
    EXPECT_EQ(RunTool({"no-such-command"}, env).code, 64);
}

TEST_F(ToolOnline, XmcdPrintsTheRecordAsItGoesOnTheWire) {
    dmtest::TempDir store;
    dm::AlbumRecord a = DiscAlbum();
    a.Title = dm::Sjis("夏の日");
    a.Artist = dm::Sjis("青空 楽団");
    a.Category = dm::Sjis("ﾎﾟｯﾌﾟｽ");
    dm::TrackList t = dmtest::MakeTracks({150, 13725, 30777});
    t[0].Title = dm::Sjis("ひまわり");
    // The album's FileName is read after this call to build the arguments, so the write has to
    // come first.
    ASSERT_TRUE(dm::WriteAlbum(store.str(), a, t, true, true));
    const Result r = RunTool(
        {"xmcd", "--folder", QString::fromStdString(store.str()), "--name", QString::fromStdString(a.FileName.Str())});
    ASSERT_EQ(r.code, 0) << r.err;
    // The expected text is built from the values in memory and the tool reads them back from disk,
    // so this also covers the round trip through the store.
    EXPECT_EQ(r.out, dm::XmcdWireText(dm::XmcdRecordLines(a, t)));
    // The artist was stored as two words with a space between them; the wire form joins them.
    EXPECT_NE(r.out.find("DTITLE=" + dm::SjisToEuc(dm::Sjis("青空楽団 / 夏の日")) + "\n"), std::string::npos);

    // A name that is not in the store and one that would lead out of the folder both have to fail.
    EXPECT_NE(RunTool({"xmcd", "--folder", QString::fromStdString(store.str()), "--name", "12345678"}).code, 0);
    EXPECT_NE(RunTool({"xmcd", "--folder", QString::fromStdString(store.str()), "--name", "../x"}).code, 0);
}

} // namespace

namespace {

// The tool looks up the disc of a recorded session's record, with the
// scripted server answering as that real server did.
class ToolRealServer : public ToolOnline {
protected:
    // False (and the test skips) without the transcript.
    bool Replay(const std::string& file) {
        const auto t = dmtest::ServerTranscript::Load(dmtest::TranscriptPath(file));
        if (!t)
            return false;
        // Replaces the replies set by SetUp; a test that needs another query reply sets it after
        // Replay.
        t->apply(server.script);
        const std::string read = t->command("cddb read"); // "cddb read CAT ID"
        // "cddb read " is 10 characters long. For "cddb read rock 1a2b3c4d" the next space is at
        // 14, so the category is the 4 characters from 10 and the identifier starts at 15.
        category = read.substr(10, read.find(' ', 10) - 10);
        recordId = read.substr(read.find(' ', 10) + 1);
        // The offsets come from the record itself, so the tool is given the disc that the record
        // describes.
        geometry = dmtest::GeometryOfRecord(t->replyTo("cddb read"));
        return true;
    }
    // Needs a Replay that returned true; before that the geometry is not filled in.
    QStringList DiscArgs() const {
        QStringList starts;
        for (const int p : geometry.startsMs())
            starts << QString::number(p);
        return {"lookup",
                "--server",
                QString::fromStdString(server.hostText()),
                "--length",
                QString::number(geometry.discLengthMs()),
                "--starts",
                starts.join(','),
                "--mail",
                "me@example.com"};
    }
    std::string category;
    std::string recordId;
    dmtest::RecordGeometry geometry;
};

TEST_F(ToolRealServer, FreedbRecordWithContinuedTitlesFoundUnderTheStandardIdentifier) {
    if (!Replay("level1-read-continued-titles.txt"))
        GTEST_SKIP() << "no transcript";
    // The server keys the record by the standard identifier only.
    const std::string upper = dm::DiscIdText(*dm::ParseDiscIdText(recordId));
    // Runs as a line arrives and picks the query reply to suit it, which a fixed script could not
    // do.
    server.onLine = [&](const std::string& line) {
        server.script.query = ServerReply{line.rfind("cddb query " + upper + " ", 0) == 0
                                              ? "200 " + category + " " + recordId + " Beethoven / Sonatas\r\n"
                                              : "202 No match for disc ID.\r\n"};
    };
    const Result r = RunTool(DiscArgs(), env);
    ASSERT_EQ(r.code, 0) << r.err;
    // Two queries mean that the first identifier tried got the 202 and the second was the standard
    // one.
    EXPECT_EQ(server.linesStartingWith("cddb query").size(), 2u);
    // The expected title of track 01 is 64 characters long and ends in the middle of a word; that
    // of track 07 below has 64 as well and ends on a whole one.
    EXPECT_EQ(r.out.substr(0, r.out.find("Track 02")),
              "Title: Beethoven Piano Sonatas\nArtist: Beethoven\nCategory: classical\n"
              "Track 01: Sonata No. 14 in C-sharp Minor, Op. 27, No. 2 Moonlight - I. Ada\n");
    EXPECT_NE(r.out.find("Track 07: Sonata No. 23 in F Minor, Op. 57 Appassionata - I. Allegro assai\n"),
              std::string::npos)
        << r.out;
}

TEST_F(ToolRealServer, Utf8JapaneseRecordAtLevelSix) {
    if (!Replay("level6-read-utf8-record.txt"))
        GTEST_SKIP() << "no transcript";
    // The "x / y" of the match appears nowhere in the expected output, which is taken from the
    // record alone.
    server.script.query = ServerReply{"200 " + category + " " + recordId + " x / y\r\n"};
    const Result r = RunTool(DiscArgs(), env);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(server.linesStartingWith("proto"), std::vector<std::string>{"proto 6"});
    EXPECT_EQ(
        r.out.substr(0, r.out.find("Track 03")),
        // Filed under misc, a Japanese album: its DGENRE "J-Pop" names none
        // of our categories.
        "Title: 言葉にできない\nArtist: 田中一郎\nCategory: その他\nTrack 01: はじまり\nTrack 02: 言葉にできない\n");
}

} // namespace
