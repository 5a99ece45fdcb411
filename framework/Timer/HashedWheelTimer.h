// Hashed timing wheel with one worker thread: timeouts are placed into slots by deadline and
// expired tick by tick. Scheduling and cancelling from any thread cost one enqueue each; only the
// worker touches the slots. Tasks run on the worker, one after another, so a blocking task delays
// every later timeout. A task that throws is logged and the worker goes on.
//
//   auto timer = std::make_shared<HashedWheelTimer>();        // 100 ms ticks, 512 slots
//   auto timeout = timer->NewTimeout(task, std::chrono::seconds(5));
//   timeout->Cancel();
//   auto pending = timer->StopAsync().get();
//
// Own it through std::shared_ptr: a started worker keeps its timer alive until it is stopped.
#pragma once

#include "framework/Timer/ITimer.h"
#include "framework/Core/MpscQueue.h"
#include "framework/Timer/PreciseTimeSpan.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace QuenFramework::Timer {

class HashedWheelTimer final : public ITimer, public std::enable_shared_from_this<HashedWheelTimer> {
public:
    class Worker;
    class HashedWheelBucket;
    class HashedWheelTimeout;

    static constexpr int InstanceCountLimit = 64;
    static constexpr int WorkerStateInit = 0;
    static constexpr int WorkerStateStarted = 1;
    static constexpr int WorkerStateShutdown = 2;

    // 100 ms ticks, 512 slots, no limit on pending timeouts.
    HashedWheelTimer();
    // maxPendingTimeouts of 0 or less means no limit.
    HashedWheelTimer(TimeSpan tickInterval, int ticksPerWheel, int64_t maxPendingTimeouts);
    ~HashedWheelTimer() override;
    HashedWheelTimer(const HashedWheelTimer&) = delete;
    HashedWheelTimer& operator=(const HashedWheelTimer&) = delete;

    // Starts the worker unless it runs; returns once the worker has recorded its start time.
    void Start();
    std::shared_ptr<ITimeout> NewTimeout(std::shared_ptr<ITimerTask> task, TimeSpan delay) override;
    std::future<TimeoutSet> StopAsync() override;

    // Reads true once the timer is stopping; the worker's sleep and Start's wait end then.
    [[nodiscard]] const std::atomic<bool>& CancellationToken() const { return cancellationTokenSource; }
    [[nodiscard]] bool ShouldLimitTimeouts() const { return maxPendingTimeouts > 0; }
    // Zero until the worker has started.
    [[nodiscard]] PreciseTimeSpan StartTime() const {
        return PreciseTimeSpan(startTimeVolatile.load(std::memory_order_acquire));
    }
    [[nodiscard]] int WorkerState() const { return workerStateVolatile.load(std::memory_order_acquire); }

    // The smallest power of two, from 1 up, not less than ticksPerWheel (at most 2^30).
    [[nodiscard]] static int NormalizeTicksPerWheel(int ticksPerWheel);
    // Rounds up to a whole millisecond.
    [[nodiscard]] static TimeSpan CeilTimeSpanToMilliseconds(TimeSpan duration);
    // Timers made and not yet stopped in this process (the count the warning above is about).
    [[nodiscard]] static int LiveInstanceCount() noexcept { return instanceCounter.load(); }

private:
    void SignalCancellation();

    static inline std::atomic<int> instanceCounter{0};
    static inline std::atomic<int> warnedTooManyInstances{0};

    std::unique_ptr<Worker> worker;
    std::thread workerThread;                    // no name is given to it
    std::atomic<std::thread::id> workerThreadId; // set by the worker when it runs
    std::atomic<bool> cancellationTokenSource{false};
    std::atomic<int> workerStateVolatile{WorkerStateInit};
    TimeSpan tickDuration{};
    std::vector<HashedWheelBucket> wheel;
    int64_t mask = 0;
    // One-shot latch: opened by the worker once startTimeVolatile is set, or by cancellation.
    std::mutex startTimeMutex;
    std::condition_variable startTimeInitialized;
    Core::IntrusiveMpscQueue timeouts;                                      // created, not yet in a slot
    Core::MpscQueue<std::shared_ptr<HashedWheelTimeout>> cancelledTimeouts; // cancelled, not yet unlinked
    std::atomic<int64_t> PendingTimeouts{0};
    int64_t maxPendingTimeouts = 0;
    std::atomic<int64_t> startTimeVolatile{0};  // PreciseTimeSpan ticks; 0 until the worker starts
};

} // namespace QuenFramework::Timer
