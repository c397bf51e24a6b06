// SPDX-License-Identifier: GPL-3.0-or-later
// The lookup against a local stand-in for the service: what is asked, and
// what each kind of answer becomes.
#include "online/musicbrainz/local_http_server.h"
#include "online/musicbrainz/mb_fixtures.h"
#include "online/musicbrainz/musicbrainz_client.h"

#include "online/fake_chooser.h"

#include <gtest/gtest.h>

namespace {

using namespace dmtest;

// Runs the client from request to result over real HTTP on loopback. A test scripts replies with
// server.On, calls Lookup or FetchCover, and then checks both the result and what the server
// recorded. The server answers only while the client runs the event loop, so all of it happens in
// one thread and the requests can be read directly afterwards. Timing and size limits are set
// before the call, because the fetcher is built from them.
const std::string kDiscPath = std::string("/ws/2/discid/") + kAerialDiscId;

// GoogleTest builds a new fixture for each test, so routes, recorded requests and changed limits
// never pass from one test to the next.
class MusicBrainzClientTest : public ::testing::Test {
protected:
    LocalHttpServer server;
    dm::HttpLimits limits;
    dm::MusicBrainzToc toc = *dm::MusicBrainzTocOf(1, kAerialLeadOut, kAerialOffsets);

    dm::MbLookup Lookup(dm::MatchChooser* chooser = nullptr) {
        // Built anew on each call, so that a limit changed between two lookups of one test takes
        // effect.
        dm::HttpFetcher fetcher(limits);
        dm::MusicBrainzConfig config;
        // The trailing slash is deliberate: the tests expect the path to begin with a single
        // slash, so the client has to join the two without doubling it.
        config.server = server.Url() + "/";
        config.coverServer = server.Url();
        config.mail = "taro@example.jp";
        dm::MusicBrainzClient client(fetcher, config);
        return client.Lookup(toc, chooser);
    }
};

TEST_F(MusicBrainzClientTest, AsksOnceWithTheDiscIdTheTocAndWhoIsAsking) {
    server.On(kDiscPath, {{200, DiscAnswer(kAerialDiscId, QJsonArray{AerialRelease()})}});
    const dm::MbLookup r = Lookup();
    ASSERT_EQ(r.end, dm::MbEnd::Found) << r.error;
    ASSERT_EQ(server.requests.size(), 1u);
    const HttpRequest& q = server.requests[0];
    EXPECT_EQ(q.method, "GET");
    EXPECT_EQ(q.target.substr(0, q.target.find('?')), kDiscPath);
    // The values are the first track, the number of tracks, the lead-out and then the nine offsets
    // in frames, joined by plus signs, which stand for spaces in a query.
    EXPECT_NE(q.target.find("toc=1+9+189343+150+6614+32287+54041+61236+88129+92729+115276+153877"), std::string::npos)
        << q.target;
    EXPECT_NE(q.target.find("inc=artist-credits+recordings+labels+release-groups+genres"), std::string::npos);
    EXPECT_NE(q.target.find("fmt=json"), std::string::npos);
    // The mail address from the configuration ends up here, so the service can tell who is asking.
    EXPECT_EQ(q.headers.at("user-agent"), "DiscMind/" DISCMIND_VERSION " ( taro@example.jp )");
    EXPECT_EQ(q.headers.at("accept"), "application/json");
    // The disc is the second medium of the release.
    EXPECT_EQ(r.release.id, "f205627f-b70a-409d-adbe-66289b614e80");
    EXPECT_EQ(r.medium, 1u);
    EXPECT_EQ(r.discId, kAerialDiscId);
}

TEST_F(MusicBrainzClientTest, AFuzzyAnswerFindsTheReleaseByItsLengths) {
    const std::vector<int> lengths = LengthsOf(kAerialOffsets, kAerialLeadOut);
    // The medium lists no disc IDs, so only its nine lengths can identify it.
    server.On(
        kDiscPath,
        {{200,
          FuzzyAnswer(QJsonArray{Release("9b3d9383-3d2a-417f-bfbb-56f7c15f075b", "Aerial", Credit({{"Kate Bush", ""}}),
                                         "2008", "", QJsonArray{Medium(1, "CD", Tracks("t", lengths))})})}});
    const dm::MbLookup r = Lookup();
    ASSERT_EQ(r.end, dm::MbEnd::Found) << r.error;
    EXPECT_EQ(r.release.id, "9b3d9383-3d2a-417f-bfbb-56f7c15f075b");
    EXPECT_EQ(r.medium, 0u);
}

TEST_F(MusicBrainzClientTest, TwoReleasesGoToTheChooserWithCountryDateAndFormat) {
    // Both releases hold the disc ID and the same tracks, so neither the ID nor the lengths can
    // settle it. Only the id, country and date differ.
    QJsonObject us = AerialRelease("11111111-1111-1111-1111-111111111111");
    us.insert("country", "US");
    us.insert("date", "2005-11-08");
    server.On(kDiscPath, {{200, DiscAnswer(kAerialDiscId, QJsonArray{AerialRelease(), us})}});
    // With 1, the second release is expected back, as rows are counted from 0.
    FakeChooser chooser(1);
    const dm::MbLookup r = Lookup(&chooser);
    ASSERT_EQ(r.end, dm::MbEnd::Found) << r.error;
    EXPECT_EQ(r.release.id, "11111111-1111-1111-1111-111111111111");
    ASSERT_EQ(chooser.shown.size(), 2u);
    EXPECT_EQ(chooser.shown[0].country, "GB");
    EXPECT_EQ(chooser.shown[1].country, "US");
    EXPECT_EQ(chooser.shown[1].date, "2005-11-08");
    EXPECT_EQ(chooser.shown[1].format, "CD 2/2");

    // Without a choice nothing is found, and the rows are kept for a report.
    server.On(kDiscPath, {{200, DiscAnswer(kAerialDiscId, QJsonArray{AerialRelease(), us})}});
    // The same answer as before, but with nobody to ask: the client must not pick the first
    // release by itself.
    const dm::MbLookup none = Lookup(nullptr);
    EXPECT_EQ(none.end, dm::MbEnd::Cancelled);
    EXPECT_EQ(none.rows.size(), 2u);
}

TEST_F(MusicBrainzClientTest, NotFoundAndBadAnswers) {
    // Each call of On for the same prefix replaces the earlier replies and starts their queue
    // again, so every Lookup below sees just the reply set before it.
    server.On(kDiscPath, {{404, NotFoundBody()}});
    EXPECT_EQ(Lookup().end, dm::MbEnd::NotFound);
    // A release none of whose media is this disc is not a find.
    server.On(kDiscPath,
              {{200,
                FuzzyAnswer(QJsonArray{Release("r", "Other", Credit({{"A", ""}}), "", "",
                                               QJsonArray{Medium(1, "CD", Tracks("t", {1000}))})})}});
    EXPECT_EQ(Lookup().end, dm::MbEnd::NotFound);
    // The status is 200, so the body alone makes this a bad reply; it must not be taken for "not
    // found".
    server.On(kDiscPath, {{200, "<html>maintenance</html>", "text/html"}});
    EXPECT_EQ(Lookup().end, dm::MbEnd::BadReply);
    server.On(kDiscPath, {{400, R"({"error":"Invalid TOC"})"}});
    const dm::MbLookup bad = Lookup();
    EXPECT_EQ(bad.end, dm::MbEnd::BadReply);
    // The status has to appear in the message, since the result is the same as for an unreadable
    // body.
    EXPECT_NE(bad.error.find("400"), std::string::npos);
}

// Asked to slow down: the same request again, no sooner than a second later.
TEST_F(MusicBrainzClientTest, A503IsAskedAgainAfterASecond) {
    // The queue gives 503 to the first request and the real answer to the second.
    server.On(kDiscPath, {{503, "{}"}, {200, DiscAnswer(kAerialDiscId, QJsonArray{AerialRelease()})}});
    const dm::MbLookup r = Lookup();
    ASSERT_EQ(r.end, dm::MbEnd::Found) << r.error;
    ASSERT_EQ(server.requests.size(), 2u);
    EXPECT_EQ(server.requests[0].target, server.requests[1].target);
    // Both times come from the server's own clock, so the difference is the gap as the service
    // would see it.
    EXPECT_GE(server.requests[1].atMs - server.requests[0].atMs, 1000);
}

TEST_F(MusicBrainzClientTest, A503ThatStaysIsAClearFailureAfterAFewTries) {
    limits.minIntervalMs = 50; // the spacing is the test above's
    // The last reply of a queue repeats, so this single entry answers every try with 503.
    server.On(kDiscPath, {{503, "{}"}});
    const dm::MbLookup r = Lookup();
    EXPECT_EQ(r.end, dm::MbEnd::NoAnswer);
    // The first request plus the allowed repeats.
    EXPECT_EQ(server.requests.size(), std::size_t(limits.retriesOn503 + 1));
    EXPECT_NE(r.error.find("503"), std::string::npos);
}

TEST_F(MusicBrainzClientTest, AStalledServerOrAHugeAnswerEndsTheRequest) {
    // A short limit keeps the test quick, as the stalled request runs until it is reached.
    limits.timeoutMs = 300;
    server.On(kDiscPath, {HttpReply{.stall = true}});
    EXPECT_EQ(Lookup().end, dm::MbEnd::NoAnswer);

    limits.maxBytes = 1000;
    // Spaces before a JSON text are legal, so the answer would parse if it were read whole. It is
    // the size, over 5000 bytes against a limit of 1000, that ends the request.
    server.On(kDiscPath, {{200, QByteArray(5000, ' ') + DiscAnswer(kAerialDiscId, QJsonArray{AerialRelease()})}});
    const dm::MbLookup big = Lookup();
    EXPECT_EQ(big.end, dm::MbEnd::BadReply);
}

TEST_F(MusicBrainzClientTest, NoServerIsNoAnswer) {
    // The first address is well formed but nothing is expected to listen on port 1. The next two
    // have schemes other than HTTP, and the last is no address at all. Each must end as an
    // ordinary failure with the same result.
    for (const char* address : {"http://127.0.0.1:1", "file:///etc", "ftp://127.0.0.1/", "not a url"}) {
        dm::HttpFetcher fetcher(limits);
        dm::MusicBrainzClient client(fetcher, {address, "", "a@b"});
        EXPECT_EQ(client.Lookup(toc, nullptr).end, dm::MbEnd::NoAnswer) << address;
    }
}

// A peer whose certificate cannot be verified is never talked to.
TEST_F(MusicBrainzClientTest, AnUnverifiedCertificateIsAFailureNeverIgnored) {
    // A server of its own, because the fixture's speaks plain HTTP. Its route holds a good answer,
    // so a client that ignored the certificate would report a find.
    LocalHttpServer tls(/*tls=*/true);
    tls.On(kDiscPath, {{200, DiscAnswer(kAerialDiscId, QJsonArray{AerialRelease()})}});
    dm::HttpFetcher fetcher(limits);
    dm::MusicBrainzClient client(fetcher, {tls.Url(), "", "a@b"});
    const dm::MbLookup r = client.Lookup(toc, nullptr);
    EXPECT_EQ(r.end, dm::MbEnd::NoAnswer);
    EXPECT_NE(r.error.find("certificate"), std::string::npos) << r.error;
    // Requests are recorded once their head has been read, so an empty list shows that the
    // connection ended before any was sent.
    EXPECT_TRUE(tls.requests.empty());
}

TEST_F(MusicBrainzClientTest, TheFrontCoverIsAJpegOrNothing) {
    limits.minIntervalMs = 50;
    const QByteArray jpeg =
        QByteArray::fromHex("ffd8ffe000104a46494600") + QByteArray(100, 'x') + QByteArray::fromHex("ffd9");
    const std::string r1 = "11111111-1111-1111-1111-111111111111";
    const std::string r2 = "22222222-2222-2222-2222-222222222222";
    const std::string r3 = "33333333-3333-3333-3333-333333333333";
    server.On("/release/" + r1 + "/front-500", {{200, jpeg, "image/jpeg"}});
    server.On("/release/" + r2 + "/front-500", {{404, "Not Found", "text/plain"}});
    server.On("/release/" + r3 + "/front-500", {{200, "<html>", "text/html"}});
    // Catches every path without a longer match and answers with a good picture. A request sent to
    // a wrong address would then come back as a cover instead of a 404 that looks like the
    // expected refusal.
    server.On("/", {{200, jpeg, "image/jpeg"}});
    dm::HttpFetcher fetcher(limits);
    dm::MusicBrainzClient client(fetcher, {server.Url(), server.Url(), "a@b"});
    EXPECT_EQ(client.FetchCover(r1, 1 << 20), std::optional<QByteArray>(jpeg));
    EXPECT_EQ(server.requests.back().headers.at("accept"), "image/jpeg");
    EXPECT_FALSE(client.FetchCover(r2, 1 << 20));
    // The status is 200 here, so the content must be checked as well.
    EXPECT_FALSE(client.FetchCover(r3, 1 << 20));
    // The route for r1 still returns the same 113 bytes, so the bound of 50 is the only difference
    // from the first call.
    EXPECT_FALSE(client.FetchCover(r1, 50)); // beyond the picture bound
    // An id from the answer that is no id never reaches the address.
    const std::size_t asked = server.requests.size();
    EXPECT_FALSE(client.FetchCover("../../x?y", 1 << 20));
    EXPECT_EQ(server.requests.size(), asked);
}

} // namespace
