// SPDX-License-Identifier: GPL-3.0-or-later
// The batch send against the scripted Japanese server: counts, passes,
// send states, the line dropping, the five reports.
#include "lookup_fixture.h"

#include "core/collection_store.h"
#include "core/disc_id.h"
#include "core/sjis.h"
#include "online/lookup/unsent_sender.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace dmtest;

// Sends batches of stored albums to the scripted Japanese server and checks progress, send states
// and the closing report. The view passes the window calls on to the world's recording view, so
// the counters there cover the batch too, and it adds a progress log and a way to cancel itself.
// Add stores an album and its list row, Send runs the sender over those rows, and StateOf and
// States read the outcome back from the collection on disk. Albums, scripts and cancelAt must be
// set before Send.
class RecordingBatchView final : public dm::BatchSendView {
public:
    explicit RecordingBatchView(RecordingView& inner) : m_inner(inner) {}
    void SetWindowsEnabled(bool e) override { m_inner.SetWindowsEnabled(e); }
    void BeginWait() override { m_inner.BeginWait(); }
    void EndWait() override { m_inner.EndWait(); }
    void BringToFront() override { m_inner.BringToFront(); }
    void PlayAnimation(const std::string& p) override { m_inner.PlayAnimation(p); }
    void StopAnimation() override { m_inner.StopAnimation(); }
    void ProcessEvents() override { m_inner.ProcessEvents(); }
    void ShowProgress(int k, int n, const std::string& title) override {
        progress.push_back(std::to_string(k) + "/" + std::to_string(n) + " " + dm::SjisToUtf8(title));
        // The entry is added before the comparison, so the size is at least 1 and the default of 0
        // cancels nothing. With 2, the batch is cancelled as its second album is announced.
        if (cancelAt == int(progress.size()))
            cancelled = true;
    }
    // The mark goes into the same log, so a test can see that the progress was cleared, and when.
    void ClearProgress() override { progress.push_back("-"); }
    bool Cancelled() const override { return cancelled; }

    std::vector<std::string> progress;
    bool cancelled = false;
    int cancelAt = 0;

private:
    RecordingView& m_inner;
};

class UnsentSenderTest : public ::testing::Test {
protected:
    OnlineWorld w;
    // Holds a reference into w, so it must stay declared after it: members are built in order of
    // declaration and destroyed in reverse.
    RecordingBatchView view{w.view};
    std::vector<dm::BatchRow> rows;
    dm::AlbumRecord player = dm::EmptyAlbum();

    void SetUp() override { w.japan.script.write = ServerReply{"320 OK, input CDDB data.\r\n"}; }

