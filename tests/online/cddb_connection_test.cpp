// SPDX-License-Identifier: GPL-3.0-or-later
// The client against the scripted server. Ticks are a few milliseconds
// here, so every bound is reached quickly; bounds are checked in ticks.
#include "online/cddb_connection.h"

#include "core/disc_id.h"
#include "core/sjis.h"
#include "online/album_fixture.h"
#include "online/fake_chooser.h"
#include "online/format/wire_encoding.h"
#include "online/format/xmcd_writer.h"
#include "online/scripted_cddb_server.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace dm {
namespace {

using dmtest::FakeChooser;
using dmtest::MakeAlbum;
using dmtest::MakeTracks;
using dmtest::ReadReply;
using dmtest::ScriptedCddbServer;
using dmtest::ServerReply;

// Runs whole CDDB conversations between CddbConnection and a scripted server living in the same
// process. A test first sets the script's replies, then connects, then looks up or submits an
// album, and finally checks the lines the server received, the album and the connection's state. A
// reply that is reset leaves the server silent, so the client's wait runs to its tick bound; a
// reply can also close the connection or arrive in small chunks. Client waits keep the Qt event
// loop running, which lets timers fire in the middle of a call.
std::string U(std::string_view sjis) { return SjisToUtf8(sjis); }

// Bounds are counted in ticks, so a wait of N ticks takes about N * 5 ms here and twenty times as
// long with the slow tick.
constexpr int kFastTickMs = 5; // for waits that run out
constexpr int kSlowTickMs = 100; // for talks that must not run out

// Stands in for the dial-up link. Tests switch online off in the middle of a wait, and hangUps
// shows whether the client itself hung up.
class FakeLink : public NetworkLink {
public:
    bool online = true;
    int hangUps = 0;
    bool IsOnline() override { return online; }
    void HangUp() override { ++hangUps; }
    int DialUp() override { return kDialOk; }
    void FillDialEntries(std::vector<std::string>& list) override { list.clear(); }
};

// Runs the event loop until pred holds or ms have passed. The predicate is called repeatedly, so
// it must be free of side effects.
template <class P>
bool PumpUntil(P pred, int ms = 3000) {
    QElapsedTimer t;
    t.start();
    while (!pred() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Asked once more, so a condition that came true in the last round of events still counts.
    return pred();
}

// The record the server sends for `cddb read`, EUC-JP with LF endings.
std::string EucRecord(const std::vector<std::string>& utf8Lines) {
    // The literals are UTF-8 and go through Shift-JIS, the form the album records hold, on their
    // way to EUC-JP.
    std::string out;
    for (const auto& l : utf8Lines)
        out += SjisToEuc(Sjis(l)) + "\n";
    return out;
}

// One record that exercises each place the reader takes text from. DTITLE holds artist / title;
// the EXTD line marked with @$@ holds the title's reading, then the artist's; the one between $$
// is the address; plain EXTD text becomes the remarks; EXTT1 becomes the second track's SubArtist.
// The offsets match the tracks made in SetUp.
const std::vector<std::string> kRecord = {"# xmcd CD database file",
                                          "#",
                                          "# Track frame offsets:",
                                          "#\t150",
                                          "#\t18400",
                                          "#\t36000",
                                          "#",
                                          "# Disc length: 2592 seconds",
                                          "#",
                                          "DISCID=7a0b1c09",
                                          "DTITLE=青空楽団 / 夏の日の思い出",
                                          "TTITLE0=ｶﾞﾝﾀﾞﾑ ﾛｯｸ",
                                          "TTITLE1=雨上がりの街",
                                          "TTITLE2=Third",
                                          "EXTD=@$@ﾅﾂﾉﾋ@$@ｱｵｿﾞﾗ@$@",
                                          "EXTD=$$www.example.jp/$$",
                                          "EXTD=初回盤",
                                          "EXTT0=",
                                          "EXTT1=ゲスト",
                                          "EXTT2=",
                                          "PLAYORDER="};

// Gives each test its own server, link and a three-track album whose disc ID and offsets match
// kRecord. The members outlive the connections, which the tests hold as locals.
class CddbClient : public ::testing::Test {
protected:
    void SetUp() override {
        album = MakeAlbum(0x7A0B1C09, 3, 2590000);
        tracks = MakeTracks({150, 18400, 36000});
        // A good record is the default answer to a read; tests about failing reads replace it.
        server.script.read = ServerReply{ReadReply("jpops", "7a0b1c09", EucRecord(kRecord))};
    }
    // Without a chooser the test expects the client to settle on a match by itself.
    std::unique_ptr<CddbConnection> Module(int tickMs, MatchChooser* chooser = nullptr) {
        return std::make_unique<CddbConnection>(link, chooser, tickMs);
    }
    bool Connect(CddbConnection& web) { return web.CddbConnect(server.hostText(), "user", "example.com"); }
    // The server learns of a close through the event loop, so the counts have to be waited for
    // rather than compared at once.
    bool ClientClosed() {
        return PumpUntil([&] { return server.disconnects == server.connections; });
    }

    ScriptedCddbServer server;
    FakeLink link;
    AlbumRecord album;
    TrackList tracks;
};

TEST_F(CddbClient, ConnectTakesTheGreetingAndSaysHello) {
    auto web = Module(kSlowTickMs);
    ASSERT_TRUE(Connect(*web));
    EXPECT_EQ(web->ConnState, 1);
    EXPECT_TRUE(web->IsOpen());
    // The whole list is compared, so connecting must send the hello and nothing else; the protocol
    // level is not asked for until a submission.
    EXPECT_EQ(server.lines, std::vector<std::string>{"cddb hello user example.com DiscMind v1.50a"});
    EXPECT_EQ(server.connections, 1);
}

TEST_F(CddbClient, ExactMatchIsReadIntoTheAlbum) {
    server.script.query = ServerReply{"200 jpops 7a0b1c09 Aozora / Natsu\r\n"};
    auto web = Module(kSlowTickMs);
    ASSERT_TRUE(Connect(*web));
    ASSERT_TRUE(web->CddbLookup(album, tracks, 1));
    // The last number is the disc length in seconds with the lead-in: 2590000 ms are 2590 s, and
    // 150 frames at 75 a second add 2, giving 2592.
    EXPECT_EQ(server.linesStartingWith("cddb query"),
              std::vector<std::string>{"cddb query 7A0B1C09 3 150 18400 36000 2592"});
    // The disc ID is sent in capitals although the server wrote it in small letters.
    EXPECT_EQ(server.linesStartingWith("cddb read"), std::vector<std::string>{"cddb read jpops 7A0B1C09"});
    EXPECT_EQ(web->FoundDiscID, 0x7A0B1C09u);
    EXPECT_EQ(web->FoundCategory, "jpops");
    EXPECT_EQ(SjisToUtf8(album.Artist.View()), "青空楽団");
    EXPECT_EQ(SjisToUtf8(album.Title.View()), "夏の日の思い出");
    // The server's category word is turned into the album's Japanese category name.
    EXPECT_EQ(SjisToUtf8(album.Category.View()), "ﾎﾟｯﾌﾟｽ");
    EXPECT_EQ(album.Foreign, 0);
    EXPECT_EQ(SjisToUtf8(album.TitleReading.View()), "ﾅﾂﾉﾋ");
    EXPECT_EQ(album.Url.View(), "www.example.jp/");
    EXPECT_EQ(SjisToUtf8(album.Remarks.View()), "初回盤");
    EXPECT_EQ(SjisToUtf8(tracks[0].Title.View()), "ｶﾞﾝﾀﾞﾑ ﾛｯｸ");
    EXPECT_EQ(SjisToUtf8(tracks[1].SubArtist.View()), "ゲスト");
    // A finished lookup closes the connection itself, so another lookup needs a new CddbConnect.
    EXPECT_FALSE(web->IsOpen());
    EXPECT_TRUE(ClientClosed());
    web->CddbQuit(); // already closed: nothing is sent
    EXPECT_TRUE(server.linesStartingWith("quit").empty());
}

// With a read mode of 0 the lookup still succeeds on a match, but no record is fetched and the
// album keeps its text.
TEST_F(CddbClient, ReadModeZeroOnlyAsks) {
    server.script.query = ServerReply{"200 jpops 7a0b1c09 Aozora / Natsu\r\n"};
    auto web = Module(kSlowTickMs);
    ASSERT_TRUE(Connect(*web));
    const AlbumRecord before = album;
    ASSERT_TRUE(web->CddbLookup(album, tracks, 0));
    EXPECT_TRUE(server.linesStartingWith("cddb read").empty());
    EXPECT_EQ(album.Title.View(), before.Title.View());
    EXPECT_TRUE(ClientClosed());
}

// The rows differ in category and disc ID, so the read command shows which one was taken.
const char* const kTwoMatches = "211 Found inexact matches, list follows (until terminating `.')\r\n"
                                "jpops 7a0b1c09 Aozora / Natsu\r\n"
                                "rock 7a0b1c10 Other Band / Other Album\r\n"
                                ".\r\n";

TEST_F(CddbClient, SeveralMatchesAreChosenFrom) {
    server.script.query = ServerReply{kTwoMatches};
    // The choice is a zero-based row index, so 1 picks the rock row.
    FakeChooser chooser(1);
    auto web = Module(kSlowTickMs, &chooser);
    ASSERT_TRUE(Connect(*web));
    ASSERT_TRUE(web->CddbLookup(album, tracks, 1));
    EXPECT_EQ(chooser.calls, 1);
    EXPECT_TRUE(web->ChooserDone);
    EXPECT_EQ(server.linesStartingWith("cddb read"), std::vector<std::string>{"cddb read rock 7A0B1C10"});
    // The record's Japanese text keeps the album Japanese under "rock".
    EXPECT_EQ(U(album.Category.View()), "その他");
    EXPECT_EQ(album.Foreign, 0);
    EXPECT_EQ(U(album.TitleReading.View()), "ﾅﾂﾉﾋ"); // as the record carried it
}

TEST_F(CddbClient, ListArrivingInSeveralChunksIsCollectedToItsEnd) {
    // Pieces of 7 bytes cut through rows and line ends, so the client has to join them and go on
    // until the line with the single dot.
    server.script.query = ServerReply{kTwoMatches, false, 7, 1};
    FakeChooser chooser(0);
    auto web = Module(kSlowTickMs, &chooser);
    ASSERT_TRUE(Connect(*web));
    ASSERT_TRUE(web->CddbLookup(album, tracks, 1));
    // Both rows must reach the chooser, and the second title must be whole despite the cuts.
    ASSERT_EQ(chooser.shown.size(), 2u);
    EXPECT_EQ(chooser.shown[1].title, "Other Album");
}

// The chooser would pick row 1, so a read of the jpops row and a call count of 0 show that it was
// not asked. Natsu and NATSU count as one title, and the first row is used.
TEST_F(CddbClient, OneLineListAndDuplicateTitlesNeedNoChooser) {
    for (const char* reply : {"211 close\r\njpops 7a0b1c09 Aozora / Natsu\r\n.\r\n",
                              "211 close\r\njpops 7a0b1c09 Aozora / Natsu\r\njrock 7a0b1c09 Aozora / NATSU\r\n.\r\n"}) {
        server.script.query = ServerReply{reply};
        FakeChooser chooser(1);
        auto web = Module(kSlowTickMs, &chooser);
        // Each reply gets fresh copies, so the first lookup's text cannot affect the second.
        AlbumRecord a = album;
        TrackList t = tracks;
        ASSERT_TRUE(Connect(*web));
        ASSERT_TRUE(web->CddbLookup(a, t, 1)) << reply;
        EXPECT_EQ(chooser.calls, 0);
        // The server's lines pile up over both rounds; back() is the read of the current one.
        EXPECT_EQ(server.linesStartingWith("cddb read").back(), "cddb read jpops 7A0B1C09");
    }
}

TEST_F(CddbClient, NotFoundCancelledAndRefusedReadsFailWithoutWaiting) {
    // choice is what the chooser returns, with nullopt for a cancelled choice; readSent tells
    // whether the query's answer should lead to a read at all.
    struct Case {
        const char* query;
        std::optional<std::size_t> choice;
        bool readSent;
    };
    // In order: no match, a cancelled choice, a match whose read is refused, and a category that
    // is not a plain word and so must not be put into a read command.
    for (const Case& c :
         {Case{"202 No match for disc ID 7a0b1c09.\r\n", 0, false}, Case{kTwoMatches, std::nullopt, false},
          Case{"200 jpops 7a0b1c09 x\r\n", 0, true}, Case{"200 ../../x 7a0b1c09 x\r\n", 0, false}}) {
        server.lines.clear();
        server.script.query = ServerReply{c.query};
        server.script.read = ServerReply{"401 jpops 7a0b1c09 No such CD entry in database.\r\n"};
        FakeChooser chooser(c.choice);
        auto web = Module(kFastTickMs, &chooser);
        ASSERT_TRUE(Connect(*web));
        // Taken after connecting, so the ticks spent on greeting and hello do not count.
        const int64_t ticks = web->TotalTicks();
        const AlbumRecord before = album;
        EXPECT_FALSE(web->CddbLookup(album, tracks, 1)) << c.query;
        EXPECT_EQ(server.linesStartingWith("cddb read").size(), c.readSent ? 1u : 0u) << c.query;
        // An answer that says no ends the lookup as soon as it arrives, well before the read
        // bound.
        EXPECT_LT(web->TotalTicks() - ticks, CddbTickLimits::kRead) << c.query;
        EXPECT_EQ(album.Title.View(), before.Title.View());
        EXPECT_FALSE(web->IsOpen());
    }
}

TEST_F(CddbClient, GreetingThatNeverComesStillLeadsToHello) {
    server.script.greeting.reset();
    auto web = Module(kFastTickMs);
    int64_t ticksAtHello = -1;
    // Notes the tick at which the server receives the hello, which shows how long the client
    // waited for the greeting.
    server.onLine = [&](const std::string& line) {
        if (line.rfind("cddb hello", 0) == 0)
            ticksAtHello = web->TotalTicks();
    };
    ASSERT_TRUE(Connect(*web));
    EXPECT_GE(ticksAtHello, CddbTickLimits::kGreeting);
    // The two extra ticks here and in the tests below are slack for the steps around the wait.
    EXPECT_LE(ticksAtHello, CddbTickLimits::kGreeting + 2);
}

// A missing greeting is not an error in itself, so the two waits follow each other and their
// bounds add up.
TEST_F(CddbClient, NoGreetingAndNoHelloReplyFailsAfterBothBounds) {
    server.script.greeting.reset();
    server.script.hello.reset();
    auto web = Module(kFastTickMs);
    int timerFired = 0;
    QTimer other;
    QObject::connect(&other, &QTimer::timeout, [&] { ++timerFired; });
    // A 1 ms timer unrelated to the client counts how often the event loop runs during the waits.
    other.start(1);
    EXPECT_FALSE(Connect(*web));
    EXPECT_GE(web->TotalTicks(), CddbTickLimits::kGreeting + CddbTickLimits::kHello);
    EXPECT_LE(web->TotalTicks(), CddbTickLimits::kGreeting + CddbTickLimits::kHello + 2);
    EXPECT_GT(timerFired, 10); // the program's other timers kept running
    EXPECT_FALSE(web->IsOpen());
}

// Silences the hello, the query and the record's answer in turn. Each block has its own
// connection, because a wait that runs out closes the one it was on.
TEST_F(CddbClient, UnansweredWaitsEndAtTheirBounds) {
    {
        server.script.hello.reset();
        auto web = Module(kFastTickMs);
        EXPECT_FALSE(Connect(*web));
        EXPECT_GE(web->TotalTicks(), CddbTickLimits::kHello);
        EXPECT_LE(web->TotalTicks(), CddbTickLimits::kHello + 2);
    }
    // The hello has to be answered again, or the blocks below would not get past connecting.
    server.script.hello = ServerReply{"200 hello\r\n"};
    {
        server.script.query.reset();
        auto web = Module(kFastTickMs);
        ASSERT_TRUE(Connect(*web));
        const int64_t t0 = web->TotalTicks();
        EXPECT_FALSE(web->CddbLookup(album, tracks, 1));
        EXPECT_GE(web->TotalTicks() - t0, CddbTickLimits::kQuery);
        EXPECT_LE(web->TotalTicks() - t0, CddbTickLimits::kQuery + 2);
    }
    {
        // The write command is accepted, so the wait that runs out is the one after the record has
        // been sent.
        server.script.write = ServerReply{"320 OK, input CDDB data\r\n"};
        server.script.record.reset();
        album.Category = "rock";
        auto web = Module(kFastTickMs);
        ASSERT_TRUE(Connect(*web));
        const int64_t t0 = web->TotalTicks();
        EXPECT_FALSE(web->CddbSubmit(album, tracks, false));
        EXPECT_GE(web->TotalTicks() - t0, CddbTickLimits::kRecord);
        EXPECT_LE(web->TotalTicks() - t0, CddbTickLimits::kRecord + 2);
        EXPECT_FALSE(web->IsOpen()); // a late answer cannot meet the next album
    }
}

TEST_F(CddbClient, WriteRefusedSendsNoRecordAndKeepsTheServersLine) {
    album.Category = Sjis("ﾎﾟｯﾌﾟｽ");
    // The write line carries the standard disc ID computed from the album and its tracks, not the
    // album's DiscID field.
    const std::string standard = StandardDiscIdText(*StandardDiscID(album, tracks));
    for (const char* reply : {"401 Permission denied.\r\n", "501 Invalid category: jpops\r\n"}) {
        server.record.clear();
        server.script.write = ServerReply{reply};
        auto web = Module(kSlowTickMs);
        ASSERT_TRUE(Connect(*web));
        EXPECT_FALSE(web->CddbSubmit(album, tracks, true));
        // The write line is the last one the server has seen, so nothing of the record followed
        // the refusal.
        EXPECT_EQ(server.lines.back(), "cddb write misc " + standard);
        EXPECT_TRUE(server.record.empty());
        // The kept line has lost its line end, which is added back for the comparison.
        EXPECT_EQ(web->LastReplyLine() + "\r\n", reply);
    }
}

// A server of level 1 (it refuses "proto 6") gets EUC-JP; the Japanese
// category goes under misc on the write line and in DGENRE.
TEST_F(CddbClient, AcceptedSubmissionSendsTheRecordLineByLine) {
    album.Category = Sjis("演歌");
    album.Title = Sjis("演歌の花道");
    album.TitleReading = Sjis("ｴﾝｶ");
    server.script.write = ServerReply{"320 OK, input CDDB data (until terminating `.')\r\n"};
    auto web = Module(kSlowTickMs);
    ASSERT_TRUE(Connect(*web));
    ASSERT_TRUE(web->CddbSubmit(album, tracks, false));
    EXPECT_TRUE(web->IsOpen()); // ready for the next album
    EXPECT_EQ(web->ProtoLevel(), 1);
    std::vector<std::string> expected;
    // The closing dot only marks the end of the record and is not in the server's copy, so it is
    // left out here; the other lines are converted as for level 1.
    for (const auto& l : XmcdRecordLines(album, tracks))
        if (l != ".")
            expected.push_back(XmcdWireLine(l, 1));
    EXPECT_EQ(server.record, expected);
    EXPECT_NE(std::find(server.record.begin(), server.record.end(), "DGENRE=" + SjisToEuc(Sjis("演歌"))),
              server.record.end());
    const std::string standard = StandardDiscIdText(*StandardDiscID(album, tracks));
    EXPECT_EQ(server.linesStartingWith("cddb write"), std::vector<std::string>{"cddb write misc " + standard});
    // The level is asked for once, at the first submission on a connection.
    EXPECT_EQ(server.linesStartingWith("proto"), std::vector<std::string>{"proto 6"});

    // The next album on the same connection asks no more; a refused record
    // leaves the server's line.
    server.script.record = ServerReply{"501 Entry rejected: missing expected EXTD.\r\n"};
    // With true the client says quit and closes afterwards, even though the record was refused;
    // with false the accepted album above left the connection open.
    EXPECT_FALSE(web->CddbSubmit(album, tracks, true));
    EXPECT_EQ(web->LastReplyLine(), "501 Entry rejected: missing expected EXTD.");
    EXPECT_EQ(server.linesStartingWith("proto").size(), 1u);
    EXPECT_TRUE(PumpUntil([&] { return server.lines.back() == "quit"; }));
    EXPECT_TRUE(ClientClosed());
}

// A server that grants level 6 gets the record in UTF-8: at level 1 it
// would take the EUC-JP bytes for Latin-1.
TEST_F(CddbClient, ALevelSixServerGetsTheRecordInUtf8) {
    album.Category = Sjis("ﾛｯｸ");
    album.Title = Sjis("夏の日");
    album.Artist = Sjis("ｱｵｿﾞﾗ");
    server.script.proto = ServerReply{"201 OK, CDDB protocol level now: 6\r\n"};
    server.script.write = ServerReply{"320 OK, input CDDB data (until terminating `.')\r\n"};
    auto web = Module(kSlowTickMs);
    ASSERT_TRUE(Connect(*web));
    ASSERT_TRUE(web->CddbSubmit(album, tracks, true));
    EXPECT_EQ(web->ProtoLevel(), 6);
    // These literals are UTF-8, so they match only if the lines were sent without conversion to
    // EUC-JP.
    EXPECT_NE(std::find(server.record.begin(), server.record.end(), "DTITLE=ｱｵｿﾞﾗ / 夏の日"), server.record.end());
    EXPECT_NE(std::find(server.record.begin(), server.record.end(), "DGENRE=ﾛｯｸ"), server.record.end());
    const std::string standard = StandardDiscIdText(*StandardDiscID(album, tracks));
    // This Japanese category has a word of its own on the write line, unlike the one above that
    // went under misc.
    EXPECT_EQ(server.linesStartingWith("cddb write"), std::vector<std::string>{"cddb write rock " + standard});
}

TEST_F(CddbClient, SubmissionOfACategoryThatIsNotAWordGoesUnderMisc) {
    album.Foreign = 1;
    // The category holds a space and a line break. Put into the command as it is, it would add
    // words to the write line and send quit as a command of its own.
    album.Category = "rock 7A0B1C09\r\nquit";
    auto web = Module(kSlowTickMs);
    ASSERT_TRUE(Connect(*web));
    // Passing false also keeps the client from sending a quit itself, so a quit line could only
    // come from the category.
    EXPECT_FALSE(web->CddbSubmit(album, tracks, false)); // the script refuses writes
    const auto writes = server.linesStartingWith("cddb write");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].rfind("cddb write misc ", 0), 0u);
    EXPECT_TRUE(server.linesStartingWith("quit").empty());
}

