// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/lookup/lookup_fixture.h"

#include "core/collection_store.h"
#include "core/sjis.h"
#include "core/text_rules.h"
#include "online/format/wire_encoding.h"
#include "online/lookup/cddb_server_lookup.h"
#include "player/engine/player_state.h"

#include <gtest/gtest.h>

namespace {

using namespace dmtest;

// Looks up one disc on three scripted servers and checks which hosts are asked and in what order,
// what reaches the player state and the collection, and what the user is told. SetUp puts a
// three-track disc in the player, Knows teaches a server that disc, and Run performs the lookup
// and checks that the windows were let go. Settings, server list and scripts must be in place
// before Run. The world lives for a whole test, so a second Run finds the messages, connection
// counts and dial-up line the first one left.
constexpr uint32_t kDiscId = 0x7A0B1C09;
// The same number as kDiscId, in the lower case the servers use in their replies. The two must
// change together, as must the upper-case "7A0B1C09" that tests expect as file name and in the
// read command.
const std::string kIdText = "7a0b1c09";

// Only the DTITLE line can hold Japanese, so only it goes from UTF-8 through Shift JIS to the EUC
// bytes of the wire. The text ends in a line break, so a test can append further lines to it.
std::string Record(const std::string& dtitleUtf8) {
    return "# xmcd\n#\nDISCID=" + kIdText + "\n" + dm::SjisToEuc(dm::Sjis("DTITLE=" + dtitleUtf8)) +
        "\nTTITLE0=One\nTTITLE1=Two\nTTITLE2=Three\nEXTD=\nPLAYORDER=\n";
}

// The title in this reply is deliberately unlike those in the records: a test that finds the right
// title in the player state shows that it came from the record read afterwards.
ServerReply Exact(const std::string& category) { return {"200 " + category + " " + kIdText + " Artist / Title\r\n"}; }

class ServerLookupTest : public ::testing::Test {
protected:
    OnlineWorld w;
    dm::PlayerState state;

    void SetUp() override {
        state.discState = dm::DiscState::Present;
        // Three tracks, to match the three TTITLE lines of Record.
        state.CurrentAlbum = MakeAlbum(kDiscId, 3, 600000);
        state.CurrentTracks = MakeTracks({150, 20000, 40000});
    }

    // Without a chooser the context carries a null pointer, which suits tests where no server
    // offers several matches.
    bool Run(dm::MatchChooser* chooser = nullptr) {
        dm::CddbServerLookup lookup(w.Context(chooser), w.view);
        const bool found = lookup.Lookup(state);
        // Whatever happened, the action let go of the windows.
        EXPECT_FALSE(w.netBusy);
        EXPECT_EQ(w.view.waits, 0);
        EXPECT_TRUE(w.view.enabled_);
        EXPECT_FALSE(w.view.playing);
        return found;
    }

    // Both replies are needed: the query names the category, and the read that follows is answered
    // for that same category and disc id.
    void Knows(ScriptedCddbServer& s, const std::string& category, const std::string& dtitle) {
        s.script.query = Exact(category);
        s.script.read = ServerReply{ReadReply(category, kIdText, Record(dtitle))};
    }

    // Gives the first line of each message only; a test that cares about the second line or the
    // kind looks into the box itself.
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const auto& m : w.box.messages)
            out.push_back(m.line1);
        return out;
    }
};

