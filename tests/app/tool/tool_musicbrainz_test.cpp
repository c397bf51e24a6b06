// SPDX-License-Identifier: GPL-3.0-or-later
// discmind-tool musicbrainz against the tests' local stand-in for the service.
#include "online/musicbrainz/local_http_server.h"
#include "online/musicbrainz/mb_fixtures.h"
#include "support/serving_tool_run.h"
#include "support/temp_dir.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

using namespace dmtest;

using Result = dmtest::ServedToolResult;

// Runs the musicbrainz command as a separate process against a local server that gives prepared
// answers, and checks exit code, output and the requests received. A test registers its answers
// for kDiscPath with server.On() before it calls Run(). Args() turns the fixture disc's frame
// offsets into the options for length and starts, so the tool has to work out the same disc ID
// that is in the path. The environment made in SetUp() goes to each run.
Result RunTool(const QStringList& args, const QProcessEnvironment& env) {
    return dmtest::RunToolServing(QString::fromUtf8(DISCMIND_TOOL), args, env);
}

const std::string kDiscPath = std::string("/ws/2/discid/") + kAerialDiscId;

class ToolMusicBrainz : public ::testing::Test {
protected:
    void SetUp() override {
        env = QProcessEnvironment::systemEnvironment();
        // Both folders point into the temporary one, so the settings of whoever runs the tests are
        // not read. UsageErrors depends on this: a mail address found there would make its first
        // case valid.
        env.insert("XDG_CONFIG_HOME", QString::fromStdString(config.str()));
        env.insert("XDG_DATA_HOME", QString::fromStdString(config.str()));
    }
    // The starts go in as one comma-separated value. An empty url means the local server; a test
    // passes another one to reach an address where nothing answers.
    QStringList Args(const QStringList& extra, const std::string& url = {}) {
        const dm::Toc toc = TocFromFrames(kAerialOffsets, kAerialLeadOut);
        QStringList starts;
        for (int32_t s : toc.starts)
            starts << QString::number(s);
        return QStringList{"musicbrainz",
                           "--server",
                           QString::fromStdString(url.empty() ? server.Url() : url),
                           "--length",
                           QString::number(toc.discLength),
                           "--starts",
                           starts.join(',')} +
            extra;
    }
    // The mail address is just the default: a caller that passes its own options has to repeat it,
    // and Run({}) leaves it out.
    Result Run(const QStringList& extra = {"--mail", "me@example.com"}) { return RunTool(Args(extra), env); }

    TempDir config;
    QProcessEnvironment env;
    LocalHttpServer server;
};

TEST_F(ToolMusicBrainz, TheDiscOnTheSecondMediumOfARelease) {
    QJsonObject release = AerialRelease();
    QJsonArray media = release.value("media").toArray();
    QJsonObject sky = media[1].toObject();
    QJsonArray tracks = sky.value("tracks").toArray();
    QJsonObject t3 = tracks[2].toObject();
    t3.insert("title", QString::fromUtf8("Prologue – Björk"));
    t3.insert("artist-credit", Credit({{"Kate Bush", " & "}, {"Rolf Harris", ""}}));
    // Qt's JSON accessors return copies, so a change reaches the release only if each level is put
    // back, from the inside out: track, track list, medium, media, release.
    tracks[2] = t3;
    sky.insert("tracks", tracks);
    media[1] = sky;
    release.insert("media", media);
    server.On(kDiscPath, {{200, DiscAnswer(kAerialDiscId, QJsonArray{release})}});
    const Result r = Run();
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find(std::string("Disc ID: ") + kAerialDiscId + "\n"), std::string::npos) << r.out;
    // The disc is the second medium of this release, and the title says so.
    EXPECT_NE(r.out.find("Title: Aerial (Disc 2)\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Artist: Kate Bush\n"), std::string::npos);
    EXPECT_NE(r.out.find("Year: 2007\n"), std::string::npos);
    EXPECT_NE(r.out.find("Track 01: Sky 1\n"), std::string::npos);
    EXPECT_NE(r.out.find("Track 09: Sky 9\n"), std::string::npos);
    EXPECT_NE(r.out.find("Track 03 artist: Kate Bush & Rolf Harris\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Track 03: Prologue - Bjork\n"), std::string::npos) << r.out; // folded for Shift-JIS
    // A track gets an artist line when its credit differs from the album's, as track 3's does;
    // track 1 must have none.
    EXPECT_EQ(r.out.find("Track 01 artist"), std::string::npos);
    // One request has to be enough for the whole answer.
    ASSERT_EQ(server.requests.size(), 1u);
    EXPECT_EQ(server.requests[0].headers.at("user-agent"), "DiscMind/" DISCMIND_VERSION " ( me@example.com )");
}

