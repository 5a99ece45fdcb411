/*
 * Implements the wheel timer and the worker that drives it. NewTimeout starts the worker if
 * needed, turns the delay into a deadline counted from the worker's start time, and queues the
 * timeout. The worker then moves it into a slot and expires that slot once its tick has fully
 * elapsed. Producers and worker meet only in two queues and a few atomics, so slots need no lock.
 * StopAsync flips the state first and then wakes the worker, which hands back what never ran
 * through closedPromise.
 */
#include "framework/Timer/HashedWheelTimer.h"

#include "engine/Time/Clock.h"
#include "framework/Core/Exceptions.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Timer/HashedWheelBucket.h"
#include "framework/Timer/HashedWheelTimeout.h"
#include "framework/Utils/Format.h"

#include <algorithm>
#include <limits>

namespace QuenFramework::Timer {

namespace {

constexpr int MaxTicksPerWheel = 1 << 30;
constexpr int TransferLimitPerTick = 100'000;

// The result lives in the state shared with the future, so it outlasts the local promise.
std::future<TimeoutSet> ReadyFuture(TimeoutSet set) {
    std::promise<TimeoutSet> promise;
    promise.set_value(std::move(set));
    return promise.get_future();
}

// The last word of a failing worker step; a logger that fails too must not end the worker.
void LogProcessingFailure() noexcept {
    try {
        Log::QuenLogger::Error("Timeout processing failed.");
    } catch (...) {
    }
}

} // namespace

// Runs on the worker thread: ticks, places new timeouts, unlinks cancelled ones and expires due
// ones. A failure inside one tick is logged and the next tick comes as usual, so the wheel
// outlives anything a task or a log listener throws.
class HashedWheelTimer::Worker final {
public:
    explicit Worker(HashedWheelTimer& owner) : owner(owner) {}

    // The two steps are guarded apart: even if ticking fails, leftovers are still collected, and
    // the promise is fulfilled after either failure, so whoever waits on StopAsync's future is
    // released.
    void Run() noexcept {
        try {
            RecordStartTime();
            RunTicks();
        } catch (...) {
            LogProcessingFailure();
        }
        try {
            CollectUnprocessedTimeouts();
        } catch (...) {
            LogProcessingFailure();
        }
        closedPromise.set_value(std::move(UnprocessedTimeouts));
    }

    HashedWheelTimer& owner;
    int64_t tick = 0;
    std::promise<TimeoutSet> closedPromise;
    TimeoutSet UnprocessedTimeouts;

private:
    void RecordStartTime() {
        int64_t start = PreciseTimeSpan::FromStart().Ticks();
        if (start == 0) start = 1;  // 0 means "not started"
        // Stored before the start time is published and before a task can run, so StopAsync can
        // recognise a call made from within a task.
        owner.workerThreadId.store(std::this_thread::get_id());
        {
            // Start checks its condition under this mutex. Storing under it too keeps the
            // notification from falling between that check and the wait, where it would be lost.
            std::lock_guard lock(owner.startTimeMutex);
            owner.startTimeVolatile.store(start, std::memory_order_release);
        }
        owner.startTimeInitialized.notify_all();
    }

    void RunTicks() {
        while (true) {
            const TimeSpan deadline = WaitForNextTick();
            // Checked right after the wait, so a stop that arrives during the sleep leaves the due
            // slot unexpired and its timeouts go to the unprocessed set.
            if (owner.WorkerState() != WorkerStateStarted) return;
            if (deadline <= TimeSpan::zero()) continue;
            // The mask is the slot count minus one and the count is a power of two, so this is
            // tick modulo wheel size: tick 600 of 512 slots gives 600 & 511 = 88.
            const auto index = static_cast<size_t>(tick & owner.mask);
            try {
                ProcessCancelledTasks();
                // Must come before the expiry below: a timeout whose deadline falls in this tick,
                // or has already passed, is put into the very slot about to be expired.
                TransferTimeoutsToBuckets();
                owner.wheel[index].ExpireTimeouts(deadline);
            } catch (...) {
                LogProcessingFailure();
            }
            // Outside the try block, so a failed tick still counts. Otherwise the wait would
            // return at once and the same tick would be repeated.
            ++tick;
        }
    }

