// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// RipWorker: runs a RipJob on a thread of its own, so the window that
// started it stays responsive; progress and the end arrive as signals on
// the thread that made the worker. Destroying it cancels the rip and waits
// for the thread.
#include "archive/rip_job.h"

#include <QObject>

#include <atomic>
#include <memory>
#include <string>

class QThread;

namespace dm {

class RipWorker : public QObject {
    Q_OBJECT
public:
    // `databaseRoot` empty: the database is not asked.
    RipWorker(std::unique_ptr<SecureReader> reader, RipAlbum album, RipOptions options, std::string databaseRoot,
              QObject* parent = nullptr);
    ~RipWorker() override;

    void Start();
    void Cancel();
    bool Running() const { return m_running; }
    bool CancelRequested() const { return m_cancel.load(); }
    // Valid once finished() was emitted.
    const RipOutcome& Outcome() const { return m_outcome; }
    const RipAlbum& Album() const { return m_album; }

signals:
    void progressed(const dm::RipProgress& progress);
    // A track read and written, not yet judged by the database.
    void trackDone(const dm::RipTrackResult& track);
    void finished();

private:
    std::unique_ptr<SecureReader> m_reader;
    RipAlbum m_album;
    RipOptions m_options;
    std::string m_databaseRoot;
    std::atomic<bool> m_cancel{false};
    bool m_running = false;
    QThread* m_thread = nullptr;
    RipOutcome m_outcome;
};

} // namespace dm
