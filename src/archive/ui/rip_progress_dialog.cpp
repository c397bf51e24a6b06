// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/ui/rip_progress_dialog.h"

#include "archive/rip_log.h"
#include "archive/rip_worker.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace dm {
namespace {

// Shows a rip as it runs and what came of it. The worker's signals drive the display: progress
// moves the bars, each track done adds a provisional line, and the end rebuilds the list with the
// verdicts and writes the summary. The one button, the window's close and reject() all ask the
// worker whether it still runs: if so they request a cancel and leave the dialog open until the
// end is reported, otherwise they close it.
QLabel* PlainLabel(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    return l;
}

// With `judged` false the verdict is not looked at, since the database has not answered yet, and
// the line says that the comparison is pending.
QString TrackLine(const RipTrackResult& t, bool judged) {
    // Only the last part of the path is shown: "Artist/Album/01.flac" gives "01.flac". A track
    // without a file shows "-".
    const QString file = QString::fromStdString(t.file).section(QLatin1Char('/'), -1);
    QString line = QStringLiteral("%1  %2  CRC %3  AR v1 %4 v2 %5  ")
                       .arg(t.number, 2, 10, QLatin1Char('0'))
                       .arg(file.isEmpty() ? QStringLiteral("-") : file)
                       .arg(QString::fromStdString(Hex8(t.crc)))
                       .arg(QString::fromStdString(Hex8(t.arV1)))
                       .arg(QString::fromStdString(Hex8(t.arV2)));
    switch (judged ? t.verdict.status : ArStatus::NotChecked) {
    case ArStatus::Accurate: line += QStringLiteral("一致 (信頼度 %1)").arg(t.verdict.confidence); break;
    case ArStatus::NotAccurate: line += QStringLiteral("不一致"); break;
    case ArStatus::NotInDatabase: line += QStringLiteral("データベースにありません"); break;
    case ArStatus::NotChecked: line += judged ? QStringLiteral("未確認") : QStringLiteral("照合待ち"); break;
    }
    if (!t.Good())
        line += QStringLiteral("  読み取りエラー");
    return line;
}

} // namespace

QString SummaryText(const RipOutcome& o) {
    if (o.end == RipEnd::Cancelled)
        return QStringLiteral("中止しました。");
    int counts[4] = {0, 0, 0, 0};
    int audio = 0, bad = 0;
    for (const RipTrackResult& t : o.tracks) {
        // Track 0 is the hidden track before the first one; it is left out of the song count, the
        // verdicts and the failures.
        if (t.number == 0)
            continue;
        ++audio;
        // The status serves as an index, so the values of ArStatus must run from 0 to 3 in the
        // order of `words` below.
        ++counts[int(t.verdict.status)];
        // A failed track is also counted under its verdict, so the failures overlap the four
        // counts and do not add to the total.
        bad += t.Good() ? 0 : 1;
    }
    const char* words[4] = {"一致", "不一致", "データベースになし", "未確認"};
    QStringList parts;
    for (int i = 0; i < 4; ++i)
        if (counts[i] > 0)
            parts << QStringLiteral("%1 %2曲").arg(QString::fromUtf8(words[i])).arg(counts[i]);
    QString s = QStringLiteral("%1曲: ").arg(audio) + parts.join(QStringLiteral("、"));
    if (bad > 0)
        s += QStringLiteral("。読み取りか書き込みに失敗した曲: %1曲（正しいコピーではありません）").arg(bad);
    // An outcome without an error text of its own borrows that of the last track, the one reached
    // when the rip stopped.
    if (o.end == RipEnd::ReadFailed)
        s += QStringLiteral("。途中で止まりました: ") +
            QString::fromStdString(o.error.empty() && !o.tracks.empty() ? o.tracks.back().error : o.error);
    return s;
}

QString SpeedText(double speed) { return QStringLiteral("%1倍速").arg(speed, 0, 'f', 1); }

QString TimeLeftText(double seconds) {
    // Rounds to the nearest second and takes a negative estimate as 0: 64.6 becomes 65, shown as
    // 01:05. Minutes are not carried into hours, so 3661 seconds show as 61:01.
    const int s = seconds < 0 ? 0 : int(seconds + 0.5);
    return QStringLiteral("残り %1:%2").arg(s / 60, 2, 10, QLatin1Char('0')).arg(s % 60, 2, 10, QLatin1Char('0'));
}