TEST_F(CddbClient, QuitEndsTheConversation) {
    auto web = Module(kSlowTickMs);
    ASSERT_TRUE(Connect(*web));
    web->CddbQuit();
    EXPECT_FALSE(web->IsOpen());
    // The connection counts as closed at once, but the quit line must still reach the server,
    // which takes some rounds of the event loop.
    EXPECT_TRUE(PumpUntil([&] { return !server.linesStartingWith("quit").empty(); }));
    EXPECT_TRUE(ClientClosed());
}

// The server drops the connection at one phase; the operation fails at once.
enum class Phase { Greeting, Hello, Query, Read, Write, Record };

// Runs the same test once for each phase at which the server can drop the connection.
class DroppedConnection : public CddbClient, public ::testing::WithParamInterface<Phase> {};

TEST_P(DroppedConnection, FailsBeforeItsBound) {
    // An empty text with the close flag: the server hangs up without answering.
    const ServerReply drop{"", true};
    switch (GetParam()) {
    case Phase::Greeting: server.script.greeting = drop; break;
    case Phase::Hello: server.script.hello = drop; break;
    // The list has a usable row but no closing dot, so the client must not take the row as the
    // result.
    case Phase::Query: server.script.query = ServerReply{"211 partial\r\nrock 7a0b1c09 A / B\r\n", true}; break;
    case Phase::Read:
        server.script.query = ServerReply{"200 jpops 7a0b1c09 x\r\n"};
        server.script.read = drop;
        break;
    case Phase::Write: server.script.write = drop; break;
    case Phase::Record:
        server.script.write = ServerReply{"320 go ahead\r\n"};
        server.script.record = drop;
        break;
    }
    auto web = Module(kFastTickMs);
    const bool connected = Connect(*web);
    const Phase p = GetParam();
    if (p == Phase::Greeting || p == Phase::Hello) {
        EXPECT_FALSE(connected);
        // Both cases end before even the greeting's bound, so the close itself ended the wait.
        EXPECT_LT(web->TotalTicks(), CddbTickLimits::kGreeting);
        return;
    }
    ASSERT_TRUE(connected);
    const int64_t t0 = web->TotalTicks();
    album.Category = "rock";
    // Query and read belong to a lookup; write and record belong to a submission.
    const bool ok = p == Phase::Query || p == Phase::Read ? web->CddbLookup(album, tracks, 1)
                                                          : web->CddbSubmit(album, tracks, false);
    EXPECT_FALSE(ok);
    EXPECT_LT(web->TotalTicks() - t0, CddbTickLimits::kRecord);
    EXPECT_FALSE(web->IsOpen());
    // A drop is final: the client does not connect again by itself.
    EXPECT_EQ(server.connections, 1);
}

