// A timer that runs tasks after a delay on a thread of its own.
#pragma once

#include "framework/Timer/ITimeout.h"
#include "framework/Timer/ITimerTask.h"
#include "framework/Timer/TimeSpan.h"

#include <future>
#include <memory>
#include <unordered_set>

namespace QuenFramework::Timer {

// The timeouts a stopped timer never ran.
using TimeoutSet = std::unordered_set<std::shared_ptr<ITimeout>>;

class ITimer {
public:
    virtual ~ITimer() = default;

    virtual std::shared_ptr<ITimeout> NewTimeout(std::shared_ptr<ITimerTask> task, TimeSpan delay) = 0;
    // Stops the timer; the future yields the timeouts that were still pending.
    virtual std::future<TimeoutSet> StopAsync() = 0;
};

} // namespace QuenFramework::Timer
