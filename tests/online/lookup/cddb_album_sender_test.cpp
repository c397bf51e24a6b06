// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/lookup/lookup_fixture.h"

#include "core/disc_id.h"
#include "core/sjis.h"
#include "online/lookup/cddb_album_sender.h"

#include <gtest/gtest.h>

namespace {

using namespace dmtest;

// Drives one album through the sender against the scripted Japanese server and checks the message
// shown, the lines the server received and what became of the dial-up line. SetUp prepares a
// two-track Japanese album and a server that accepts the write. A test then alters the album, the
// settings or the server script, and must do so before Send, which builds the sender and runs it
// to its end. Send also checks on success and failure alike that the windows were let go.
class CddbAlbumSenderTest : public ::testing::Test {
protected:
    OnlineWorld w;
    dm::AlbumRecord album = MakeAlbum(0x0A1B2C3D, 2, 300000);
    dm::TrackList tracks = MakeTracks({150, 9000});

    void SetUp() override {
        album.Title.Set(dm::Sjis("夏の歌"));
        album.Artist.Set(dm::Sjis("青空楽団"));
        album.Category.Set(dm::Sjis("ﾎﾟｯﾌﾟｽ"));
        tracks[0].Title.Set("One");
        tracks[1].Title.Set("Two");
        // The default is a server that takes the write; tests of a refusal replace this reply
        // before they call Send.
        w.japan.script.write = ServerReply{"320 OK, input CDDB data.\r\n"};
    }