    // Sleeps on the engine clock until the next tick is due; the time since start then, or
    // the most negative duration when the timer was stopped meanwhile.
    TimeSpan WaitForNextTick() {
        // The end of the current tick, not its start. With 100 ms ticks, tick 50 is handled no
        // earlier than 5.1 s, when each deadline from 5.0 s up to 5.1 s has passed. The target
        // derives from the tick number, so delays do not add up: a late worker runs its overdue
        // ticks without sleeping until it has caught up.
        const TimeSpan target = owner.tickDuration * (tick + 1);
        while (true) {
            const PreciseTimeSpan fromStart = PreciseTimeSpan::FromStart();
            const TimeSpan now = (fromStart - owner.StartTime()).ToTimeSpan();
            const TimeSpan sleep = CeilTimeSpanToMilliseconds(target - now);
            if (sleep <= TimeSpan::zero()) return now;
            // FromStart counts from the process-wide stamp, so the stamp is added back to get an
            // absolute clock reading.
            const int64_t wakeAt = PreciseTimeSpan::StartTime() + (fromStart + sleep).Ticks();
            // Both outcomes lead back to a fresh clock reading unless the timer was stopped, so
            // waking early cannot cut a tick short.
            if (TesselEngine::Clock::SleepUntil(wakeAt, owner.cancellationTokenSource)) continue;
            if (owner.WorkerState() == WorkerStateShutdown) return TimeSpan::min();
        }
    }

    void ProcessCancelledTasks() {
        while (auto timeout = owner.cancelledTimeouts.TryDequeue()) {
            // Guarded per item, so one failure does not keep the rest of the queue from being
            // processed.
            try {
                (*timeout)->Remove();
            } catch (...) {
                Log::QuenLogger::Warn("An exception was thrown while processing a cancellation task");
            }
        }
    }

    // At most TransferLimitPerTick per tick, so that a burst cannot stall expiry for long.
    void TransferTimeoutsToBuckets() {
        const auto wheelLength = static_cast<int64_t>(owner.wheel.size());
        for (int i = 0; i < TransferLimitPerTick; ++i) {
            auto timeout = HashedWheelTimeout::TryDequeue(owner.timeouts);
            if (!timeout) return;
            // It never enters a slot; dropping the queue's reference is enough here.
            if (timeout->State() == HashedWheelTimeout::StCanceled) continue;
            const int64_t calculated = timeout->Deadline.count() / owner.tickDuration.count();
            // Full turns to let pass before it is due. With 512 slots and 100 ms ticks, a 60 s
            // deadline taken up at tick 10 gives calculated = 600, rounds = 590 / 512 = 1 and slot
            // 88. The worker visits that slot at tick 88, one round early, and again at tick 600.
            timeout->RemainingRounds = (calculated - tick) / wheelLength;
            const int64_t ticks = std::max(calculated, tick);  // a passed deadline goes into this tick
            owner.wheel[static_cast<size_t>(ticks & owner.mask)].AddTimeout(std::move(timeout));
        }
    }