// A new Phase has to be listed here as well as in the switch, or it is not run.
INSTANTIATE_TEST_SUITE_P(Phases, DroppedConnection,
                         ::testing::Values(Phase::Greeting, Phase::Hello, Phase::Query, Phase::Read, Phase::Write,
                                           Phase::Record));

TEST_F(CddbClient, ARecordCutBeforeItsEndLineIsNotTaken) {
    // The server closes, or falls silent until the bound, in the middle of
    // the record: the album stays as it was instead of being half filled.
    const std::string whole = ReadReply("jpops", "7a0b1c09", EucRecord(kRecord));
    for (const bool close : {true, false}) {
        // The cuts leave only the status line, the record up to the second track title, and
        // everything but the last three bytes, which are the closing dot and its line end.
        for (const std::size_t cut : {whole.find("\r\n") + 2, whole.find("TTITLE1"), whole.size() - 3}) {
            server.script.query = ServerReply{"200 jpops 7a0b1c09 Aozora / Natsu\r\n"};
            server.script.read = ServerReply{whole.substr(0, cut), close};
            auto web = Module(kFastTickMs);
            ASSERT_TRUE(Connect(*web));
            // Copies, so each cut starts from the untouched album and can be compared with it.
            AlbumRecord a = album;
            TrackList t = tracks;
            EXPECT_FALSE(web->CddbLookup(a, t, 1)) << cut << (close ? " closed" : " silent");
            EXPECT_EQ(a.Title.View(), album.Title.View());
            EXPECT_EQ(t[0].Title.View(), tracks[0].Title.View());
        }
    }
}

