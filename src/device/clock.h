// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The time source behind everything that advances by itself (the simulated
// drive, the null audio output, the player's timers), so that tests move
// time by hand instead of waiting.
#include <atomic>
#include <chrono>
#include <cstdint>

namespace dm {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds on a monotonic scale with an arbitrary origin.
    virtual int64_t NowMs() const = 0;
};

class SteadyClock final : public Clock {
public:
    int64_t NowMs() const override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
};

// Stands still until told to move; safe to read from other threads.
class ManualClock final : public Clock {
public:
    explicit ManualClock(int64_t startMs = 0) : m_now(startMs) {}
    int64_t NowMs() const override { return m_now.load(); }
    void Advance(int64_t ms) { m_now.fetch_add(ms); }
    void Set(int64_t ms) { m_now.store(ms); }

private:
    std::atomic<int64_t> m_now;
};

} // namespace dm