TEST_F(ToolMusicBrainz, AFuzzyAnswer) {
    // The answer lists releases without a disc of that ID. The medium's track lengths are computed
    // from the same offsets as the options, so it fits the disc.
    server.On(kDiscPath,
              {{200,
                FuzzyAnswer(QJsonArray{
                    Release("9b3d9383-3d2a-417f-bfbb-56f7c15f075b", "Aerial", Credit({{"KB", ""}}), "2008", "",
                            QJsonArray{Medium(1, "CD", Tracks("t", LengthsOf(kAerialOffsets, kAerialLeadOut)))})})}});
    const Result r = Run();
    ASSERT_EQ(r.code, 0) << r.err;
    // With a single medium nothing is added to the title.
    EXPECT_NE(r.out.find("Title: Aerial\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Year: 2008\n"), std::string::npos);
}

TEST_F(ToolMusicBrainz, TwoReleasesAreListedUnlessOneIsChosen) {
    QJsonObject us = AerialRelease("11111111-1111-1111-1111-111111111111");
    us.insert("country", "US");
    us.insert("date", "2005-11-08");
    us.insert("title", "Aerial (US)");
    server.On(kDiscPath, {{200, DiscAnswer(kAerialDiscId, QJsonArray{AerialRelease(), us})}});
    Result r = Run();
    // Code 2 tells a script that it has to choose: the candidates are on stdout, numbered from 1,
    // and --choose takes that number.
    EXPECT_EQ(r.code, 2) << r.err;
    EXPECT_NE(r.out.find("1: Aerial / Kate Bush (GB 2007-11-06 CD 2/2) f205627f-b70a-409d-adbe-66289b614e80\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("2: Aerial (US) / Kate Bush (US 2005-11-08 CD 2/2)"), std::string::npos) << r.out;
    r = Run({"--mail", "me@example.com", "--choose", "2"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("Title: Aerial (US) (Disc 2)\n"), std::string::npos) << r.out;
}

TEST_F(ToolMusicBrainz, NotFoundBusyAndBroken) {
    // Three outcomes are told apart here: 1 when the service does not know the disc, 0 when an
    // answer arrives in the end, and 3 when no usable answer can be had.
    server.On(kDiscPath, {{404, NotFoundBody()}});
    Result r = Run();
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_NE(r.err.find("not found"), std::string::npos);

    // The answers are given in turn, so code 0 means that the tool asked again after the 503.
    server.On(kDiscPath, {{503, "{}"}, {200, DiscAnswer(kAerialDiscId, QJsonArray{AerialRelease()})}});
    r = Run();
    EXPECT_EQ(r.code, 0) << r.err;

    // Status 200 with JSON that breaks off: the status alone must not count as success.
    server.On(kDiscPath, {{200, "{\"releases\":[{\"id\":"}});
    r = Run();
    EXPECT_EQ(r.code, 3);
    EXPECT_NE(r.err.find("bad reply"), std::string::npos) << r.err;

    r = RunTool(Args({"--mail", "me@example.com"}, "http://127.0.0.1:1"), env);
    EXPECT_EQ(r.code, 3);
    EXPECT_NE(r.err.find("no answer"), std::string::npos) << r.err;
}

TEST_F(ToolMusicBrainz, UsageErrors) {
    EXPECT_EQ(Run({}).code, 64); // no mail address in the (empty) settings
    EXPECT_EQ(Run({"--mail", "nobody"}).code, 64);
    // The second start lies before the first, and both lie beyond the disc's length.
    EXPECT_EQ(
        RunTool({"musicbrainz", "--server", "http://x", "--length", "1000", "--starts", "5000,2000", "--mail", "a@b"},
                env)
            .code,
        64);
    // Bad usage has to be noticed before anything is sent.
    EXPECT_TRUE(server.requests.empty());
}

} // namespace
