// The one process-wide timer: a hashed wheel of 100 ms ticks and 512 slots, no limit on pending
// timeouts. One wheel per load of the module: start-up starts it, teardown stops it, and a
// re-load builds a new one. Tasks run on the wheel's worker thread.
//
//   GlobalWheelTimer::Current().Start();
//   auto timeout = GlobalWheelTimer::Current().NewTimeout(task, std::chrono::seconds(60));
#pragma once

#include "framework/Timer/HashedWheelTimer.h"
#include "framework/Timer/ITimer.h"

#include <memory>
#include <mutex>

namespace QuenFramework {

class GlobalWheelTimer final : public Timer::ITimer {
public:
    [[nodiscard]] static GlobalWheelTimer& Current();

    ~GlobalWheelTimer() override;
    GlobalWheelTimer(const GlobalWheelTimer&) = delete;
    GlobalWheelTimer& operator=(const GlobalWheelTimer&) = delete;

    // Returns once the new wheel's worker runs.
    void Start();
    std::shared_ptr<Timer::ITimeout> NewTimeout(std::shared_ptr<Timer::ITimerTask> task, Timer::TimeSpan delay) override;
    // Does not wait: the future yields the wheel's pending timeouts once its worker has ended.
    std::future<Timer::TimeoutSet> StopAsync() override;

private:
    GlobalWheelTimer();

    std::mutex _mutex;  // Start and StopAsync run on the main thread, NewTimeout on any
    std::shared_ptr<Timer::HashedWheelTimer> _wheelTimer;
};

} // namespace QuenFramework