TEST_F(ServerLookupTest, JapaneseServerFirstAndKnowingTheDiscIsTheOnlyHostContacted) {
    w.settings.option.Search = 1;
    Knows(w.japan, "jpops", "青空楽団 / 夏の歌");
    ASSERT_TRUE(Run());

    EXPECT_EQ(w.japan.connections, 1);
    EXPECT_EQ(w.west1.connections + w.west2.connections, 0);
    EXPECT_TRUE(w.box.messages.empty());
    EXPECT_TRUE(state.AlbumKnown);
    EXPECT_EQ(dm::SjisToUtf8(state.CurrentAlbum.Title.View()), "夏の歌");
    // The server's "jpops" is turned into the collection's own name for the category.
    EXPECT_EQ(dm::SjisToUtf8(state.CurrentAlbum.Category.View()), "ﾎﾟｯﾌﾟｽ");
    EXPECT_EQ(state.CurrentAlbum.Foreign, 0);
    EXPECT_EQ(state.CurrentAlbum.Sending, dm::ssSent);
    EXPECT_EQ(dm::SjisToUtf8(state.CurrentTracks[1].Title.View()), "Two");

    // In the collection under a new name, as sent.
    const auto stored = dm::ReadAllHeaders(w.settings.CollectionFolder);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].DiscID, kDiscId);
    EXPECT_EQ(stored[0].Sending, dm::ssSent);
    EXPECT_EQ(state.CurrentAlbum.FileName.Str(), "7A0B1C09");
    dm::TrackList tracks;
    dm::AlbumRecord header = stored[0];
    header.FileName.Set(state.CurrentAlbum.FileName.View());
    // The tracks are looked for under the file name the player's album now carries, so the count
    // of 3 ties the player state to what was stored.
    EXPECT_EQ(dm::ReadTracks(w.settings.CollectionFolder, header, tracks), 3);
    // The hello carries the user's address and the client's name.
    ASSERT_FALSE(w.japan.linesStartingWith("cddb hello").empty());
    EXPECT_EQ(w.japan.linesStartingWith("cddb hello")[0], "cddb hello taro example.jp DiscMind v1.50a");
    // The windows are disabled once and enabled once, in that order; a repeated call would fail
    // here too.
    EXPECT_EQ(w.view.enabledCalls, (std::vector<bool>{false, true}));
    EXPECT_TRUE(w.view.netBusyWhileRunning);
}

TEST_F(ServerLookupTest, AWesternCategoryComesBackForeignWithReadingsFromTheTexts) {
    w.settings.option.Search = 0;
    Knows(w.west1, "rock", "The Band / Northern Lights");
    ASSERT_TRUE(Run());
    EXPECT_EQ(state.CurrentAlbum.Foreign, 1);
    EXPECT_EQ(state.CurrentAlbum.Category.Str(), "rock");
    // "Northern" is the first eight bytes of the title: a Western album takes its reading straight
    // from the text.
    EXPECT_EQ(state.CurrentAlbum.TitleReading.Str(), "Northern");
    // With Search at 0 the Japanese server comes last, and west1 has already answered.
    EXPECT_EQ(w.japan.connections, 0);
}

// Today's servers file a Japanese album under one of the eleven standard
// categories: it comes back Japanese, in its own category (DGENRE), with
// proposed readings rather than the first bytes of its title.
TEST_F(ServerLookupTest, AJapaneseAlbumUnderAStandardCategoryStaysJapaneseWithProposedReadings) {
    w.japan.script.query = Exact("rock");
    // The extra lines follow those of Record, so TTITLE0 occurs twice in this reply; the test
    // makes no claim about the track titles.
    w.japan.script.read = ServerReply{
        ReadReply("rock", kIdText,
                  Record("青空楽団 / 夏の歌") + dm::SjisToEuc(dm::Sjis("DYEAR=1998\nDGENRE=ﾛｯｸ\nTTITLE0=夏の日\n")))};
    w.settings.option.Search = 1;
    ASSERT_TRUE(Run());
    const dm::AlbumRecord& a = state.CurrentAlbum;
    EXPECT_EQ(a.Foreign, 0);
    EXPECT_EQ(dm::SjisToUtf8(a.Category.View()), "ﾛｯｸ");
    EXPECT_EQ(a.ReleaseYear.Str(), "1998");
    // Checked apart from the reading rule, so that an empty reading cannot pass for a proposed
    // one.
    EXPECT_FALSE(a.TitleReading.View().empty());
    EXPECT_TRUE(dm::IsReadingText(a.TitleReading.View())) << dm::SjisToUtf8(a.TitleReading.View());
    EXPECT_TRUE(dm::IsReadingText(a.ArtistReading.View())) << dm::SjisToUtf8(a.ArtistReading.View());
    EXPECT_NE(a.TitleReading.Str(), dm::CutSjis(a.Title.View(), 8));
}

