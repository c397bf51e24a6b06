// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two timers the engine drives: `TmrBar`, whose ticks call
// PlayerEngine::Tick, and `TmrStep`, whose ticks call PlayerEngine::StepTimerTick.
// The application backs them with QTimers; tests with a fake.
namespace dm {

class PlayerTimers {
public:
    virtual ~PlayerTimers() = default;
    virtual int BarInterval() const = 0; // ms; 1 until the first tick
    virtual void SetBarInterval(int ms) = 0;
    virtual void SetBarEnabled(bool enabled) = 0; // off while the device is taken away from it
    virtual void StartStepTimer(int ms) = 0; // also changes the interval of a running one
    virtual void StopStepTimer() = 0;
};

} // namespace dm