TEST_F(CddbClient, RefusedConnectionFailsAtOnce) {
    server.stopListening();
    auto web = Module(kFastTickMs);
    EXPECT_FALSE(Connect(*web));
    // A refusal is reported by the socket, so the connect bound is not waited out.
    EXPECT_LT(web->TotalTicks(), CddbTickLimits::kConnect);
    EXPECT_EQ(web->ConnState, 0);
}

// A port that is not a number, a user name with a space and an empty mail host are all turned down
// before a socket is opened. The space would split the name into two words of the hello line.
TEST_F(CddbClient, BadHostTextOrMailFailsWithoutConnecting) {
    auto web = Module(kFastTickMs);
    EXPECT_FALSE(web->CddbConnect("127.0.0.1:notaport", "user", "example.com"));
    EXPECT_FALSE(web->CddbConnect(server.hostText(), "us er", "example.com"));
    EXPECT_FALSE(web->CddbConnect(server.hostText(), "user", ""));
    EXPECT_EQ(server.connections, 0);
}

// Single bytes separate CR from LF and cut two-byte EUC-JP characters in half, so text may be
// converted only once a line is whole.
TEST_F(CddbClient, RepliesSplitAtEveryByteGiveTheSameAlbum) {
    server.script.greeting->chunk = 1;
    server.script.hello->chunk = 1;
    server.script.query = ServerReply{"200 jpops 7a0b1c09 Aozora / Natsu\r\n", false, 1};
    server.script.read->chunk = 1;
    auto web = Module(kSlowTickMs);
    ASSERT_TRUE(Connect(*web));
    ASSERT_TRUE(web->CddbLookup(album, tracks, 1));
    EXPECT_EQ(SjisToUtf8(album.Title.View()), "夏の日の思い出");
    EXPECT_EQ(SjisToUtf8(tracks[0].Title.View()), "ｶﾞﾝﾀﾞﾑ ﾛｯｸ");
    EXPECT_EQ(SjisToUtf8(tracks[1].Title.View()), "雨上がりの街");
    // The second reading on the marked EXTD line belongs to the artist.
    EXPECT_EQ(SjisToUtf8(album.ArtistReading.View()), "ｱｵｿﾞﾗ");
}