TEST_F(ServerLookupTest, AnArtistAlreadyInTheCollectionKeepsTheReadingTheUserGaveIt) {
    // A different disc by the same artist, stored before the lookup runs. Its reading differs from
    // a proposed one, so finding it in the result shows that it was taken from the collection.
    dm::AlbumRecord other = MakeAlbum(0x01020304, 1, 200000);
    other.Foreign = 0;
    other.Artist = dm::Sjis("青空楽団");
    other.ArtistReading = dm::Sjis("ｾｲｸｳｶﾞｸ"); // not what the analyser would say
    ASSERT_TRUE(dm::WriteAlbum(w.settings.CollectionFolder, other, MakeTracks({150}), true, true));
    w.japan.script.query = Exact("rock");
    w.japan.script.read = ServerReply{ReadReply("rock", kIdText, Record("青空楽団 / 夏の歌"))};
    w.settings.option.Search = 1;
    ASSERT_TRUE(Run());
    EXPECT_EQ(state.CurrentAlbum.Foreign, 0);
    EXPECT_EQ(dm::SjisToUtf8(state.CurrentAlbum.ArtistReading.View()), "ｾｲｸｳｶﾞｸ");
}

TEST_F(ServerLookupTest, RefusedThenNotFoundThenUnreachableSaysNotFoundAndKeepsTheLine) {
    // Only west2 still listens, and it was not taught the disc, so the lookup meets a refusal, a
    // "not found" and another refusal.
    w.settings.option.Search = 0; // west1, west2, japan
    w.west1.stopListening();
    w.japan.stopListening();
    EXPECT_FALSE(Run());
    EXPECT_EQ(w.west2.connections, 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"現在のＣＤはサーバー上で見つかりませんでした。"});
    // One server that answered outweighs two that could not be reached: the user gets plain
    // information instead of the connection error.
    EXPECT_EQ(w.box.messages[0].kind, dm::mkInfo);
    EXPECT_EQ(w.dial.dialled, std::vector<std::string>{"isp"});
    EXPECT_TRUE(w.dial.hungUp.empty());
    // True although nothing was found: a server was asked and gave its answer. When no host can be
    // reached it stays false.
    EXPECT_TRUE(state.AlbumKnown);
    EXPECT_TRUE(dm::ReadAllHeaders(w.settings.CollectionFolder).empty());
}

TEST_F(ServerLookupTest, NoHostReachableHangsUpWithTheConnectionError) {
    w.west1.stopListening();
    w.west2.stopListening();
    w.japan.stopListening();
    EXPECT_FALSE(Run());
    EXPECT_EQ(Messages(), std::vector<std::string>{"サーバーに接続出来ないか接続中にエラーが発生しました。"});
    EXPECT_EQ(w.box.messages[0].kind, dm::mkError);
    EXPECT_EQ(w.dial.hungUp, std::vector<std::string>{"line-1"});
    EXPECT_FALSE(state.AlbumKnown); // no server was asked
}

TEST_F(ServerLookupTest, CancellingTheChooserTriesTheNextHost) {
    w.settings.option.Search = 1; // japan, west1, west2
    // Several matches bring up the chooser. The second row has another disc id and category, which
    // the check of the shown rows relies on.
    w.japan.script.query = ServerReply{"211 close matches\r\n"
                                       "jpops 7a0b1c09 A / First\r\n"
                                       "jrock 7a0b1c0a B / Second\r\n.\r\n"};
    Knows(w.west1, "rock", "Artist / Found Elsewhere");
    // No value stands for the user closing the chooser without picking a row.
    FakeChooser cancel(std::nullopt);
    ASSERT_TRUE(Run(&cancel));
    EXPECT_EQ(cancel.calls, 1);
    ASSERT_EQ(cancel.shown.size(), 2u);
    EXPECT_EQ(dm::SjisToUtf8(cancel.shown[1].category), "ﾛｯｸ");
    // Without a chosen row there is nothing to read, so the lookup leaves this server and goes on
    // to west1.
    EXPECT_TRUE(w.japan.linesStartingWith("cddb read").empty());
    EXPECT_EQ(w.west1.connections, 1);
    EXPECT_EQ(state.CurrentAlbum.Title.Str(), "Found Elsewhere");
}

