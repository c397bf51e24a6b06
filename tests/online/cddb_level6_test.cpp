// SPDX-License-Identifier: GPL-3.0-or-later
// The client against the replies of a real server (recorded sessions read
// from the shared data folder; skipped when absent) and against scripted
// servers of today: level 6 with UTF-8, records keyed by the standard
// identifier, lists of several exact matches.
#include "online/cddb_connection.h"

#include "core/disc_id.h"
#include "core/sjis.h"
#include "online/album_fixture.h"
#include "online/fake_chooser.h"
#include "online/format/cddb_commands.h"
#include "online/scripted_cddb_server.h"
#include "online/server_transcript.h"

#include <gtest/gtest.h>


namespace dm {
namespace {

using dmtest::FakeChooser;
using dmtest::ScriptedCddbServer;
using dmtest::ServerReply;
using dmtest::ServerTranscript;

constexpr int kTickMs = 100;

std::string U(std::string_view sjis) { return SjisToUtf8(sjis); }

// The disc of a read reply as the drive would report it in milliseconds.
Toc TocOfRecord(const std::string& reply) {
    const dmtest::RecordGeometry g = dmtest::GeometryOfRecord(reply);
    Toc toc;
    for (const int p : g.startsMs())
        toc.starts.push_back(p);
    const int leadOut = int(g.seconds * 1000);
    for (std::size_t k = 0; k < toc.starts.size(); ++k)
        toc.lengths.push_back((k + 1 < toc.starts.size() ? toc.starts[k + 1] : leadOut) - toc.starts[k]);
    toc.discLength = g.discLengthMs();
    return toc;
}

class FakeLink : public NetworkLink {
public:
    bool IsOnline() override { return true; }
    void HangUp() override {}
    int DialUp() override { return kDialOk; }
    void FillDialEntries(std::vector<std::string>& list) override { list.clear(); }
};

// The album of the disc in the drive, as the player holds it before a lookup.
struct Disc {
    AlbumRecord album;
    TrackList tracks;
};

Disc DiscOf(const Toc& toc) {
    Disc d{EmptyAlbum(), {}};
    d.album.DiscID = *CurrentDiscID(toc);
    d.album.TrackCount = int8_t(toc.TrackCount());
    d.album.TotalLength = toc.discLength;
    FillTrackGeometry(toc, d.tracks);
    return d;
}

struct TranscriptCase {
    const char* file;
    int level; // the level the conversation ends at
    const char* artist;
    const char* title;
    std::size_t track; // a track to look at
    const char* trackTitle;
    const char* subArtist;
    bool japanese = false; // Japanese text under a standard category
};

void PrintTo(const TranscriptCase& c, std::ostream* os) { *os << c.file << " track " << c.track; }

class RealServerReplies : public ::testing::TestWithParam<TranscriptCase> {};

// Each recorded session is replayed by the scripted server, whole and one
// byte per write; the query answers with the record the session read.
TEST_P(RealServerReplies, GiveTheRecordAsTheServerMeantIt) {
    const TranscriptCase& c = GetParam();
    const auto transcript = ServerTranscript::Load(dmtest::TranscriptPath(c.file));
    if (!transcript)
        GTEST_SKIP() << "no transcript " << dmtest::TranscriptPath(c.file);
    const std::string read = transcript->command("cddb read"); // "cddb read CAT ID"
    const std::string catAndId = read.substr(10);
    for (const std::size_t chunk : {std::size_t(0), std::size_t(1)}) {
        ScriptedCddbServer server;
        transcript->apply(server.script);
        server.script.read->chunk = chunk;
        server.script.query = ServerReply{"200 " + catAndId + " Artist / Title\r\n"};
        Disc d = DiscOf(TocOfRecord(transcript->replyTo("cddb read")));
        FakeLink link;
        CddbConnection web(link, nullptr, kTickMs);
        ASSERT_TRUE(web.CddbConnect(server.hostText(), "user", "example.com"));
        ASSERT_TRUE(web.CddbLookup(d.album, d.tracks, 1)) << c.file << " chunk " << chunk;
        EXPECT_EQ(web.ProtoLevel(), c.level);
        EXPECT_EQ(web.LastLookupEnd(), LookupEnd::Found);
        EXPECT_EQ(server.linesStartingWith("proto"), std::vector<std::string>{"proto 6"});
        EXPECT_EQ(U(d.album.Artist.View()), c.artist) << c.file;
        EXPECT_EQ(U(d.album.Title.View()), c.title) << c.file;
        ASSERT_LT(c.track, d.tracks.size());
        EXPECT_EQ(U(d.tracks[c.track].Title.View()), c.trackTitle) << c.file;
        EXPECT_EQ(U(d.tracks[c.track].SubArtist.View()), c.subArtist) << c.file;
        if (c.japanese) {
            // Filed under misc, the album stays Japanese: "J-Pop" names
            // none of our categories, and no reading is made up.
            EXPECT_EQ(d.album.Foreign, 0) << c.file;
            EXPECT_EQ(U(d.album.Category.View()), "その他") << c.file;
            EXPECT_TRUE(d.album.TitleReading.empty()) << c.file;
            EXPECT_TRUE(d.album.ArtistReading.empty()) << c.file;
        } else {
            EXPECT_EQ(d.album.Foreign, 1) << c.file;
            // Readings of a Western record: the first 8 bytes, whole characters.
            EXPECT_EQ(d.album.TitleReading.View(), CutSjis(d.album.Title.View(), 8));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Transcripts, RealServerReplies,
    ::testing::Values(
        // A real freedb record whose TTITLE0, 3 and 6 continue on a second
        // line: one title each, cut to the 64 bytes of the field.
        TranscriptCase{"level1-read-continued-titles.txt", 1, "Beethoven", "Beethoven Piano Sonatas", 0,
                       "Sonata No. 14 in C-sharp Minor, Op. 27, No. 2 Moonlight - I. Ada", ""},
        TranscriptCase{"level1-read-continued-titles.txt", 1, "Beethoven", "Beethoven Piano Sonatas", 6,
                       "Sonata No. 23 in F Minor, Op. 57 Appassionata - I. Allegro assai", ""},
        // An EUC-JP record with a continued DTITLE, TTITLE2 and EXTT2.
        TranscriptCase{"level1-read-eucjp-record.txt", 1, "山田花子", "夏の日の思い出 ～ベスト・セレクション～", 2,
                       "きみに届け（アルバム・バージョン）", "ドラマ「春の嵐」主題歌", true},
        // The same record from a level-6 server that relabelled it.
        TranscriptCase{"level6-read-eucjp-record-relabelled.txt", 6, "山田花子",
                       "夏の日の思い出 ～ベスト・セレクション～", 2, "きみに届け（アルバム・バージョン）",
                       "ドラマ「春の嵐」主題歌", true},
        TranscriptCase{"level6-read-utf8-record.txt", 6, "田中一郎", "言葉にできない", 0, "はじまり", "", true},
        // A level-1 server gives no more than it sent.
        TranscriptCase{"level1-read-utf8-record-downgraded.txt", 1, "????", "???????", 0, "????", ""}));

TEST(RealServerProto, LevelSixIsTakenWhenTheServerAcceptsIt) {
    const auto transcript = ServerTranscript::Load(dmtest::TranscriptPath("proto-levels.txt"));
    if (!transcript)
        GTEST_SKIP() << "no transcript";
    EXPECT_EQ(ProtoLevelFromReply(transcript->replyTo("proto 6")), 6);
    EXPECT_EQ(ProtoLevelFromReply(transcript->replyTo("proto 7")), 1);
}

// A server that keys records by the standard identifier alone: the query
// under DiscID gives 202, the same server is asked once more.
TEST(StandardIdentifier, A202UnderDiscIdIsAskedAgainUnderTheStandardOne) {
    const auto transcript = ServerTranscript::Load(dmtest::TranscriptPath("level1-read-continued-titles.txt"));
    if (!transcript)
        GTEST_SKIP() << "no transcript";
    ScriptedCddbServer server;
    transcript->apply(server.script);
    Disc d = DiscOf(TocOfRecord(transcript->replyTo("cddb read")));
    const uint32_t discId = d.album.DiscID;
    ASSERT_EQ(StandardDiscID(d.album, d.tracks), 0x6F0C6509u);
    ASSERT_NE(discId, 0x6F0C6509u);
    server.onLine = [&](const std::string& line) {
        const bool standard = line.rfind("cddb query 6F0C6509 ", 0) == 0;
        server.script.query = ServerReply{standard ? "200 classical 6f0c6509 Beethoven / Beethoven Piano Sonatas\r\n"
                                                   : "202 No match for disc ID.\r\n"};
    };
    FakeLink link;
    CddbConnection web(link, nullptr, kTickMs);
    ASSERT_TRUE(web.CddbConnect(server.hostText(), "user", "example.com"));
    ASSERT_TRUE(web.CddbLookup(d.album, d.tracks, 1));
    const auto queries = server.linesStartingWith("cddb query");
    ASSERT_EQ(queries.size(), 2u);
    // The same offsets and length under the other identifier.
    EXPECT_EQ(queries[0].substr(0, 20), "cddb query " + DiscIdText(discId) + " ");
    EXPECT_EQ(queries[1], "cddb query 6F0C6509" + queries[0].substr(19));
    EXPECT_EQ(server.linesStartingWith("cddb read"), std::vector<std::string>{"cddb read classical 6F0C6509"});
    EXPECT_EQ(uint32_t(d.album.DiscID), discId); // the collection keeps DiscID
    EXPECT_EQ(d.album.Category.View(), "classical");
    EXPECT_EQ(d.tracks[8].Title.View(), "III. Allegro ma non troppo; Presto");
}

class ScriptedLookup : public ::testing::Test {
protected:
    void SetUp() override {
        d.album = dmtest::MakeAlbum(0x7A0B1C09, 3, 2590000);
        d.tracks = dmtest::MakeTracks({150, 18400, 36000});
    }
    bool Lookup(MatchChooser* chooser = nullptr, int tickMs = kTickMs) {
        CddbConnection web(link, chooser, tickMs);
        if (!web.CddbConnect(server.hostText(), "user", "example.com"))
            return false;
        const bool ok = web.CddbLookup(d.album, d.tracks, 1);
        end = web.LastLookupEnd();
        line = web.LastReplyLine();
        return ok;
    }
    ScriptedCddbServer server;
    FakeLink link;
    Disc d;
    LookupEnd end = LookupEnd::Found;
    std::string line;
};

TEST_F(ScriptedLookup, NotFoundUnderBothIdentifiersAsksTwiceAndNoMore) {
    EXPECT_FALSE(Lookup());
    EXPECT_EQ(end, LookupEnd::NotFound);
    const auto queries = server.linesStartingWith("cddb query");
    ASSERT_EQ(queries.size(), 2u);
    EXPECT_EQ(queries[1], "cddb query " + DiscIdText(*StandardDiscID(d.album, d.tracks)) + queries[0].substr(19));

    // When both identifiers are one, there is nothing to ask again.
    server.lines.clear();
    d.album.DiscID = *StandardDiscID(d.album, d.tracks);
    EXPECT_FALSE(Lookup());
    EXPECT_EQ(server.linesStartingWith("cddb query").size(), 1u);
}

TEST_F(ScriptedLookup, EachEndIsToldApart) {
    struct Case {
        std::optional<ServerReply> query;
        std::optional<ServerReply> read;
        std::optional<std::size_t> choice;
        LookupEnd end;
        int tickMs;
    };
    const std::string list = "211 close\r\nrock 11111111 A / One\r\njazz 22222222 B / Two\r\n.\r\n";
    const ServerReply record{"210 rock 11111111\r\nDTITLE=A / One\r\n.\r\n"};
    const Case cases[] = {
        {ServerReply{"200 rock 11111111 A / One\r\n"}, record, 0, LookupEnd::Found, kTickMs},
        {ServerReply{"202 No match.\r\n"}, record, 0, LookupEnd::NotFound, kTickMs},
        {ServerReply{list}, record, std::nullopt, LookupEnd::Cancelled, kTickMs},
        {ServerReply{"403 Database entry is corrupt.\r\n"}, record, 0, LookupEnd::BadReply, kTickMs},
        {ServerReply{"409 No handshake.\r\n"}, record, 0, LookupEnd::BadReply, kTickMs},
        {ServerReply{"200 rock 11111111 A / One\r\n"}, ServerReply{"401 rock 11111111 No such CD entry.\r\n"}, 0,
         LookupEnd::BadReply, kTickMs},
        {std::nullopt, record, 0, LookupEnd::NoAnswer, 2},
        {ServerReply{"200 rock 11111111 A / One\r\n"}, std::nullopt, 0, LookupEnd::NoAnswer, 2},
    };
    for (const Case& c : cases) {
        server.script.query = c.query;
        server.script.read = c.read;
        FakeChooser chooser(c.choice);
        const bool ok = Lookup(&chooser, c.tickMs);
        EXPECT_EQ(ok, c.end == LookupEnd::Found);
        EXPECT_EQ(int(end), int(c.end)) << (c.query ? c.query->bytes : "(no answer)");
    }
    server.script.query = ServerReply{"409 No handshake.\r\n"};
    Lookup();
    EXPECT_EQ(line, "409 No handshake.");
}

TEST_F(ScriptedLookup, SeveralExactMatchesOfLevelSixAreChosenFrom) {
    server.script.proto = ServerReply{"201 OK, CDDB protocol level now: 6\r\n"};
    server.script.query = ServerReply{"210 Found exact matches, list follows (until terminating `.')\r\n"
                                      "misc 62066907 田中一郎 / 言葉にできない\r\n"
                                      "rock 62066907 Tanaka / Kotoba\r\n.\r\n",
                                      false, 5, 1};
    server.script.read =
        ServerReply{"210 misc 62066907\r\nDTITLE=田中一郎 / 言葉にできない\r\nTTITLE0=はじまり😀\r\n.\r\n", false, 1, 0};
    FakeChooser chooser(0);
    ASSERT_TRUE(Lookup(&chooser));
    ASSERT_EQ(chooser.shown.size(), 2u);
    EXPECT_EQ(U(chooser.shown[0].title), "言葉にできない");
    EXPECT_EQ(U(chooser.shown[0].artist), "田中一郎");
    EXPECT_EQ(U(d.album.Artist.View()), "田中一郎");
    // A character Shift-JIS cannot hold is the geta mark.
    EXPECT_EQ(U(d.tracks[0].Title.View()), "はじまり〓");
}

} // namespace
} // namespace dm
