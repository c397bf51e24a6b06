// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/discmind/online_services.h"

#include "app/discmind/app_state.h"
#include "core/collection_store.h"
#include "core/sjis.h"
#include "fakes/fake_message_box.h"
#include "online/album_fixture.h"
#include "online/network_link.h"
#include "online/link/scripted_dial_system.h"
#include "online/musicbrainz/local_http_server.h"
#include "online/musicbrainz/mb_fixtures.h"
#include "online/scripted_cddb_server.h"
#include "online/ui/net_animation.h"
#include "support/temp_dir.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The program's composition against a server-list file that points the
// Japanese server at a scripted one on loopback.
class OnlineServicesTest : public ::testing::Test {
protected:
    // The services are declared last and so destroyed first, while the state and message box they
    // were given still exist.
    dmtest::TempDir dir;
    dmtest::ScriptedCddbServer japan;
    dm::AppState state;
    dmtest::FakeMessageBox box;
    std::unique_ptr<dm::OnlineServices> online;

    void SetUp() override {
        dmtest::TempDir::Write(dir.file("DiscMindSVR.INI"),
                               "[Server]\r\nCount=3\r\nNo1=127.0.0.1:1 / A\r\nNo2=127.0.0.1:1 / B\r\n"
                               "No3=127.0.0.1:1 / C\r\n[Japanese]\r\nServer=" +
                                   japan.hostText() + "\r\n");
        state.settings = dm::DefaultSettings(dir.str());
        std::filesystem::create_directories(state.settings.CollectionFolder);
        state.settings.option.Mail1 = "taro";
        state.settings.option.Mail2 = "example.jp";
        state.ProgramFolder = dir.str();
        dm::OnlineServices::Options o;
        o.serverListPath = dir.file("DiscMindSVR.INI");
        auto dial = std::make_unique<dm::ScriptedDialSystem>();
        dial->available = false; // no NetworkManager: a direct line
        o.dialSystem = std::move(dial);
        // Online whatever routes the test machine has.
        o.noDialUp = std::make_unique<dm::DirectNetworkLink>();
        o.tickIntervalMs = 10;
        online = std::make_unique<dm::OnlineServices>(state, box, std::move(o));
    }
};

TEST_F(OnlineServicesTest, TheLookupHeldBeforeTheWindowExistsUsesTheWindowAfterwards) {
    dm::ServerLookup& lookup = online->Lookup(); // as the engine would keep it
    EXPECT_EQ(online->Servers().JapaneseServer[0], japan.hostText());
    EXPECT_EQ(online->Servers().HomePageAddress, dm::kDefaultHomePage);

    QWidget player;
    player.resize(400, 300);
    online->AttachPlayerWindow(&player, QRect(10, 10, 200, 40));
    ASSERT_NE(online->PlayerAnimation(), nullptr);
    EXPECT_EQ(online->PlayerAnimation()->geometry(), QRect(10, 10, 200, 40));

    dmtest::TempDir::Write(dir.file("search.avi"), "x");
    bool disabledDuringLookup = false;
    japan.onLine = [&](const std::string& line) {
        if (line.rfind("cddb query", 0) == 0)
            disabledDuringLookup = !player.isEnabled() && online->PlayerAnimation()->Playing() && state.NetBusy;
    };
    japan.script.query = dmtest::ServerReply{"200 jrock 7a0b1c09 A / B\r\n"};
    japan.script.read = dmtest::ServerReply{
        dmtest::ReadReply("jrock", "7a0b1c09", "DISCID=7a0b1c09\nDTITLE=A / B\nTTITLE0=x\nPLAYORDER=\n")};

    state.player.discState = dm::DiscState::Present;
    state.player.CurrentAlbum = dmtest::MakeAlbum(0x7A0B1C09, 1, 200000);
    state.player.CurrentTracks = dmtest::MakeTracks({150});
    ASSERT_TRUE(lookup.Lookup(state.player));
    EXPECT_TRUE(disabledDuringLookup);
    EXPECT_TRUE(player.isEnabled());
    EXPECT_FALSE(online->PlayerAnimation()->Playing());
    EXPECT_EQ(dm::CountAlbums(state.settings.CollectionFolder), 1);
}

// The program's lookup asks MusicBrainz once the CDDB servers know nothing,
// and the found album arrives with its picture.
TEST_F(OnlineServicesTest, TheProgramsLookupAsksMusicBrainzAfterTheServers) {
    dmtest::LocalHttpServer mb;
    const QByteArray jpeg = QByteArray::fromHex("ffd8ffe000104a4649460001") + QByteArray(32, 'j');
    mb.On(std::string("/ws/2/discid/") + dmtest::kAerialDiscId,
          {{200, dmtest::DiscAnswer(dmtest::kAerialDiscId, QJsonArray{dmtest::AerialRelease()})}});
    mb.On("/release/", {{200, jpeg, "image/jpeg"}});
    state.settings.musicBrainz.Server = mb.Url();
    state.settings.musicBrainz.CoverServer = mb.Url();

    state.player.discState = dm::DiscState::Present;
    state.player.toc = dmtest::TocFromFrames(dmtest::kAerialOffsets, dmtest::kAerialLeadOut);
    state.player.CurrentAlbum = dmtest::MakeAlbum(0x2A0B1C09, 9, state.player.toc.discLength);
    dm::FillTrackGeometry(state.player.toc, state.player.CurrentTracks);
    ASSERT_TRUE(online->Lookup().Lookup(state.player));
    EXPECT_GE(japan.connections, 1);
    EXPECT_EQ(dm::SjisToUtf8(state.player.CurrentAlbum.Title.View()), "Aerial (Disc 2)");
    const std::string name(state.player.CurrentAlbum.FileName.View());
    EXPECT_TRUE(std::filesystem::exists(state.settings.CollectionFolder + name + ".JPG"));
    EXPECT_TRUE(std::filesystem::exists(state.settings.CollectionFolder + name + ".MBZ"));
    ASSERT_EQ(box.messages.size(), 1u);
    EXPECT_EQ(box.messages[0].line1, "ＣＤ情報をMusicBrainzから取得しました。");
}

TEST_F(OnlineServicesTest, SendingDisablesThePlayerAndTheEditor) {
    QWidget player, editor;
    online->AttachPlayerWindow(&player, QRect());
    bool bothDisabled = false;
    japan.onLine = [&](const std::string& line) {
        if (line.rfind("cddb write", 0) == 0)
            bothDisabled = !player.isEnabled() && !editor.isEnabled();
    };
    japan.script.write = dmtest::ServerReply{"320 OK\r\n"};
    dm::AlbumRecord album = dmtest::MakeAlbum(0x0A1B2C3D, 1, 100000);
    album.Category.Set("jazz");
    album.Foreign = 1;
    album.Title.Set("T");
    album.Artist.Set("A");
    dm::TrackList tracks = dmtest::MakeTracks({150});
    tracks[0].Title.Set("x");
    EXPECT_TRUE(online->SendAlbum(album, tracks, &editor, nullptr));
    EXPECT_TRUE(bothDisabled);
    EXPECT_TRUE(player.isEnabled() && editor.isEnabled());
    ASSERT_EQ(box.messages.size(), 1u);
    EXPECT_EQ(box.messages[0].line1, "送信が正常に終了しました。");
}

} // namespace
