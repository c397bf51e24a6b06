// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// RipProgressDialog: a rip while it runs (the track, its per-cent and the
// whole disc's, the speed as a multiple of real time, the time left) with
// a cancel button, then its result per track and the summary. The rip runs
// on the worker's thread; the dialog only shows what the worker reports.
#include <QDialog>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace dm {

class RipWorker;
struct RipProgress;

class RipProgressDialog : public QDialog {
    Q_OBJECT
public:
    // Shows `worker`'s rip (the dialog does not own it); `notice` is shown
    // above the progress (an unknown disc's naming), "" for none.
    RipProgressDialog(RipWorker& worker, const QString& notice, QWidget* parent = nullptr);

    // While the rip runs: asks it to stop (the button does the same).
    void CancelRip();

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void ShowProgress(const RipProgress& p);
    void ShowOutcome();

    RipWorker& m_worker;
    QLabel* m_notice;
    QLabel* m_track;
    QProgressBar* m_trackBar;
    QProgressBar* m_totalBar;
    QLabel* m_speed;
    QListWidget* m_results;
    QLabel* m_summary;
    QPushButton* m_button;
};

struct RipOutcome;

// "12.3倍速", "残り 01:05"
QString SpeedText(double speed);
// "3曲: 一致 2曲、不一致 1曲" and the failures, in the window's words.
QString SummaryText(const RipOutcome& outcome);
QString TimeLeftText(double seconds);

} // namespace dm