// A 211 list of exactly `size` bytes whose last row is the one to read.
std::string ListOfSize(std::size_t size) {
    std::string reply = "211 many matches\r\n";
    const std::string tail = "jpops 7a0b1c09 Aozora / Natsu\r\n.\r\n";
    int i = 0;
    while (reply.size() + tail.size() + 40 < size) {
        // The digit 1 and the seven digits of 1000000 + i form an eight-digit disc ID, different
        // for each row: 11000000, 11000001 and so on.
        reply += "misc 1" + std::to_string(1000000 + i) + " Band / Album " + std::to_string(i) + "\r\n";
        ++i;
    }
    std::string pad = "misc 1f000000 Pad / ";
    pad += std::string(size - reply.size() - tail.size() - pad.size() - 2, 'p') + "\r\n";
    reply += pad + tail;
    return reply;
}

// Picks the last row, which is reached only if the whole list was read. It must be given at least
// one row, and count stays 0 if it is never asked.
class LastRowChooser : public MatchChooser {
public:
    std::optional<std::size_t> Choose(const std::vector<QueryMatch>& rows) override {
        count = rows.size();
        return rows.size() - 1;
    }
    std::size_t count = 0;
};

TEST_F(CddbClient, ListOfOneMebibyteIsReadAndALongerOneFails) {
    const std::string fits = ListOfSize(kMaxReplyBytes);
    // Checks the helper itself, since the test means something only if the reply is exactly at the
    // limit.
    ASSERT_EQ(fits.size(), kMaxReplyBytes);
    {
        server.script.query = ServerReply{fits};
        LastRowChooser chooser;
        auto web = Module(kSlowTickMs, &chooser);
        ASSERT_TRUE(Connect(*web));
        ASSERT_TRUE(web->CddbLookup(album, tracks, 1));
        EXPECT_GT(chooser.count, 20000u);
        EXPECT_EQ(server.linesStartingWith("cddb read").back(), "cddb read jpops 7A0B1C09");
    }
    {
        // One byte over the limit makes the whole lookup fail; the rows already received are not
        // offered for choice.
        server.script.query = ServerReply{ListOfSize(kMaxReplyBytes + 1)};
        LastRowChooser chooser;
        auto web = Module(kSlowTickMs, &chooser);
        ASSERT_TRUE(Connect(*web));
        EXPECT_FALSE(web->CddbLookup(album, tracks, 1));
        EXPECT_EQ(chooser.count, 0u);
    }
}

