// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/event_pump.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace dm {

PumpEnd PumpEvents(const std::function<bool()>& done, int timeoutMs, const NetCancel* cancel) {
    QElapsedTimer elapsed;
    elapsed.start();
    // Wakes the loop at the deadline when nothing else happens; armed again
    // on each pass, since a timer may fire a little early.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    for (;;) {
        if (IsCancelled(cancel))
            return PumpEnd::Cancelled;
        if (done && done())
            return PumpEnd::Done;
        const qint64 left = qint64(timeoutMs) - elapsed.elapsed();
        if (left <= 0)
            return PumpEnd::Timeout;
        wake.start(int(left));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

} // namespace dm