    // Stores an album and adds its list row.
    void Add(uint32_t id, const char* title, bool western, int sending = dm::ssUnsent) {
        dm::AlbumRecord a = MakeAlbum(id, 2, 300000, western);
        a.Title.Set(dm::Sjis(title));
        a.Artist.Set(western ? "Band" : dm::Sjis("楽団"));
        a.TitleReading.Set(dm::Sjis("ﾀｲﾄﾙ"));
        a.ArtistReading.Set(dm::Sjis("ｶﾞｸﾀﾞﾝ"));
        a.Category.Set(western ? "rock" : dm::Sjis("ﾎﾟｯﾌﾟｽ"));
        a.Sending = sending;
        // A table of contents of its own, so the write lines tell the albums apart.
        dm::TrackList t = MakeTracks({150, 9000 + int(id % 97) * 75});
        t[0].Title.Set("One");
        t[1].Title.Set("Two");
        // A failed assertion returns from Add only, so neither a row nor a write line is left
        // behind for an album that was not stored.
        ASSERT_TRUE(dm::WriteAlbum(w.settings.CollectionFolder, a, t, true, true));
        rows.push_back({a.Title.Str(), id, sending, western ? 1 : 0, a.FileName.Str()});
        // The expected category depends on the kind of album: the Japanese one has no standard
        // counterpart and goes under misc, the Western one keeps rock.
        writeLines[id] = "cddb write " + std::string(western ? "rock " : "misc ") +
            dm::StandardDiscIdText(*dm::StandardDiscID(a, t));
    }
    // The write line of the album added with `id`.
    std::map<uint32_t, std::string> writeLines;
    // The expected write lines in the order of the ids given; an id that was never added throws.
    std::vector<std::string> Writes(std::initializer_list<uint32_t> ids) {
        std::vector<std::string> out;
        for (const uint32_t id : ids)
            out.push_back(writeLines.at(id));
        return out;
    }
    // Reads the header from the collection by the row's file name. The row's own state is not
    // consulted, so a change that never reached the disk is noticed.
    int StateOf(std::size_t row) {
        dm::AlbumRecord a = dm::EmptyAlbum();
        a.FileName.Set(rows.at(row).fileName);
        EXPECT_TRUE(dm::ReadAlbumHeader(w.settings.CollectionFolder, a));
        return a.Sending;
    }
    // One digit for each row, in the order the albums were added: 0 is incomplete, 1 unsent, 2
    // sent. "21" means the first was sent and the second was not.
    std::string States() {
        std::string s;
        for (std::size_t i = 0; i < rows.size(); ++i)
            s += std::to_string(StateOf(i));
        return s;
    }
    // Takes the number of albums the user chose and the number that are unsent. The sender also
    // gets the album in the player, whose send state it can bring up to date.
    bool Send(int chosen, int unsent) {
        dm::UnsentSender sender(w.Context(), &player);
        const bool ok = sender.SendUnsent(rows, chosen, unsent, view);
        EXPECT_FALSE(w.netBusy);
        EXPECT_EQ(w.view.waits, 0);
        return ok;
    }
    // Joins the first two lines with a slash, and leaves the slash out when the second is empty.
    // The third line is not included and is checked on the box itself.
    std::string Message() const {
        EXPECT_EQ(w.box.messages.size(), 1u);
        if (w.box.messages.empty())
            return "";
        const auto& m = w.box.messages.back();
        return m.line1 + (m.line2.empty() ? "" : "/" + m.line2);
    }
};

TEST_F(UnsentSenderTest, FiveOfThreeJapaneseAndFourWesternSendsJapaneseFirstOneConnectionPerPass) {
    Add(0x01000001, "W1", true);
    Add(0x02000002, "J1", false);
    Add(0x03000003, "J2", false);
    Add(0x04000004, "W2", true);
    Add(0x05000005, "J3", false, dm::ssSent); // not a candidate
    Add(0x06000006, "J4", false);
    Add(0x07000007, "W3", true);
    Add(0x08000008, "W4", true);
    // The player holds the disc of W2, the last album this batch will send.
    player.DiscID = 0x04000004;
    // Seven albums are unsent, three Japanese and four Western. A choice of five takes all three
    // Japanese ones and then the first two Western ones.
    ASSERT_TRUE(Send(5, 7));
    EXPECT_EQ(Message(), "サーバーへの登録が正常に終了しました。");
    EXPECT_EQ(w.box.messages[0].kind, dm::mkInfo);
    EXPECT_EQ(view.progress, (std::vector<std::string>{"1/5 J1", "2/5 J2", "3/5 J4", "4/5 W1", "5/5 W2", "-"}));
    EXPECT_EQ(w.japan.linesStartingWith("cddb write"),
              Writes({0x02000002, 0x03000003, 0x06000006, 0x01000001, 0x04000004}));
    // One quit for the Japanese pass and one for the Western pass; the last may still be unread
    // when Send returns.
    EXPECT_TRUE(WaitFor([&] { return w.japan.linesStartingWith("quit").size() == 2; }));
    EXPECT_EQ(w.japan.connections, 2);
    // W3 and W4, the last two rows, were beyond the chosen five. J3 shows 2 because it was stored
    // as sent.
    EXPECT_EQ(States(), "22222211");
    // The copy in the player follows the one on disk, since its disc id is that of an album just
    // sent.
    EXPECT_EQ(player.Sending, dm::ssSent);
    EXPECT_FALSE(w.dial.hungUp.empty());
}

