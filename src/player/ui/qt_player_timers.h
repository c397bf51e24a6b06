// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine's two timers on QTimers: TmrBar (the tick) and TmrStep
// (Back and Step held). The window owns the timers and connects their
// timeouts to the engine.
#include "player/engine/player_timers.h"

class QTimer;

namespace dm {

class QtPlayerTimers final : public PlayerTimers {
public:
    QtPlayerTimers(QTimer& bar, QTimer& step) : m_bar(bar), m_step(step) {}

    int BarInterval() const override;
    void SetBarInterval(int ms) override;
    void SetBarEnabled(bool enabled) override;
    void StartStepTimer(int ms) override;
    void StopStepTimer() override;

    // Start-up: the first tick after `ms`.
    void StartBar(int ms);

private:
    QTimer& m_bar;
    QTimer& m_step;
};

} // namespace dm
