// SPDX-License-Identifier: GPL-3.0-or-later
// The progress dialog over a rip on its worker thread: the window keeps
// handling events while the disc is read, the results show per track,
// cancel stops the rip and keeps the finished files only.
#include "../rip_fixture.h"
#include "support/find_child.h"

#include "archive/rip_worker.h"
#include "archive/ui/rip_progress_dialog.h"

#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

namespace dm {
namespace {

// Runs a RipWorker over made-up disc images with the progress dialog attached, and checks what the
// window shows during the rip, after it ends and after a cancel. The delay given to the reader
// sets how long a rip lasts, which lets a test act in the middle of one. The dialog holds on to
// the worker it is given, so each test creates the worker first and it is destroyed last. The
// final test starts no rip and feeds plain values to the text functions.
std::unique_ptr<RipWorker> MakeWorker(const dmtest::RipImage& image, int delayMs) {
    auto reader = std::make_unique<dmtest::TamperingReader>(image.Open());
    reader->m_delayMs = delayMs;
    // The layout has to be read here, because the reader is moved into the worker below and is
    // null afterwards.
    RipAlbum album = UnknownRipAlbum(TocFromLayout(reader->Layout()));
    RipOptions options;
    options.musicFolder = image.Music();
    return std::make_unique<RipWorker>(std::move(reader), std::move(album), options, std::string());
}

TEST(RipProgressDialog, ShowsProgressThenTheResults) {
    dmtest::RipImage image({300, 300, 300});
    auto worker = MakeWorker(image, 1);
    RipProgressDialog dialog(*worker, QStringLiteral("このＣＤは蔵書にありません"));
    dialog.show();
    // The spies are attached before Start, so that no signal of the rip can be missed.
    QSignalSpy progressed(worker.get(), &RipWorker::progressed);
    QSignalSpy finished(worker.get(), &RipWorker::finished);
    QSignalSpy tracks(worker.get(), &RipWorker::trackDone);
    const Qt::HANDLE gui = QThread::currentThreadId();
    worker->Start();
    // The rip runs elsewhere: this thread keeps turning its event loop.
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_EQ(QThread::currentThreadId(), gui);
    // More than one signal shows that progress came along the way and not just once at the end.
    EXPECT_GT(progressed.count(), 1);
    EXPECT_EQ(tracks.count(), 3);
    auto* results = dmtest::Child<QListWidget>(dialog, "LsvResults");
    ASSERT_EQ(results->count(), 3);
    EXPECT_TRUE(results->item(0)->text().contains(QStringLiteral("01 Track 01.flac")));
    EXPECT_TRUE(results->item(0)->text().contains(QStringLiteral("未確認")));
    EXPECT_EQ(dmtest::Child<QProgressBar>(dialog, "PrbTotal")->value(), 1000);
    EXPECT_EQ(dmtest::Child<QLabel>(dialog, "LblNotice")->text(), QStringLiteral("このＣＤは蔵書にありません"));
    EXPECT_EQ(dmtest::Child<QLabel>(dialog, "LblSummary")->text(), QStringLiteral("3曲: 未確認 3曲"));
    auto* button = dmtest::Child<QPushButton>(dialog, "BtnCancel");
    EXPECT_EQ(button->text(), QStringLiteral("閉じる"));
    // Once the rip has ended, the button that cancelled it closes the dialog instead.
    button->click();
    EXPECT_FALSE(dialog.isVisible());
}

TEST(RipProgressDialog, CancelStopsTheRip) {
    // At 75 frames a second the tracks last 4 seconds and 2 minutes: the first is soon finished,
    // the second is long enough to be cancelled while it is read.
    dmtest::RipImage image({300, 9000});
    auto worker = MakeWorker(image, 5);
    RipProgressDialog dialog(*worker, {});
    dialog.show();
    QSignalSpy finished(worker.get(), &RipWorker::finished);
    worker->Start();
    auto* track = dmtest::Child<QLabel>(dialog, "LblTrack");
    // Wait until track 2 is being read, then press cancel as a user would.
    for (int i = 0; i < 400 && !track->text().contains(QStringLiteral("トラック 02")); ++i)
        QTest::qWait(10);
    // The loop also ends when its 400 turns run out, so this tells a timeout from success and
    // prints the label's last text.
    ASSERT_TRUE(track->text().contains(QStringLiteral("トラック 02"))) << track->text().toStdString();
    // Track 1 is done: listed at once, waiting for the database.
    auto* results = dmtest::Child<QListWidget>(dialog, "LsvResults");
    ASSERT_EQ(results->count(), 1);
    EXPECT_TRUE(results->item(0)->text().contains(QStringLiteral("照合待ち")));
    auto* button = dmtest::Child<QPushButton>(dialog, "BtnCancel");
    button->click();
    // The button is disabled by the click itself, before the worker reports its end, so cancel
    // can't be pressed twice.
    EXPECT_FALSE(button->isEnabled());
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_EQ(worker->Outcome().end, RipEnd::Cancelled);
    EXPECT_TRUE(track->text().contains(QStringLiteral("中止しました")));
    EXPECT_TRUE(std::filesystem::exists(image.Music() + "UnKnown/New CD/01 Track 01.flac"));
    EXPECT_FALSE(std::filesystem::exists(image.Music() + "UnKnown/New CD/02 Track 02.flac"));
    // Counting the files in the whole music folder also catches a partial file left under some
    // other name.
    std::size_t files = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(image.Music()))
        files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1u);
}

TEST(RipProgressDialog, Texts) {
    EXPECT_EQ(SpeedText(52.34), QStringLiteral("52.3倍速"));
    // 65.4 seconds is 1 minute 5 with the fraction gone; a negative estimate shows as zero.
    EXPECT_EQ(TimeLeftText(65.4), QStringLiteral("残り 01:05"));
    EXPECT_EQ(TimeLeftText(-3), QStringLiteral("残り 00:00"));

    RipOutcome o;
    for (ArStatus s : {ArStatus::Accurate, ArStatus::Accurate, ArStatus::NotAccurate}) {
        RipTrackResult t;
        // The size is read before the push, so the tracks are numbered 1, 2, 3.
        t.number = int(o.tracks.size()) + 1;
        t.written = true;
        t.verdict.status = s;
        o.tracks.push_back(t);
    }
    EXPECT_EQ(SummaryText(o), QStringLiteral("3曲: 一致 2曲、不一致 1曲"));
    // Damaged sectors make a track count as failed even though its file was written.
    o.tracks[2].damagedSectors = 4;
    EXPECT_TRUE(SummaryText(o).contains(QStringLiteral("失敗した曲: 1曲")));
    // A cancelled rip gets this one sentence, and the counts per track are left out.
    o.end = RipEnd::Cancelled;
    EXPECT_EQ(SummaryText(o), QStringLiteral("中止しました。"));
}

} // namespace
} // namespace dm
