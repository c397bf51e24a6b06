// SPDX-License-Identifier: GPL-3.0-or-later
// The batch send dialog: its labels, the mail check before sending, the
// send with the chosen count, closing during a send.
#include "online/ui/batch_send_dialog.h"

#include "core/collection_store.h"
#include "online/lookup/lookup_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace dmtest;

// Runs the real dialog against scripted servers and a message box that records its texts. Add
// stores an unsent album in the collection folder and appends the matching row, so the rows handed
// to the dialog name albums that exist on disk. A test then builds the dialog from the shared
// world and these rows, shows it and clicks its buttons. The send runs inside the click, so its
// results can be checked on the next line.
class BatchSendDialogTest : public ::testing::Test {
protected:
    OnlineWorld w;
    std::vector<dm::BatchRow> rows;

    // 320 is the CDDB code that asks the client for the entry's data, so a write goes ahead unless
    // a test changes the script.
    void SetUp() override { w.japan.script.write = ServerReply{"320 OK, input CDDB data.\r\n"}; }
    void Add(uint32_t id, const char* title) {
        dm::AlbumRecord a = MakeAlbum(id, 1, 200000);
        a.Title.Set(dm::Sjis(title));
        a.Artist.Set(dm::Sjis("楽団"));
        a.Category.Set(dm::Sjis("ﾎﾟｯﾌﾟｽ"));
        a.Sending = dm::ssUnsent;
        dm::TrackList t = MakeTracks({150});
        t[0].Title.Set("One");
        // The row is added only after the write succeeded. A failed ASSERT leaves this helper
        // alone, and the calling test runs on without the row.
        ASSERT_TRUE(dm::WriteAlbum(w.settings.CollectionFolder, a, t, true, true));
        rows.push_back({a.Title.Str(), id, dm::ssUnsent, 0, a.FileName.Str()});
    }
    template <typename W>
    static W* Find(QWidget& d, const char* name) {
        // Widgets are found by object name, so renaming one in the dialog fails here with the
        // missing name in the message.
        W* x = d.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(x, nullptr) << name;
        return x;
    }
};

TEST_F(BatchSendDialogTest, ShowsTheCountAndSendsTheChosenNumber) {
    for (uint32_t i = 1; i <= 7; ++i)
        Add(0x10 + i, "Album");
    dm::BatchSendDialog d(w.Context(), nullptr, rows, 7);
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("未送信ＣＤ情報の送信"));
    EXPECT_EQ(Find<QLabel>(d, "LblCount1")->text(), QString::fromUtf8("7枚"));
    QComboBox* count = Find<QComboBox>(d, "CboCount");
    // Index 0 stands for all rows and index 1 for five of them.
    ASSERT_EQ(count->count(), 6);
    EXPECT_EQ(count->currentText(), QString::fromUtf8("全て"));
    count->setCurrentIndex(1); // "5枚"
    d.show();
    QTest::mouseClick(Find<QPushButton>(d, "BBtnOK"), Qt::LeftButton);
    EXPECT_TRUE(d.SendRan());
    EXPECT_FALSE(d.isVisible());
    // Seven rows were offered and five chosen, so exactly five write commands may reach the
    // server.
    EXPECT_EQ(w.japan.linesStartingWith("cddb write").size(), 5u);
    EXPECT_EQ(w.box.messages.back().line1, "サーバーへの登録が正常に終了しました。");
    EXPECT_TRUE(Find<QLabel>(d, "LblNow")->text().isEmpty());
    EXPECT_TRUE(Find<QPushButton>(d, "BBtnOK")->isEnabled());
}

TEST_F(BatchSendDialogTest, WithoutAMailAddressNothingIsSent) {
    Add(0x21, "Album");
    // A single space must count as no address.
    w.settings.option.Mail2 = " ";
    dm::BatchSendDialog d(w.Context(), nullptr, rows, 1);
    d.show();
    QTest::mouseClick(Find<QPushButton>(d, "BBtnOK"), Qt::LeftButton);
    EXPECT_FALSE(d.SendRan());
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(w.box.messages.size(), 1u);
    EXPECT_EQ(w.box.messages[0].line1, "サーバー接続時には「メールアドレス」が必要です。");
    // The address is checked before any connection is opened, so the server sees nothing at all.
    EXPECT_EQ(w.japan.connections, 0);
    QTest::mouseClick(Find<QPushButton>(d, "BBtnCancel"), Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
}

TEST_F(BatchSendDialogTest, ClosingDuringTheSendEndsItWithoutWaitingForTheServer) {
    Add(0x31, "Album");
    w.japan.script.greeting.reset(); // a server that never greets
    dm::BatchSendDialog d(w.Context(), nullptr, rows, 1);
    d.show();
    // Set before the click because the click does not return until the send ends; the timer fires
    // from the events handled during the send.
    QTimer::singleShot(50, &d, [&d] { d.close(); });
    QElapsedTimer t;
    t.start();
    QTest::mouseClick(Find<QPushButton>(d, "BBtnOK"), Qt::LeftButton);
    // The full wait would be 20 x 10 = 200 ms and the close comes at 50 ms, so a limit of 150
    // tells an early end from a wait that ran out.
    EXPECT_LT(t.elapsed(), 150); // the greeting wait is 20 ticks of 10 ms
    // A send ended by closing reports neither success nor failure.
    EXPECT_TRUE(w.box.messages.empty());
    EXPECT_FALSE(d.isVisible());
}

} // namespace
