// One slot of the wheel: a doubly linked list of timeouts, touched only by the worker thread.
#pragma once

#include "framework/Timer/HashedWheelTimer.h"

#include <memory>

namespace QuenFramework::Timer {

class HashedWheelTimer::HashedWheelBucket final {
public:
    explicit HashedWheelBucket(HashedWheelTimer& owner) : owner(&owner) {}
    ~HashedWheelBucket();
    HashedWheelBucket(HashedWheelBucket&&) noexcept = default;
    HashedWheelBucket& operator=(HashedWheelBucket&&) noexcept = default;

    void AddTimeout(std::shared_ptr<HashedWheelTimeout> timeout);
    // Counts down the timeouts of later rounds and expires the rest. Every due timeout of the
    // slot is handled even when one fails; the first failure is raised afterwards.
    void ExpireTimeouts(TimeSpan deadline);
    // Unlinks the timeout and gives back its pending count; returns the one that followed it.
    std::shared_ptr<HashedWheelTimeout> Remove(HashedWheelTimeout& timeout);
    std::shared_ptr<HashedWheelTimeout> PollTimeout();
    // Empties the slot, keeping the timeouts that neither expired nor were cancelled.
    void ClearTimeouts(TimeoutSet& set);

private:
    HashedWheelTimer* owner;  // the timer whose wheel holds this slot
    std::shared_ptr<HashedWheelTimeout> head;
    HashedWheelTimeout* tail = nullptr;
};

} // namespace QuenFramework::Timer
