// SPDX-License-Identifier: GPL-3.0-or-later
// MusicBrainz in the server lookup: asked after the CDDB servers found
// nothing (or first), the album stored with its origin and cover, and the
// messages naming the source.
#include "online/lookup/lookup_fixture.h"
#include "online/musicbrainz/local_http_server.h"
#include "online/musicbrainz/mb_fixtures.h"

#include "core/album_origin.h"
#include "core/collection_store.h"
#include "core/file_io.h"
#include "core/sjis.h"
#include "online/lookup/cddb_server_lookup.h"
#include "online/musicbrainz/musicbrainz_source.h"
#include "player/engine/player_state.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace dmtest;

// Runs the server lookup end to end against local servers and checks what it leaves in the player
// state, the collection folder and the message box. The fixture puts a nine-track disc in the
// drive and gives the HTTP server default answers for the disc and its cover. A test first adjusts
// settings or answers, then calls Run, which builds a fetcher, a source and a lookup for that one
// call, and then inspects the shared world. The last two tests go without the fixture: one writes
// and reads origin files, the other derives a disc ID from track data alone.
const std::string kDiscPath = std::string("/ws/2/discid/") + kAerialDiscId;
// 13 + 64 + 2 = 79 bytes. The tests compare the stored file with these bytes or with their count,
// so no image decoder is involved.
const QByteArray kJpeg =
    QByteArray::fromHex("ffd8ffe000104a464946000101") + QByteArray(64, 'j') + QByteArray::fromHex("ffd9");

class MusicBrainzSourceTest : public ::testing::Test {
protected:
    OnlineWorld w;
    LocalHttpServer mb;
    dm::PlayerState state;
    dm::HttpLimits limits{.minIntervalMs = 50};

    void SetUp() override {
        // Disc lookups and cover requests both go to this one server, so mb.requests holds them in
        // a single list in the order they came.
        w.settings.musicBrainz.Server = mb.Url();
        w.settings.musicBrainz.CoverServer = mb.Url();
        state.discState = dm::DiscState::Present;
        state.toc = TocFromFrames(kAerialOffsets, kAerialLeadOut);
        // The low byte of the ID, 09, is the track count, as in any CDDB disc ID. The ID in hex is
        // also the file name the tests look for, "12345609".
        state.CurrentAlbum = MakeAlbum(0x12345609, 9, state.toc.discLength);
        dm::FillTrackGeometry(state.toc, state.CurrentTracks);
        mb.On(kDiscPath, {{200, DiscAnswer(kAerialDiscId, QJsonArray{AerialRelease()})}});
        // The path is only the beginning of the one requested: the cover is fetched as /release/,
        // the release ID and /front-500.
        mb.On("/release/", {{200, kJpeg, "image/jpeg"}});
    }

    // The lookup gets the source by pointer, so the source is declared first and outlives it. The
    // state is not reset here: a second call in the same test starts from what the first one left.
    bool Run(dm::MatchChooser* chooser = nullptr) {
        dm::HttpFetcher fetcher(limits);
        dm::MusicBrainzSource source(w.settings, fetcher, chooser, nullptr);
        dm::CddbServerLookup lookup(w.Context(chooser), w.view, &source);
        const bool found = lookup.Lookup(state);
        // Checked after each lookup, found or not: no path out of it may leave the network marked
        // busy or the view disabled.
        EXPECT_FALSE(w.netBusy);
        EXPECT_TRUE(w.view.enabled_);
        return found;
    }

    std::string Folder() const { return w.settings.CollectionFolder; }
    // Joins the two lines of each message with "|", so a message without a second line ends in a
    // bare "|".
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (const auto& m : w.box.messages)
            out.push_back(m.line1 + "|" + m.line2);
        return out;
    }
};

