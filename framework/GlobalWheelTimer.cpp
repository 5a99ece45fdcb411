/*
 * Guards the one current wheel and hands calls on to it. The pointer doubles as the state: null
 * means not started or already stopped, so Start and StopAsync must alternate, and NewTimeout
 * throws while it is null.
 */
#include "framework/GlobalWheelTimer.h"

#include "framework/Core/Exceptions.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Timer/PreciseTimeSpan.h"

#include <chrono>

namespace QuenFramework {

GlobalWheelTimer& GlobalWheelTimer::Current() {
    static GlobalWheelTimer _instance;
    return _instance;
}

GlobalWheelTimer::GlobalWheelTimer() {
    // The clock must outlive this object: a wheel still running at exit is stopped on it.
    (void)Timer::PreciseTimeSpan::StartTime();
}

GlobalWheelTimer::~GlobalWheelTimer() {
    if (!_wheelTimer) return;
    // Waits here, so the worker has ended before the members go.
    _wheelTimer->StopAsync().wait();
}

void GlobalWheelTimer::Start() {
    Log::QuenLogger::Info("GlobalWheelTimer.Start");
    std::lock_guard lock(_mutex);
    if (_wheelTimer) throw InvalidOperationException("GlobalWheelTimer has started");
    _wheelTimer = std::make_shared<Timer::HashedWheelTimer>(std::chrono::milliseconds(100), 512, -1);
    _wheelTimer->Start();
}

std::shared_ptr<Timer::ITimeout> GlobalWheelTimer::NewTimeout(std::shared_ptr<Timer::ITimerTask> task, Timer::TimeSpan delay) {
    std::shared_ptr<Timer::HashedWheelTimer> wheel;
    {
        std::lock_guard lock(_mutex);
        // The copy keeps this wheel alive if StopAsync empties the member meanwhile, and lets the
        // wheel be called without holding the lock.
        wheel = _wheelTimer;
    }
    if (!wheel) throw InvalidOperationException("Please call the Start method to start the timer");
    return wheel->NewTimeout(std::move(task), delay);
}

std::future<Timer::TimeoutSet> GlobalWheelTimer::StopAsync() {
    Log::QuenLogger::Info("GlobalWheelTimer.StopAsync");
    std::shared_ptr<Timer::HashedWheelTimer> wheel;
    {
        std::lock_guard lock(_mutex);
        if (!_wheelTimer) throw InvalidOperationException("GlobalWheelTimer has stopped");
        // Moving the pointer out leaves null, so a new Start may follow while this wheel is still
        // ending.
        wheel = std::move(_wheelTimer);
    }
    return wheel->StopAsync();
}

} // namespace QuenFramework