// A 10 MB record line: the lookup says the reply was too long, not what
// the query before it said.
TEST_F(CddbClient, AnOverflowingRecordIsReportedAsSuch) {
    server.script.query = ServerReply{"200 jpops 7a0b1c09 Aozora / Natsu\r\n"};
    // 10 << 20 is 10485760 bytes in a single line, so the limit has to apply while a line is still
    // arriving and not just between lines.
    server.script.read = ServerReply{"210 jpops 7a0b1c09\r\nDTITLE=" + std::string(10 << 20, 'x') + "\r\n.\r\n"};
    auto web = Module(kSlowTickMs);
    ASSERT_TRUE(Connect(*web));
    EXPECT_FALSE(web->CddbLookup(album, tracks, 1));
    EXPECT_EQ(web->LastLookupEnd(), LookupEnd::BadReply);
    EXPECT_TRUE(web->LastReplyTooLong());
    // Here the line is the client's own wording, not something the server sent.
    EXPECT_EQ(web->LastReplyLine(), "a reply longer than " + std::to_string(kMaxReplyBytes) + " bytes");
}

TEST_F(CddbClient, GoingOfflineAbortsTheWaitAndHangsUp) {
    // The query gets no answer, so only the loss of the link can end the wait before its bound.
    server.script.query.reset();
    // The link goes down when the server receives the command, by which time the client is waiting
    // for the reply.
    server.onLine = [&](const std::string& line) {
        if (line.rfind("cddb query", 0) == 0 || line.rfind("cddb write", 0) == 0)
            link.online = false;
    };
    {
        auto web = Module(kFastTickMs);
        ASSERT_TRUE(Connect(*web));
        const int64_t t0 = web->TotalTicks();
        EXPECT_FALSE(web->CddbLookup(album, tracks, 1));
        EXPECT_LT(web->TotalTicks() - t0, CddbTickLimits::kQuery);
        // A lookup hangs up the link itself, once.
        EXPECT_EQ(link.hangUps, 1);
        EXPECT_FALSE(web->IsOpen());
    }
    // The callback switched the link off, so it has to be restored before the next connect.
    link.online = true;
    {
        server.script.write.reset();
        album.Category = "rock";
        auto web = Module(kFastTickMs);
        ASSERT_TRUE(Connect(*web));
        EXPECT_FALSE(web->CddbSubmit(album, tracks, false));
        // Still the one from the lookup above.
        EXPECT_EQ(link.hangUps, 1); // the submission's callers hang up themselves
    }
}

TEST_F(CddbClient, ASecondCallDuringAWaitIsRefused) {
    // The silent greeting keeps the first call waiting long enough for the 5 ms timer to make the
    // second one from inside it.
    server.script.greeting.reset();
    auto web = Module(kFastTickMs);
    // Starts as true, so the test also fails if the timer never fires.
    bool inner = true;
    QTimer::singleShot(5, [&] { inner = web->CddbConnect(server.hostText(), "user", "example.com"); });
    EXPECT_TRUE(Connect(*web));
    EXPECT_FALSE(inner);
    // The refused call opened no socket and left the outer one to finish normally.
    EXPECT_EQ(server.connections, 1);
}

// Connecting again on an open connection replaces it: the server sees two connections, and only
// the first is closed.
TEST_F(CddbClient, EachConnectStartsAFreshConnection) {
    auto web = Module(kSlowTickMs);
    ASSERT_TRUE(Connect(*web));
    ASSERT_TRUE(Connect(*web));
    EXPECT_EQ(server.connections, 2);
    EXPECT_TRUE(PumpUntil([&] { return server.disconnects == 1; }));
}

} // namespace
} // namespace dm