TEST_F(MusicBrainzSourceTest, AfterTheServersFindNothingMusicBrainzStoresTheAlbumWithItsOriginAndCover) {
    ASSERT_TRUE(Run());
    // The CDDB servers were asked first.
    EXPECT_GT(w.japan.connections + w.west1.connections, 0);
    EXPECT_TRUE(state.AlbumKnown);
    EXPECT_EQ(dm::SjisToUtf8(state.CurrentAlbum.Title.View()), "Aerial (Disc 2)");
    // Index 8 is the ninth and last track, so the titles were filled in to the end of the list.
    EXPECT_EQ(dm::SjisToUtf8(state.CurrentTracks[8].Title.View()), "Sky 9");
    // A complete Western album: ready to be sent to the user's server.
    EXPECT_EQ(state.CurrentAlbum.Sending, dm::ssUnsent);

    const auto stored = dm::ReadAllHeaders(Folder());
    // ASSERT rather than EXPECT, because stored[0] is read next.
    ASSERT_EQ(stored.size(), 1u);
    const std::string name(stored[0].FileName.View());
    EXPECT_EQ(name, "12345609");
    EXPECT_EQ(stored[0].Sending, dm::ssUnsent);
    const auto origin = dm::ReadAlbumOrigin(Folder(), name);
    ASSERT_TRUE(origin);
    EXPECT_EQ(origin->releaseId, "f205627f-b70a-409d-adbe-66289b614e80");
    EXPECT_EQ(origin->discId, kAerialDiscId);
    EXPECT_EQ(dm::fileio::ReadWholeFile(Folder() + name + ".JPG", 1 << 20),
              std::optional<std::string>(kJpeg.toStdString()));
    // The cover is the last thing requested, after the disc answer that supplies the release ID.
    EXPECT_EQ(mb.requests.back().target, "/release/f205627f-b70a-409d-adbe-66289b614e80/front-500");

    // The message says where the titles came from.
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_NE(Lines()[0].find("MusicBrainz"), std::string::npos) << Lines()[0];
}

TEST_F(MusicBrainzSourceTest, AJapaneseAlbumWithoutReadingsIsIncompleteAndNoCoverIsNoError) {
    QJsonObject r = AerialRelease();
    // One Japanese title is enough to make Foreign 0, although the artist's name stays Latin.
    r.insert("title", QString::fromUtf8("空の蜜"));
    mb.On(kDiscPath, {{200, DiscAnswer(kAerialDiscId, QJsonArray{r})}});
    // The failed cover request must not undo the find: Run still returns true and the album is
    // stored without a picture.
    mb.On("/release/", {{404, "Not Found", "text/plain"}});
    ASSERT_TRUE(Run());
    EXPECT_EQ(state.CurrentAlbum.Foreign, 0);
    // The artist's proposed reading is Latin ("KateBush"), which a reading
    // may not hold: the album waits for the user.
    EXPECT_EQ(state.CurrentAlbum.Sending, dm::ssIncomplete);
    EXPECT_FALSE(dm::fileio::Exists(Folder() + std::string(state.CurrentAlbum.FileName.View()) + ".JPG"));
    EXPECT_EQ(dm::ReadAllHeaders(Folder()).size(), 1u);
}

TEST_F(MusicBrainzSourceTest, AJapaneseReleaseGetsReadingsTheArtistsFromItsKatakanaSortName) {
    // The readings depend on the analyser's dictionary, so the test is skipped rather than failed
    // without it. Only this path is tried; a dictionary installed elsewhere also means a skip.
    if (!std::filesystem::is_directory("/var/lib/mecab/dic/ipadic-utf8"))
        GTEST_SKIP() << "MeCab's IPA dictionary is not installed";
    QJsonObject r = AerialRelease();
    r.insert("title", QString::fromUtf8("地上の星"));
    // The sort name is full-width with a comma and a space, while the stored reading is half-width
    // and has neither: "ナカシマ, ミカ" becomes "ﾅｶｼﾏﾐｶ".
    r.insert("artist-credit", Credit({{QString::fromUtf8("中島美嘉"), ""}}, QString::fromUtf8("ナカシマ, ミカ")));
    mb.On(kDiscPath, {{200, DiscAnswer(kAerialDiscId, QJsonArray{r})}});
    ASSERT_TRUE(Run());
    EXPECT_EQ(state.CurrentAlbum.Foreign, 0);
    EXPECT_EQ(dm::SjisToUtf8(state.CurrentAlbum.TitleReading.View()), "ﾁｼﾞｮｳﾉﾎｼ");
    EXPECT_EQ(dm::SjisToUtf8(state.CurrentAlbum.ArtistReading.View()), "ﾅｶｼﾏﾐｶ"); // the analyser alone reads ﾅｶｼﾞﾏ...
    const auto stored = dm::ReadAllHeaders(Folder());
    ASSERT_EQ(stored.size(), 1u);
    // Read back from the folder, so the reading is known to be in the stored header and not just
    // in the player state.
    EXPECT_EQ(dm::SjisToUtf8(stored[0].ArtistReading.View()), "ﾅｶｼﾏﾐｶ");
}