    // Runs after the last tick, still on the worker, so the slots can be emptied without a lock.
    // Timeouts still in the queue had no slot yet and are added separately.
    void CollectUnprocessedTimeouts() {
        for (auto& bucket : owner.wheel) bucket.ClearTimeouts(UnprocessedTimeouts);
        while (auto timeout = HashedWheelTimeout::TryDequeue(owner.timeouts)) {
            if (timeout->Canceled()) continue;
            UnprocessedTimeouts.insert(std::move(timeout));
        }
        ProcessCancelledTasks();
    }
};

HashedWheelTimer::HashedWheelTimer() : HashedWheelTimer(std::chrono::milliseconds(100), 512, -1) {}

HashedWheelTimer::HashedWheelTimer(TimeSpan tickInterval, int ticksPerWheel, int64_t maxPendingTimeouts) {
    if (tickInterval <= TimeSpan::zero()) {
        throw ArgumentException(Utils::Format("{0} must be greater than 0: {1}", "tickInterval", TimeSpanText(tickInterval)));
    }
    // Rounded up first, so a fraction of a millisecond above the limit is rejected too.
    if (CeilTimeSpanToMilliseconds(tickInterval).count() / TimeSpanTicksPerMillisecond > std::numeric_limits<int32_t>::max()) {
        throw ArgumentException(Utils::Format("{0} must be less than or equal to ${1} ms.", "tickInterval",
                                              std::numeric_limits<int32_t>::max()));
    }
    if (ticksPerWheel <= 0) {
        throw ArgumentException(Utils::Format("{0} must be greater than 0: {1}", "ticksPerWheel", ticksPerWheel));
    }
    if (ticksPerWheel > MaxTicksPerWheel) {
        throw ArgumentOutOfRangeException("", Utils::Format("{0} may not be greater than 2^30: {1}", "ticksPerWheel", ticksPerWheel));
    }
    const int length = NormalizeTicksPerWheel(ticksPerWheel);
    // Checked before the wheel is allocated: a rejected wheel of 2^30 slots need not exist first.
    const int64_t limit = std::numeric_limits<int64_t>::max() / length;
    // Keeps one full turn, tickInterval times length, within 64 bits. Both sides are in 100-ns
    // units: 2^30 slots allow fewer than 8,589,934,591 units per tick, about 859 seconds.
    if (tickInterval.count() >= limit) {
        throw ArgumentException(Utils::Format("tickInterval: {0} (expected: 0 < tickInterval in nanos < {1}",
                                              TimeSpanText(tickInterval), limit));
    }
    wheel.reserve(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i) wheel.emplace_back(*this);
    worker = std::make_unique<Worker>(*this);
    mask = length - 1;
    tickDuration = tickInterval;
    this->maxPendingTimeouts = maxPendingTimeouts;

    // Counted after the argument checks, so a rejected timer leaves the count alone. The 65th live
    // timer triggers the message, and the exchange lets it through once per process.
    if (instanceCounter.fetch_add(1) + 1 > InstanceCountLimit && warnedTooManyInstances.exchange(1) == 0) {
        Log::QuenLogger::Error(
            "You are creating too many HashedWheelTimer instances. HashedWheelTimer is a shared resource that must be "
            "reused across the process,so that only a few instances are created.");
    }
}

HashedWheelTimer::~HashedWheelTimer() {
    // A started worker holds its timer, so only a timer that never started gets here unstopped.
    if (workerStateVolatile.exchange(WorkerStateShutdown) != WorkerStateShutdown) instanceCounter.fetch_sub(1);
    if (workerThread.joinable()) {
        // The worker drops the last reference itself when its caller has let go before it ended.
        if (workerThread.get_id() == std::this_thread::get_id()) {
            workerThread.detach();
        } else {
            workerThread.join();
        }
    }
    // A timeout made while the worker was stopping waits in the queue holding itself.
    while (HashedWheelTimeout::TryDequeue(timeouts)) {
    }
}

void HashedWheelTimer::Start() {
    switch (WorkerState()) {
    case WorkerStateInit: {
        auto self = weak_from_this().lock();
        if (!self) throw InvalidOperationException("HashedWheelTimer must be owned by a std::shared_ptr");
        int expected = WorkerStateInit;
        // Of several concurrent starters one wins and creates the thread; the others go on to wait
        // for the start time. The thread's copy of self keeps the timer alive until Run returns.
        if (workerStateVolatile.compare_exchange_strong(expected, WorkerStateStarted, std::memory_order_acq_rel)) {
            workerThread = std::thread([self = std::move(self)] { self->worker->Run(); });
        }
        break;
    }
    case WorkerStateStarted: break;
    case WorkerStateShutdown: throw InvalidOperationException("cannot be started once stopped");
    default: throw InvalidOperationException("Invalid WorkerState");
    }

    if (startTimeVolatile.load(std::memory_order_acquire) != 0) return;
    std::unique_lock lock(startTimeMutex);
    startTimeInitialized.wait(lock, [this] {
        return startTimeVolatile.load(std::memory_order_acquire) != 0 || cancellationTokenSource.load();
    });
    // The wait was ended by cancellation before a start time was recorded, so no deadline could be
    // computed.
    if (startTimeVolatile.load(std::memory_order_acquire) == 0) throw OperationCanceledException();
}

std::shared_ptr<ITimeout> HashedWheelTimer::NewTimeout(std::shared_ptr<ITimerTask> task, TimeSpan delay) {
    if (!task) throw ArgumentNullException("task");
    if (WorkerState() == WorkerStateShutdown) {
        throw RejectedExecutionException("Timer has been stopped and cannot process new operations.");
    }
    if (ShouldLimitTimeouts()) {
        // Counting first and comparing afterwards makes concurrent callers see each other. With a
        // maximum of 10, the eleventh gets 11, takes its count back and is rejected.
        const int64_t pending = PendingTimeouts.fetch_add(1) + 1;
        if (pending > maxPendingTimeouts) {
            PendingTimeouts.fetch_sub(1);
            throw RejectedExecutionException(Utils::Format(
                "Number of pending timeouts ({0}) is greater than or equal to maximum allowed pending timeouts ({1})",
                pending, maxPendingTimeouts));
        }
    }
    Start();
    // Needs the start time, hence Start above. A 5 s delay requested 1200.4 ms after the start
    // gives 6200.4 ms, rounded up to 6201 ms so that it cannot fire early.
    const TimeSpan deadline = CeilTimeSpanToMilliseconds((PreciseTimeSpan::Deadline(delay) - StartTime()).ToTimeSpan());
    auto timeout = std::make_shared<HashedWheelTimeout>(weak_from_this(), std::move(task), deadline);
    HashedWheelTimeout::Enqueue(timeouts, timeout);
    return timeout;
}

std::future<TimeoutSet> HashedWheelTimer::StopAsync() {
    if (std::this_thread::get_id() == workerThreadId.load()) {
        std::promise<TimeoutSet> failed;
        failed.set_exception(std::make_exception_ptr(
            InvalidOperationException("HashedWheelTimer.stop() cannot be called from timer task.")));
        return failed.get_future();
    }
    int expected = WorkerStateStarted;
    if (!workerStateVolatile.compare_exchange_strong(expected, WorkerStateShutdown, std::memory_order_acq_rel)) {
        // There is no running worker to wait for: a timer that never started, or was stopped
        // before, yields an empty set at once.
        if (workerStateVolatile.exchange(WorkerStateShutdown) == WorkerStateInit) {
            SignalCancellation();
            instanceCounter.fetch_sub(1);
        }
        return ReadyFuture({});
    }
    SignalCancellation();
    instanceCounter.fetch_sub(1);
    // A promise hands out its future once; only the call that moved the state from Started to
    // Shutdown gets here.
    return worker->closedPromise.get_future();
}

int HashedWheelTimer::NormalizeTicksPerWheel(int ticksPerWheel) {
    if (ticksPerWheel > MaxTicksPerWheel) {
        throw ArgumentOutOfRangeException("", Utils::Format("{0} may not be greater than 2^30: {1}", "ticksPerWheel", ticksPerWheel));
    }
    // 500 becomes 512, while 512 stays. The cap of 2^30 keeps the shift within int.
    int normalized = 1;
    while (normalized < ticksPerWheel) normalized <<= 1;
    return normalized;
}

TimeSpan HashedWheelTimer::CeilTimeSpanToMilliseconds(TimeSpan duration) {
    const int64_t units = duration.count();
    const int64_t whole = units / TimeSpanTicksPerMillisecond * TimeSpanTicksPerMillisecond;  // toward zero
    // Cutting toward zero already rounds a negative value up: -12,345 units become -10,000,
    // whereas 12,345 go on to become 20,000.
    if (whole == units || units < 0) return TimeSpan(whole);
    // Adding a millisecond here could overflow, so the result stays at the maximum.
    if (whole > TimeSpan::max().count() - TimeSpanTicksPerMillisecond) return TimeSpan::max();
    return TimeSpan(whole + TimeSpanTicksPerMillisecond);
}

void HashedWheelTimer::SignalCancellation() {
    cancellationTokenSource.store(true);
    TesselEngine::Clock::WakeSleepers();
    { std::lock_guard lock(startTimeMutex); }
    // The mutex was taken and released after the flag was set, so a thread in Start has either
    // seen the flag or is already waiting and receives this.
    startTimeInitialized.notify_all();
}

} // namespace QuenFramework::Timer