TEST_F(UnsentSenderTest, AllCountsEveryUnsentAlbum) {
    // Every third album is Western, which gives four of them and eight Japanese ones.
    for (uint32_t i = 1; i <= 12; ++i)
        Add(0x10000000 + i, ("A" + std::to_string(i)).c_str(), i % 3 == 0);
    // The first of the offered choices stands for all albums.
    ASSERT_TRUE(Send(dm::BatchCountChoices()[0].count, 12));
    // Twelve announcements and the mark for clearing, so index 11 is the last album.
    EXPECT_EQ(view.progress.size(), 13u);
    EXPECT_EQ(view.progress[11].substr(0, 5), "12/12");
    EXPECT_EQ(States(), "222222222222");
}

// A refusal is told in the server's words and is never final: the album
// stays unsent and the next batch offers it again.
TEST_F(UnsentSenderTest, TheSecondOfFiveRefusedStaysUnsentWithTheRest) {
    for (uint32_t i = 1; i <= 5; ++i)
        Add(0x20000000 + i, ("J" + std::to_string(i)).c_str(), false);
    int writes = 0;
    // The script is swapped while the second write command is being handled, so the first album
    // gets through and the second meets the refusal.
    w.japan.onLine = [&](const std::string& line) {
        if (line.rfind("cddb write", 0) == 0 && ++writes == 2)
            w.japan.script.write = ServerReply{"401 Permission denied.\r\n"};
    };
    EXPECT_FALSE(Send(9999, 5));
    ASSERT_EQ(w.box.messages.size(), 1u);
    EXPECT_EQ(Message(), "送信に失敗しました。/401 Permission denied.");
    EXPECT_EQ(w.box.messages[0].line3, "一部のデータは送信しました。");
    // A warning and not an error, because one album had already been sent; the third line says so.
    EXPECT_EQ(w.box.messages[0].kind, dm::mkWarning);
    EXPECT_EQ(States(), "21111");

    // Once the server takes writes again, the next batch sends the rest.
    w.japan.onLine = nullptr;
    w.japan.script.write = ServerReply{"320 OK, input CDDB data.\r\n"};
    w.box.messages.clear();
    // Sets the rows to what the disk now holds, the first sent and the other four unsent, so that
    // they agree with the count of 4 passed below.
    for (std::size_t i = 1; i < rows.size(); ++i)
        rows[i].sending = dm::ssUnsent;
    rows[0].sending = dm::ssSent;
    EXPECT_TRUE(Send(9999, 4));
    EXPECT_EQ(States(), "22222");
}

TEST_F(UnsentSenderTest, AFailureBeforeAnythingWasSentIsAnError) {
    Add(0x30000001, "J1", false);
    w.japan.script.write = ServerReply{"501 Invalid category: jpops\r\n"};
    EXPECT_FALSE(Send(9999, 1));
    EXPECT_EQ(Message(), "送信に失敗しました。/501 Invalid category: jpops");
    // Nothing was sent before the failure, so the same text comes as an error and without being
    // softened to a warning.
    EXPECT_EQ(w.box.messages[0].kind, dm::mkError);
    EXPECT_EQ(States(), "1");
}

TEST_F(UnsentSenderTest, ARecordTheServerRejectsStaysUnsent) {
    Add(0x30000002, "J1", false);
    // The write command is accepted and only the record itself is refused; the album counts as
    // sent only after both.
    w.japan.script.record = ServerReply{"501 Entry rejected: unexpected end of data.\r\n"};
    EXPECT_FALSE(Send(9999, 1));
    EXPECT_EQ(Message(), "送信に失敗しました。/501 Entry rejected: unexpected end of data.");
    EXPECT_EQ(States(), "1");
}

TEST_F(UnsentSenderTest, AServerThatRefusesTheHelloIsToldInItsWords) {
    Add(0x31000002, "J1", false);
    // The refusal comes before any write command, yet the server's line reaches the user in the
    // same way.
    w.japan.script.hello = ServerReply{"431 Handshake not successful, closing connection.\r\n", true};
    EXPECT_FALSE(Send(9999, 1));
    EXPECT_EQ(Message(), "送信に失敗しました。/431 Handshake not successful, closing connection.");
    EXPECT_EQ(States(), "1");
}