// The title reading comes from the release's title, not from the "(Disc 2)"
// of the set: with the artist's from the sort name the album is complete.
TEST_F(MusicBrainzSourceTest, TheDiscNumberIsNoPartOfTheTitleReading) {
    if (!std::filesystem::is_directory("/var/lib/mecab/dic/ipadic-utf8"))
        GTEST_SKIP() << "MeCab's IPA dictionary is not installed";
    QJsonObject r = AerialRelease();
    r.insert("title", QString::fromUtf8("空の蜜"));
    r.insert("artist-credit", Credit({{QString::fromUtf8("宇多田ヒカル"), ""}}, QString::fromUtf8("ウタダ, ヒカル")));
    mb.On(kDiscPath, {{200, DiscAnswer(kAerialDiscId, QJsonArray{r})}});
    ASSERT_TRUE(Run());
    EXPECT_EQ(dm::SjisToUtf8(state.CurrentAlbum.Title.View()), "空の蜜 (Disc 2)");
    EXPECT_EQ(dm::SjisToUtf8(state.CurrentAlbum.TitleReading.View()), "ｿﾗﾉﾐﾂ");
    EXPECT_EQ(dm::SjisToUtf8(state.CurrentAlbum.ArtistReading.View()), "ｳﾀﾀﾞﾋｶﾙ");
    EXPECT_EQ(state.CurrentAlbum.Sending, dm::ssUnsent);
}

TEST_F(MusicBrainzSourceTest, AnExistingPictureStaysAndTheCoverOptionIsHonoured) {
    w.settings.musicBrainz.CoverArt = false;
    ASSERT_TRUE(Run());
    EXPECT_FALSE(dm::fileio::Exists(Folder() + "12345609.JPG"));
    // A missing file alone could also mean a failed download. This shows that with the option off
    // no cover is even requested.
    for (const auto& q : mb.requests)
        EXPECT_EQ(q.target.find("/release/"), std::string::npos);

    EXPECT_TRUE(dm::StoreCoverIfNone(Folder(), "ABCDEF01", kJpeg));
    EXPECT_FALSE(dm::StoreCoverIfNone(Folder(), "ABCDEF01", QByteArray::fromHex("ffd8ff00")));
    // The size tells which picture stayed: 79 bytes for the first, 4 for the refused second.
    EXPECT_EQ(dm::fileio::ReadWholeFile(Folder() + "ABCDEF01.JPG", 1 << 20)->size(), std::size_t(kJpeg.size()));
}

TEST_F(MusicBrainzSourceTest, FirstWhenTheSettingsSaySoAndNotAtAllWhenOff) {
    w.settings.musicBrainz.First = true;
    ASSERT_TRUE(Run());
    // With MusicBrainz first and the disc found there, none of the three CDDB servers is
    // contacted.
    EXPECT_EQ(w.japan.connections + w.west1.connections + w.west2.connections, 0);

    // Both lists grow over the whole test. Emptied here, they show the second run alone, which the
    // single-message check below relies on.
    w.box.messages.clear();
    mb.requests.clear();
    w.settings.musicBrainz.Use = false;
    // The album stored by the first run is still in the folder, yet the result is false: it tells
    // what the servers found, not what the collection holds.
    EXPECT_FALSE(Run());
    EXPECT_TRUE(mb.requests.empty());
    ASSERT_EQ(Lines().size(), 1u);
    // The second line stays empty when MusicBrainz is off. The sources are named there once it has
    // been asked as well, as the next test shows.
    EXPECT_EQ(Lines()[0], "現在のＣＤはサーバー上で見つかりませんでした。|");
}

TEST_F(MusicBrainzSourceTest, NeitherKnowsTheDiscAndTheMessageNamesBoth) {
    mb.On(kDiscPath, {{404, NotFoundBody()}});
    EXPECT_FALSE(Run());
    // AlbumKnown is true although nothing was found, so it cannot serve as the sign of a
    // successful lookup. Run's result and the empty folder show the failure.
    EXPECT_TRUE(state.AlbumKnown);
    EXPECT_TRUE(dm::ReadAllHeaders(Folder()).empty());
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0], "現在のＣＤはサーバー上で見つかりませんでした。|（ＣＤＤＢサーバー、MusicBrainz）");
}

