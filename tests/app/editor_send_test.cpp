// SPDX-License-Identifier: GPL-3.0-or-later
// The album editor's "送信＆登録" with the real send flow behind it: the
// editor saves, the album goes to the Japanese-album server, and the
// editor marks it sent.
#include "collection/editor/editor_fixture.h"
#include "online/lookup/lookup_fixture.h"

#include "core/collection_store.h"
#include "online/lookup/cddb_album_sender.h"

namespace {

using namespace dmtest;

// What the program's editor adapter does, without the windows.
class FlowSender : public dm::AlbumSender {
public:
    FlowSender(dm::CddbAlbumSender& sender, dm::NetActionView& view) : m_sender(sender), m_view(view) {}
    // The sender's yes or no becomes the editor's count of albums sent, 1 or 0.
    int SendAlbum(const dm::AlbumRecord& a, const dm::TrackList& t) override {
        return m_sender.SendAlbum(a, t, m_view) ? 1 : 0;
    }

private:
    dm::CddbAlbumSender& m_sender;
    dm::NetActionView& m_view;
};

// The editor fixture supplies disc, host and collection folder, the online world the servers and
// message box. The members build on each other in order: `cddb` takes its context from `w`, and
// `flow` keeps references to `cddb` and to the view in `w`.
class EditorSendTest : public EditorTest {
protected:
    OnlineWorld w;
    dm::CddbAlbumSender cddb{w.Context()};
    FlowSender flow{cddb, w.view};

    dm::AlbumEditor& OpenWithServer(dm::EditorMode mode) {
        dm::EditorEnv env = Env();
        env.sender = &flow;
        // Both the editor and the send flow now report to the same box, so one list holds their
        // messages in order.
        env.msg = &w.box;
        editor = std::make_unique<dm::AlbumEditor>(env);
        editor->LoadFromPlayer(mode);
        editor->Shown();
        return *editor;
    }
};

TEST_F(EditorSendTest, ASavedJapaneseAlbumIsSentAndMarkedSent) {
    // A 320 reply to the write is what makes this send succeed; the next test leaves the write
    // unscripted and fails.
    w.japan.script.write = ServerReply{"320 OK, input CDDB data.\r\n"};
    InsertDisc(2);
    dm::AlbumEditor& e = OpenWithServer(dm::EditorMode::AddJapanese);
    FillJapanese(e);
    EXPECT_EQ(e.Save(true), dm::SaveOutcome::Close);

    ASSERT_EQ(w.box.messages.size(), 2u);
    EXPECT_EQ(w.box.messages[0].line1, "現在のＣＤ情報をサーバーへ送信します。");
    EXPECT_EQ(w.box.messages[1].line1, "送信が正常に終了しました。");
    // Under its standard category, keyed by the standard identifier.
    const auto writes = w.japan.linesStartingWith("cddb write");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].rfind("cddb write misc ", 0), 0u) << writes[0];
    // The identifier sent must differ from the collection's own file name for this disc, 7A0C3E0C.
    EXPECT_NE(writes[0], "cddb write misc 7a0c3e0c");
    // The server counts tracks from 0, so TTITLE1 is the second title.
    EXPECT_NE(std::find(w.japan.record.begin(), w.japan.record.end(), "TTITLE1=Song 2"), w.japan.record.end());
    EXPECT_EQ(host.album.Sending, dm::ssSent);
    dm::AlbumRecord stored = dm::EmptyAlbum();
    stored.FileName = "7A0C3E0C";
    // The sent mark must reach the file too, not just the album held by the player.
    ASSERT_TRUE(dm::ReadAlbumHeader(dir.str(), stored));
    EXPECT_EQ(stored.Sending, dm::ssSent);
    // The line is hung up exactly once after the send.
    EXPECT_EQ(w.dial.hungUp.size(), 1u);
}

TEST_F(EditorSendTest, ARefusedSendKeepsTheSavedAlbumUnsent) {
    InsertDisc(1);
    dm::AlbumEditor& e = OpenWithServer(dm::EditorMode::AddJapanese);
    FillJapanese(e);
    // Saving comes before sending, so a refused send still closes the editor and the album stays
    // on disk as unsent.
    EXPECT_EQ(e.Save(true), dm::SaveOutcome::Close);
    ASSERT_EQ(w.box.messages.size(), 2u);
    EXPECT_EQ(w.box.messages[1].line1, "送信に失敗しました。");
    dm::AlbumRecord stored = dm::EmptyAlbum();
    stored.FileName = "7A0C3E0C";
    ASSERT_TRUE(dm::ReadAlbumHeader(dir.str(), stored));
    EXPECT_EQ(stored.Sending, dm::ssUnsent);
}

} // namespace