TEST_F(ServerLookupTest, TheChosenRowIsReadFromItsCategory) {
    w.settings.option.Search = 1;
    w.japan.script.query = ServerReply{"211 close matches\r\n"
                                       "jpops 7a0b1c09 A / First\r\n"
                                       "jenka 7a0b1c09 B / Second\r\n.\r\n"};
    w.japan.script.read = ServerReply{ReadReply("jenka", kIdText, Record("B / Second"))};
    // Rows count from zero, so 1 picks "B / Second" in the category jenka.
    FakeChooser second(1);
    ASSERT_TRUE(Run(&second));
    // The category comes from the chosen row and not from the first one. The id goes out in upper
    // case although the row gave it in lower case.
    EXPECT_EQ(w.japan.linesStartingWith("cddb read")[0], "cddb read jenka 7A0B1C09");
    EXPECT_EQ(dm::SjisToUtf8(state.CurrentAlbum.Category.View()), "演歌");
}

TEST_F(ServerLookupTest, PhoneDecidesWhetherTheLineIsHungUpAfterAFind) {
    // The script stays in force for both lookups of this test.
    Knows(w.japan, "jrock", "A / B");
    w.settings.option.Phone = false;
    ASSERT_TRUE(Run());
    EXPECT_TRUE(w.dial.hungUp.empty());
    EXPECT_TRUE(w.link.IsOnline());

    w.settings.option.Phone = true;
    ASSERT_TRUE(Run());
    // The handle is that of the line dialled by the first lookup: the second one hangs up a line
    // it found already up.
    EXPECT_EQ(w.dial.hungUp, std::vector<std::string>{"line-1"});
    EXPECT_EQ(w.dial.dialled.size(), 1u); // the line was still up for the second lookup
}

TEST_F(ServerLookupTest, PhoneHangsUpWhenEveryServerWasAskedInVain) {
    w.settings.option.Phone = true;
    EXPECT_FALSE(Run());
    // The servers were taught nothing, so the lookup goes through all three before it gives up.
    EXPECT_EQ(w.japan.connections + w.west1.connections + w.west2.connections, 3);
    EXPECT_EQ(w.dial.hungUp.size(), 1u);
    EXPECT_EQ(Messages(), std::vector<std::string>{"現在のＣＤはサーバー上で見つかりませんでした。"});
}

TEST_F(ServerLookupTest, AHostNamedTwiceIsAskedOnce) {
    // Copies the whole entry, address and port, so the first two slots name the same server.
    w.servers.ServerList[0] = w.servers.ServerList[1];
    w.settings.option.Search = 0; // west2, west2, japan
    EXPECT_FALSE(Run());
    // Without the check for repeats the count would be 2.
    EXPECT_EQ(w.west2.connections, 1);
    EXPECT_EQ(w.japan.connections, 1);

    // The Japanese slot now names west2 as well, so all three slots lead to one host.
    w.servers.JapaneseServer = {w.west2.hostText(), w.west2.hostText()};
    w.west2.stopListening(); // one unreachable host in every slot
    // The "not found" message of the first run is still in the box and would spoil the comparison
    // below.
    w.box.messages.clear();
    EXPECT_FALSE(Run());
    // No server answered in this run, so the message is the connection error; the answer west2
    // gave in the first run does not count.
    EXPECT_EQ(Messages(), std::vector<std::string>{"サーバーに接続出来ないか接続中にエラーが発生しました。"});
}

TEST_F(ServerLookupTest, ADirectLineNeverDialsNorHangsUp) {
    w.settings.option.Direct = true;
    w.west1.stopListening();
    w.west2.stopListening();
    w.japan.stopListening();
    EXPECT_FALSE(Run());
    EXPECT_TRUE(w.dial.dialled.empty());
    EXPECT_TRUE(w.dial.hungUp.empty());
    // A direct line does not even ask the dial system which connections are up.
    EXPECT_EQ(w.dial.activeQueries, 0);
}