TEST_F(MusicBrainzSourceTest, ABrokenAnswerStoresNothing) {
    // The status is 200 but the JSON stops inside a track title, so the failure comes from parsing
    // and not from HTTP.
    mb.On(kDiscPath, {{200, R"({"releases":[{"id":"x","media":[{"tracks":[{"title":)"}});
    EXPECT_FALSE(Run());
    EXPECT_TRUE(dm::ReadAllHeaders(Folder()).empty());
    // The CDDB servers answered, so this is "not found", not "no server".
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].substr(0, Lines()[0].find('|')), "現在のＣＤはサーバー上で見つかりませんでした。");
}

TEST(AlbumOrigin, WrittenAndReadBackAndRefusedWhenDamaged) {
    TempDir dir;
    const std::string folder = dir.str();
    const dm::AlbumOrigin o{"f205627f-b70a-409d-adbe-66289b614e80", kAerialDiscId};
    ASSERT_TRUE(dm::WriteAlbumOrigin(folder, "0A0B0C09", o));
    EXPECT_EQ(dm::ReadAlbumOrigin(folder, "0A0B0C09"), std::optional<dm::AlbumOrigin>(o));
    // The suffixed name is an album of its own and does not fall back to the origin of "0A0B0C09".
    EXPECT_FALSE(dm::ReadAlbumOrigin(folder, "0A0B0C09_2"));
    EXPECT_FALSE(dm::WriteAlbumOrigin(folder, "X", {"not-an-id", ""}));
    // The release ID is a valid one here, so the refusal comes from the disc ID.
    EXPECT_FALSE(dm::WriteAlbumOrigin(folder, "X", {o.releaseId, "short"}));
    ASSERT_TRUE(dm::fileio::ReplaceFile(folder + "Y.MBZ", "MUSICBRAINZ_ALBUMID=../../etc\n", 31));
    // The file was put there directly, past the checks of WriteAlbumOrigin, so reading has to
    // check the content by itself.
    EXPECT_FALSE(dm::ReadAlbumOrigin(folder, "Y"));
    // Deleting the album deletes its origin (the picture stays).
    ASSERT_TRUE(dm::fileio::ReplaceFile(folder + "0A0B0C09.JPG", "x", 1));
    dm::DeleteAlbum(folder, folder + "rec/", "0A0B0C09");
    EXPECT_FALSE(dm::ReadAlbumOrigin(folder, "0A0B0C09"));
    EXPECT_TRUE(dm::fileio::Exists(folder + "0A0B0C09.JPG"));
}

} // namespace

namespace {

// A holder of the drive's disc without a TOC of its own: the tracks' start
// frames and the album's length stand in for it.
struct TracksOnly {
    dm::AlbumRecord CurrentAlbum = dm::EmptyAlbum();
    dm::TrackList CurrentTracks;
    bool AlbumKnown = false;
};

TEST(MusicBrainzTocOfDisc, FromTheTracksWhenTheHolderHasNoToc) {
    const dm::Toc toc = dmtest::TocFromFrames(dmtest::kAerialOffsets, dmtest::kAerialLeadOut);
    TracksOnly holder;
    // The tracks give only their starts. The end of the last one, needed for the lead-out, has to
    // come from the album's length.
    holder.CurrentAlbum.TotalLength = toc.discLength;
    dm::FillTrackGeometry(toc, holder.CurrentTracks);
    const dm::DriveDisc disc(holder);
    // TracksOnly has no toc member, which shows as a null pointer and sends the conversion to the
    // tracks.
    EXPECT_EQ(disc.toc, nullptr);
    const auto mb = dm::MusicBrainzTocOfDisc(disc);
    ASSERT_TRUE(mb);
    EXPECT_EQ(dm::MusicBrainzDiscId(*mb), dmtest::kAerialDiscId);
    // An empty album and an untouched track list give no TOC at all rather than an ID of nothing.
    TracksOnly empty;
    EXPECT_FALSE(dm::MusicBrainzTocOfDisc(dm::DriveDisc(empty)));
}

} // namespace
