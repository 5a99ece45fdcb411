// A timeout of the wheel timer. Its state moves once, from Init to Canceled or to Expired, by
// compare-and-swap: whichever wins decides alone whether the task runs.
#pragma once

#include "framework/Core/MpscQueue.h"
#include "framework/Timer/HashedWheelTimer.h"

#include <atomic>
#include <memory>
#include <string>

namespace QuenFramework::Timer {

class HashedWheelTimer::HashedWheelTimeout final : public ITimeout,
                                                    public std::enable_shared_from_this<HashedWheelTimeout>,
                                                    private Core::MpscHook {
public:
    static constexpr int StInit = 0;
    static constexpr int StCanceled = 1;
    static constexpr int StExpired = 2;

    HashedWheelTimeout(std::weak_ptr<HashedWheelTimer> timer, std::shared_ptr<ITimerTask> task, TimeSpan deadline);

    [[nodiscard]] std::shared_ptr<ITimer> Timer() const override { return timer.lock(); }
    [[nodiscard]] const std::shared_ptr<ITimerTask>& Task() const override { return task; }
    [[nodiscard]] int State() const { return state.load(std::memory_order_acquire); }
    [[nodiscard]] bool Expired() const override { return State() == StExpired; }
    [[nodiscard]] bool Canceled() const override { return State() == StCanceled; }
    bool Cancel() override;
    bool CompareAndSetState(int expected, int newState);
    // Worker thread: runs the task unless the timeout was cancelled first.
    void Expire();
    // Worker thread: unlinks it from its slot, or only gives back its pending count.
    void Remove();
    [[nodiscard]] std::string ToString() const;

    // Its place in the timer's queue of new timeouts: it is its own queue node, so scheduling
    // allocates nothing but the timeout. While it waits there, Next holds the queue's reference
    // to it (it is in no slot yet, so Next is free).
    static void Enqueue(Core::IntrusiveMpscQueue& queue, std::shared_ptr<HashedWheelTimeout> timeout);
    [[nodiscard]] static std::shared_ptr<HashedWheelTimeout> TryDequeue(Core::IntrusiveMpscQueue& queue);

    // Worker-only state. Deadline: since the timer's start time, a whole number of milliseconds.
    const TimeSpan Deadline;
    int64_t RemainingRounds = 0;
    std::shared_ptr<HashedWheelTimeout> Next;
    HashedWheelTimeout* Prev = nullptr;
    HashedWheelBucket* Bucket = nullptr;
    // Whether its pending count was given back already: a cancelled timeout can be unlinked by
    // its slot's expiry walk and then again be taken from the cancelled queue.
    bool PendingReleased = false;

private:
    std::atomic<int> state{StInit};  // packs beside PendingReleased
    std::weak_ptr<HashedWheelTimer> timer;
    std::shared_ptr<ITimerTask> task;
};

} // namespace QuenFramework::Timer