TEST_F(ServerLookupTest, AMissingDialUpEntryEndsBeforeAnyServer) {
    w.settings.option.Provide = "removed profile";
    EXPECT_FALSE(Run());
    EXPECT_EQ(Messages(), std::vector<std::string>{"ダイアルアップ接続が登録されていません。"});
    EXPECT_EQ(w.box.messages[0].kind, dm::mkError);
    EXPECT_EQ(w.japan.connections + w.west1.connections + w.west2.connections, 0);
    // The lookup ended before a server was asked, so the question of the album stays open.
    EXPECT_FALSE(state.AlbumKnown);
}

TEST_F(ServerLookupTest, DiallingThatFailsGivesTheDialUpError) {
    // The entry exists but dialling it gives no handle, which has its own message, unlike a
    // missing entry.
    w.dial.dialSucceeds = false;
    EXPECT_FALSE(Run());
    EXPECT_EQ(Messages(), std::vector<std::string>{"ダイアルアップ接続中にエラーが発生しました。"});
}

TEST_F(ServerLookupTest, AMailAddressWithABlankHalfRefusesBeforeAnything) {
    // A half that is only a blank counts as missing.
    w.settings.option.Mail2 = " ";
    EXPECT_FALSE(Run());
    ASSERT_EQ(w.box.messages.size(), 1u);
    EXPECT_EQ(w.box.messages[0].line1, "サーバー接続時には「メールアドレス」が必要です。");
    EXPECT_EQ(w.box.messages[0].line2, "オプション画面で設定して下さい。");
    EXPECT_EQ(w.box.messages[0].kind, dm::mkWarning);
    // The address is checked before the windows are disabled and before the line is dialled.
    EXPECT_TRUE(w.view.enabledCalls.empty());
    EXPECT_TRUE(w.dial.dialled.empty());
}

TEST_F(ServerLookupTest, AMailHalfTheGreetingCannotCarryRefusesBeforeAnything) {
    // The server knows the disc, so the lookup can fail only because of the address.
    Knows(w.japan, "jrock", "A / B");
    // The cases are a space inside, full-width letters, kanji, a full-width blank at the end, and
    // a single byte above the ASCII range.
    for (const std::string& mail2 : {std::string("exa mple.jp"), dm::Sjis("ｅｘａｍｐｌｅ.jp"), dm::Sjis("例え.jp"),
                                     dm::Sjis("example.jp　"), std::string("caf\xE9.fr")}) {
        // Each round must show its own single message. The dialled list is not cleared, since it
        // has to stay empty through all the rounds.
        w.box.messages.clear();
        w.settings.option.Mail2 = mail2;
        EXPECT_FALSE(Run()) << mail2;
        ASSERT_EQ(w.box.messages.size(), 1u);
        EXPECT_EQ(w.box.messages[0].line1, "サーバー接続時には「メールアドレス」が必要です。");
        EXPECT_EQ(w.box.messages[0].kind, dm::mkWarning);
        EXPECT_TRUE(w.dial.dialled.empty());
        EXPECT_EQ(w.japan.connections, 0);
    }
}

TEST_F(ServerLookupTest, TheAnimationsPlayOnlyWhenTheirFilesExist) {
    Knows(w.japan, "jrock", "A / B");
    ASSERT_TRUE(Run());
    EXPECT_TRUE(w.view.animations.empty());
    // The files are created only after the first lookup, so the two runs differ in nothing else.
    // The recording view opens no file, so any content will do.
    TempDir::Write(w.dir.file("connect.avi"), "x");
    TempDir::Write(w.dir.file("search.avi"), "x");
    ASSERT_TRUE(Run());
    EXPECT_EQ(w.view.animations, (std::vector<std::string>{"connect.avi", "search.avi"}));
    EXPECT_GE(w.view.fronts, 1);
}

TEST_F(ServerLookupTest, ALookupWhileAnotherNetworkActionRunsDoesNothing) {
    w.netBusy = true;
    // Built by hand because Run expects the busy flag to be down afterwards, and here it belongs
    // to the other action.
    dm::CddbServerLookup lookup(w.Context(), w.view);
    EXPECT_FALSE(lookup.Lookup(state));
    EXPECT_TRUE(w.box.messages.empty());
    EXPECT_EQ(w.japan.connections, 0);
    w.netBusy = false;
}

} // namespace