    // Whatever the result, the busy flag must be down, each BeginWait matched by an EndWait and
    // the windows enabled again, so a path that returns early without tidying up fails here.
    bool Send() {
        dm::CddbAlbumSender sender(w.Context());
        const bool ok = sender.SendAlbum(album, tracks, w.view);
        EXPECT_FALSE(w.netBusy);
        EXPECT_EQ(w.view.waits, 0);
        EXPECT_TRUE(w.view.enabled_);
        return ok;
    }
    // EXPECT does not stop the test, so the empty case needs its own answer: back() on an empty
    // list would be undefined.
    std::string OnlyMessage() const {
        EXPECT_EQ(w.box.messages.size(), 1u);
        return w.box.messages.empty() ? "" : w.box.messages.back().line1;
    }
};

TEST_F(CddbAlbumSenderTest, ASentAlbumReachesTheJapaneseServerAndTheLineIsHungUpEvenWithPhoneOff) {
    w.settings.option.Phone = false;
    ASSERT_TRUE(Send());
    EXPECT_EQ(OnlyMessage(), "送信が正常に終了しました。");
    EXPECT_EQ(w.box.messages[0].kind, dm::mkInfo);
    // ﾎﾟｯﾌﾟｽ has no standard category of its own: misc, keyed by the
    // standard identifier.
    EXPECT_EQ(
        w.japan.linesStartingWith("cddb write"),
        std::vector<std::string>{"cddb write misc " + dm::StandardDiscIdText(*dm::StandardDiscID(album, tracks))});
    EXPECT_FALSE(w.japan.record.empty());
    EXPECT_TRUE(WaitFor([&] { return w.japan.linesStartingWith("quit").size() == 1; }));
    // The scripted system names a line after the number of dials so far, so "line-1" is the first
    // and only line this send opened.
    EXPECT_EQ(w.dial.hungUp, std::vector<std::string>{"line-1"});
    EXPECT_TRUE(w.view.netBusyWhileRunning);
    EXPECT_EQ(w.west1.connections + w.west2.connections, 0);
}

// The category is already a standard one, so "rock" goes into the write command unchanged, where
// the Japanese album above was filed under misc.
TEST_F(CddbAlbumSenderTest, AWesternAlbumGoesToTheSameServer) {
    album.Foreign = 1;
    album.Title.Set("Northern Lights");
    album.Artist.Set("The Band");
    album.Category.Set("rock");
    ASSERT_TRUE(Send());
    EXPECT_EQ(
        w.japan.linesStartingWith("cddb write"),
        std::vector<std::string>{"cddb write rock " + dm::StandardDiscIdText(*dm::StandardDiscID(album, tracks))});
}

TEST_F(CddbAlbumSenderTest, HalfWidthKatakanaInAWesternTitleIsRefusedWithoutConnecting) {
    album.Foreign = 1;
    album.Title.Set(dm::Sjis("ﾉｰｻﾞﾝ Lights"));
    album.Artist.Set("The Band");
    album.Category.Set("rock");
    EXPECT_FALSE(Send());
    EXPECT_EQ(OnlyMessage(), "洋盤データには全角文字及び半角カタカナは使用できません。");
    EXPECT_EQ(w.box.messages[0].kind, dm::mkError);
    EXPECT_EQ(w.japan.connections, 0);
    // No call at all, not even a disable followed by an enable: the text check comes before the
    // windows are touched.
    EXPECT_TRUE(w.view.enabledCalls.empty());
}

// The server's own line tells the user why.
TEST_F(CddbAlbumSenderTest, ARefusedWriteIsASendFailureAndTheLineIsHungUp) {
    w.japan.script.write = ServerReply{"401 Permission denied.\r\n"};
    EXPECT_FALSE(Send());
    EXPECT_EQ(OnlyMessage(), "送信に失敗しました。");
    EXPECT_EQ(w.box.messages[0].line2, "401 Permission denied.");
    EXPECT_EQ(w.box.messages[0].kind, dm::mkError);
    // The record is sent only after the write command is accepted, so a refusal there leaves the
    // server without one.
    EXPECT_TRUE(w.japan.record.empty());
    EXPECT_EQ(w.dial.hungUp.size(), 1u);
}

TEST_F(CddbAlbumSenderTest, ARejectedRecordShowsTheServersLine) {
    // The hex escape ends at the bracket, which is no hex digit, so the line holds one control
    // byte followed by the printable "[31mbad". That byte becomes one blank, which with the space
    // after the colon makes the two spaces expected below.
    w.japan.script.record = ServerReply{"501 Entry rejected: \x1b[31mbad\r\n"};
    EXPECT_FALSE(Send());
    EXPECT_EQ(OnlyMessage(), "送信に失敗しました。");
    EXPECT_EQ(w.box.messages[0].line2, "501 Entry rejected:  [31mbad"); // control bytes as blanks
}

// A server that turns the user away at the greeting says why.
TEST_F(CddbAlbumSenderTest, AServerRefusingTheConnectionShowsItsLine) {
    w.japan.script.greeting = ServerReply{"432 No connections allowed: permission denied.\r\n", true};
    EXPECT_FALSE(Send());
    EXPECT_EQ(OnlyMessage(), "送信に失敗しました。");
    EXPECT_EQ(w.box.messages[0].line2, "432 No connections allowed: permission denied.");
    EXPECT_TRUE(w.japan.linesStartingWith("cddb write").empty());
}

TEST_F(CddbAlbumSenderTest, AnUnreachableServerGivesTheConnectionError) {
    w.japan.stopListening();
    EXPECT_FALSE(Send());
    EXPECT_EQ(OnlyMessage(), "サーバーに接続出来ないか接続中にエラーが発生しました。");
    // Dialling worked and only the server failed, so there is a line to hang up.
    EXPECT_EQ(w.dial.hungUp.size(), 1u);
}

TEST_F(CddbAlbumSenderTest, AMissingDialUpEntryIsReportedAndNothingIsSent) {
    // The scripted system knows only the entry "isp", so this name is not found.
    w.settings.option.Provide = "old";
    EXPECT_FALSE(Send());
    EXPECT_EQ(OnlyMessage(), "ダイアルアップ接続が登録されていません。");
    EXPECT_EQ(w.japan.connections, 0);
}

TEST_F(CddbAlbumSenderTest, TheSendAnimationsFollowTheFilesThatExist) {
    TempDir::Write(w.dir.file("cdcall.avi"), "x");
    TempDir::Write(w.dir.file("cdsend.avi"), "x");
    ASSERT_TRUE(Send());
    // The view records only the part after the last slash, so the folder of the test does not
    // matter. The order shows the call animation before the send animation.
    EXPECT_EQ(w.view.animations, (std::vector<std::string>{"cdcall.avi", "cdsend.avi"}));
    EXPECT_FALSE(w.view.playing);
    EXPECT_GE(w.view.repaints, 2);
}

} // namespace
