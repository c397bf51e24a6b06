// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/ui/qt_player_timers.h"

#include <QTimer>

namespace dm {

// Hands the engine's timer calls to two QTimers held by reference, which must outlive this object;
// SetBarEnabled(true) starts the bar timer with the interval last set, while StartBar gives it a
// new one.
int QtPlayerTimers::BarInterval() const { return m_bar.interval(); }

void QtPlayerTimers::SetBarInterval(int ms) { m_bar.setInterval(ms); }

void QtPlayerTimers::SetBarEnabled(bool enabled) {
    if (enabled)
        m_bar.start();
    else
        m_bar.stop();
}

void QtPlayerTimers::StartStepTimer(int ms) {
    if (m_step.isActive())
        m_step.setInterval(ms);
    else
        m_step.start(ms);
}

void QtPlayerTimers::StopStepTimer() { m_step.stop(); }

void QtPlayerTimers::StartBar(int ms) { m_bar.start(ms); }

} // namespace dm