TEST_F(UnsentSenderTest, AServerThatRefusesConnectionsSendsNothing) {
    Add(0x31000001, "J1", false);
    w.japan.stopListening();
    EXPECT_FALSE(Send(9999, 1));
    EXPECT_EQ(Message(), "サーバー接続中にエラーが発生しました。");
    EXPECT_EQ(States(), "1");
}

TEST_F(UnsentSenderTest, TheLineDroppingBetweenThePassesEndsTheBatch) {
    Add(0x40000001, "J1", false);
    Add(0x40000002, "W1", true);
    // The Japanese pass ends with quit, and the line goes down at that point. The scripted
    // connectivity is unset, so with no active connection left the system reports itself offline
    // before the Western pass.
    w.japan.onLine = [&](const std::string& line) {
        if (line == "quit")
            w.dial.DropLine();
    };
    EXPECT_FALSE(Send(9999, 2));
    EXPECT_EQ(Message(), "ダイアルアップ接続が途中で切断しました。");
    EXPECT_EQ(w.box.messages[0].kind, dm::mkError);
    EXPECT_EQ(States(), "21");
    EXPECT_EQ(w.japan.linesStartingWith("cddb write").size(), 1u);
}

TEST_F(UnsentSenderTest, AWesternAlbumWithHalfWidthKanaIsMarkedIncompleteAndTheRestGoOn) {
    Add(0x50000001, "ﾉｰｻﾞﾝ Lights", true);
    Add(0x50000002, "Southern Lights", true);
    // False although one album was sent: an album left out is enough to deny full success.
    EXPECT_FALSE(Send(9999, 2));
    EXPECT_EQ(Message(), "一部の洋盤データに全角文字が含まれていたので送信しませんでした。");
    EXPECT_EQ(w.box.messages[0].kind, dm::mkWarning);
    // The first album is now marked incomplete, no longer unsent; the second was sent as usual.
    EXPECT_EQ(States(), "02");
    EXPECT_EQ(w.japan.linesStartingWith("cddb write"), Writes({0x50000002}));
}

TEST_F(UnsentSenderTest, AnAlbumWhoseFilesAreGoneEndsThePassSilently) {
    Add(0x60000001, "J1", false);
    Add(0x60000002, "J2", false);
    // Only the .DCD file goes. The header can still be read, which is why States works below.
    std::filesystem::remove(w.settings.CollectionFolder + rows[0].fileName + ".DCD");
    EXPECT_TRUE(Send(9999, 2));
    EXPECT_EQ(Message(), "サーバーへの登録が正常に終了しました。");
    // The second album is intact but was not sent either: the pass ended at the first one.
    EXPECT_EQ(States(), "11");
}

TEST_F(UnsentSenderTest, ClosingTheDialogStopsTheBatchWithoutAReport) {
    for (uint32_t i = 1; i <= 3; ++i)
        Add(0x70000000 + i, ("J" + std::to_string(i)).c_str(), false);
    // The first album is sent; the cancel comes with the announcement of the second, before it
    // goes out.
    view.cancelAt = 2;
    EXPECT_FALSE(Send(9999, 3));
    // The user closed the dialog, so there is nobody to report to, and Message would fail for want
    // of a message.
    EXPECT_TRUE(w.box.messages.empty());
    EXPECT_EQ(States(), "211");
}

TEST_F(UnsentSenderTest, FailingToGetOnlineShowsTheDialUpMessage) {
    Add(0x80000001, "J1", false);
    w.dial.dialSucceeds = false;
    EXPECT_FALSE(Send(9999, 1));
    EXPECT_EQ(Message(), "ダイアルアップ接続中にエラーが発生しました。");
    // The dial-up failure ends the batch before the server is contacted.
    EXPECT_EQ(w.japan.connections, 0);
}

} // namespace
