// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/rip_worker.h"

#include "archive/qt_ar_lookup.h"

#include <QPointer>
#include <QThread>

namespace dm {

// Runs one rip on a second thread and brings its results back to the thread the worker lives on.
// The job's callbacks and its outcome return as queued calls, so m_running and m_outcome change
// only on the owner's side, while the atomic m_cancel carries the stop request across.
RipWorker::RipWorker(std::unique_ptr<SecureReader> reader, RipAlbum album, RipOptions options, std::string databaseRoot,
                     QObject* parent)
    : QObject(parent), m_reader(std::move(reader)), m_album(std::move(album)), m_options(std::move(options)),
      m_databaseRoot(std::move(databaseRoot)) {}

RipWorker::~RipWorker() {
    // Set before the wait, so the job can end early; the thread function uses this object's
    // members, which must outlive it.
    m_cancel = true;
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
}

void RipWorker::Start() {
    // m_thread stays set after the end, so one worker starts at most one rip.
    if (m_running || m_thread)
        return;
    m_running = true;
    m_thread = QThread::create([this] {
        // The lookup's network objects live on this thread.
        std::unique_ptr<QtArLookup> lookup;
        if (!m_databaseRoot.empty())
            lookup = std::make_unique<QtArLookup>(m_databaseRoot);
        RipJob job(*m_reader, m_album, m_options, lookup.get());
        QPointer<RipWorker> self(this);
        job.SetTrackDone([self](const RipTrackResult& t) {
            QMetaObject::invokeMethod(
                self,
                [self, t] {
                    if (self)
                        emit self->trackDone(t);
                },
                Qt::QueuedConnection);
        });
        RipOutcome outcome = job.Run(
            [self](const RipProgress& p) {
                QMetaObject::invokeMethod(
                    self,
                    [self, p] {
                        if (self)
                            emit self->progressed(p);
                    },
                    Qt::QueuedConnection);
            },
            m_cancel);
        QMetaObject::invokeMethod(
            self,
            [self, outcome = std::move(outcome)]() mutable {
                if (!self)
                    return;
                // Stored before finished() is emitted, so a slot can read Outcome() and finds
                // Running() false.
                self->m_outcome = std::move(outcome);
                self->m_running = false;
                emit self->finished();
            },
            Qt::QueuedConnection);
    });
    m_thread->start();
}

void RipWorker::Cancel() { m_cancel = true; }

} // namespace dm
