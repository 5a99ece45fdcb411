// Helpers for the wheel-timer tests: an engine whose virtual clock the test steps, tasks that
// report when and where they ran, and a guard that stops a timer at the end of a test.
#pragma once

#include "engine/Engine.h"
#include "engine/Threading/Thread.h"
#include "engine/Time/Clock.h"
#include "framework/Timer/HashedWheelTimer.h"
#include "framework/Timer/ITimeout.h"
#include "framework/Timer/ITimerTask.h"
#include "framework/Timer/PreciseTimeSpan.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>

namespace QuenTest {

// Real-time guard for waits on the worker; never a timing threshold.
inline constexpr auto WorkerGuard = std::chrono::seconds(20);

template <typename T>
[[nodiscard]] bool Ready(std::future<T>& future, std::chrono::nanoseconds wait = WorkerGuard) {
    return future.wait_for(wait) == std::future_status::ready;
}

// Where and when (virtual-clock milliseconds since origin) a task ran.
struct RunRecord {
    double elapsedMs = 0;
    std::thread::id thread;
    std::string threadName;
};

class RecordingTask final : public QuenFramework::Timer::ITimerTask {
public:
    explicit RecordingTask(int64_t origin = TesselEngine::Clock::Ticks()) : _origin(origin) {}

    void Run(QuenFramework::Timer::ITimeout&) override {
        const int64_t now = TesselEngine::Clock::Ticks();
        _ran.set_value({static_cast<double>(now - _origin) / 1e6, std::this_thread::get_id(),
                        TesselEngine::Thread::CurrentName()});
    }
    [[nodiscard]] std::future<RunRecord> Ran() { return _ran.get_future(); }

private:
    int64_t _origin;
    std::promise<RunRecord> _ran;
};

// A virtual engine clock a little past the process start stamp, so that a timer's start time is
// a real reading; steps are exact multiples of 10 ms.
class VirtualClock {
public:
    VirtualClock() {
        (void)QuenFramework::Timer::PreciseTimeSpan::FromStart();
        _engine.Step(0.01);
    }
    void AdvanceMs(int ms) {
        for (int i = 0; i < ms / 10; ++i) _engine.Step(0.01);
    }

private:
    TesselEngine::Engine _engine;
};

// Stops the timer when the test ends, however it ends.
class StopOnExit {
public:
    explicit StopOnExit(std::shared_ptr<QuenFramework::Timer::HashedWheelTimer> timer) : _timer(std::move(timer)) {}
    ~StopOnExit() {
        if (_timer->WorkerState() != QuenFramework::Timer::HashedWheelTimer::WorkerStateShutdown) _timer->StopAsync().wait();
    }
    StopOnExit(const StopOnExit&) = delete;
    StopOnExit& operator=(const StopOnExit&) = delete;

private:
    std::shared_ptr<QuenFramework::Timer::HashedWheelTimer> _timer;
};

} // namespace QuenTest