RipProgressDialog::RipProgressDialog(RipWorker& worker, const QString& notice, QWidget* parent)
    : QDialog(parent), m_worker(worker) {
    setObjectName(QStringLiteral("RipProgressDialog"));
    setWindowTitle(QStringLiteral("ＣＤをＦＬＡＣで保存"));
    auto* layout = new QVBoxLayout(this);
    m_notice = PlainLabel(this, "LblNotice");
    m_notice->setText(notice);
    m_notice->setVisible(!notice.isEmpty());
    m_notice->setWordWrap(true);
    m_track = PlainLabel(this, "LblTrack");
    m_track->setText(QStringLiteral("準備しています…"));
    m_trackBar = new QProgressBar(this);
    m_trackBar->setObjectName(QStringLiteral("PrbTrack"));
    m_totalBar = new QProgressBar(this);
    m_totalBar->setObjectName(QStringLiteral("PrbTotal"));
    // Both bars count in thousandths, so a fraction of 0.456 is set as 456; the format still shows
    // a per-cent.
    for (QProgressBar* b : {m_trackBar, m_totalBar}) {
        b->setRange(0, 1000);
        b->setValue(0);
        b->setFormat(QStringLiteral("%p%"));
    }
    m_speed = PlainLabel(this, "LblSpeed");
    m_results = new QListWidget(this);
    m_results->setObjectName(QStringLiteral("LsvResults"));
    m_results->setMinimumHeight(120);
    m_summary = PlainLabel(this, "LblSummary");
    m_summary->setWordWrap(true);
    m_button = new QPushButton(QStringLiteral("キャンセル"), this);
    m_button->setObjectName(QStringLiteral("BtnCancel"));
    layout->addWidget(m_notice);
    layout->addWidget(m_track);
    layout->addWidget(m_trackBar);
    layout->addWidget(PlainLabel(this, "LblTotal"));
    // Reaches the label just added as the layout's last item, so nothing may be added between
    // these two lines.
    static_cast<QLabel*>(layout->itemAt(layout->count() - 1)->widget())->setText(QStringLiteral("ディスク全体"));
    layout->addWidget(m_totalBar);
    layout->addWidget(m_speed);
    layout->addWidget(m_results);
    layout->addWidget(m_summary);
    layout->addWidget(m_button, 0, Qt::AlignRight);
    resize(560, 360);

    // The button's meaning is decided at the click: cancel while the rip runs, close afterwards.
    connect(m_button, &QPushButton::clicked, this, [this] {
        if (m_worker.Running())
            CancelRip();
        else
            accept();
    });
    connect(&m_worker, &RipWorker::progressed, this, &RipProgressDialog::ShowProgress);
    connect(&m_worker, &RipWorker::finished, this, &RipProgressDialog::ShowOutcome);
    connect(&m_worker, &RipWorker::trackDone, this,
            [this](const RipTrackResult& t) { m_results->addItem(TrackLine(t, false)); });
}

void RipProgressDialog::CancelRip() {
    if (!m_worker.Running())
        return;
    m_worker.Cancel();
    // Disabled until ShowOutcome enables it again, because the worker stops only when the job
    // notices the request.
    m_button->setEnabled(false);
    m_track->setText(QStringLiteral("中止しています…"));
}

void RipProgressDialog::ShowProgress(const RipProgress& p) {
    const QString track = p.track == 0 ? QStringLiteral("隠しトラック")
                                       : QStringLiteral("トラック %1").arg(p.track, 2, 10, QLatin1Char('0'));
    // trackIndex counts from 0, so the first track of ten reads "1 / 10" whatever its number on
    // the disc.
    m_track->setText(QStringLiteral("%1 を読んでいます (%2 / %3)").arg(track).arg(p.trackIndex + 1).arg(p.trackCount));
    m_trackBar->setValue(int(p.trackFraction * 1000));
    m_totalBar->setValue(int(p.totalFraction * 1000));
    // Without a measured speed the last text stays, as no time left can be told.
    if (p.speed > 0)
        m_speed->setText(SpeedText(p.speed) + QStringLiteral("   ") + TimeLeftText(p.secondsLeft));
}

void RipProgressDialog::ShowOutcome() {
    const RipOutcome& o = m_worker.Outcome();
    // The lines added during the rip lack verdicts, so the list is built anew from the outcome.
    m_results->clear();
    for (const RipTrackResult& t : o.tracks)
        m_results->addItem(TrackLine(t, true));
    switch (o.end) {
    case RipEnd::Finished:
        m_track->setText(QStringLiteral("保存しました: %1").arg(QString::fromStdString(o.albumFolder)));
        // Filled by hand, as the last progress report need not have been at the very end.
        m_trackBar->setValue(1000);
        m_totalBar->setValue(1000);
        break;
    case RipEnd::Cancelled: m_track->setText(QStringLiteral("中止しました。途中のファイルは削除しました。")); break;
    case RipEnd::ReadFailed: m_track->setText(QStringLiteral("読み取りに失敗しました。")); break;
    }
    m_summary->setText(SummaryText(o));
    m_button->setText(QStringLiteral("閉じる"));
    m_button->setEnabled(true);
}

void RipProgressDialog::closeEvent(QCloseEvent* e) {
    // Closing while it runs is a cancel; the dialog closes once it stopped.
    if (m_worker.Running()) {
        CancelRip();
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

// Escape reaches a dialog here and not through closeEvent(), so the same guard is needed.
void RipProgressDialog::reject() {
    if (m_worker.Running()) {
        CancelRip();
        return;
    }
    QDialog::reject();
}

} // namespace dm
