// A task scheduled on a timer: it either expires (its task runs) or is cancelled, never both.
#pragma once

#include <memory>

namespace QuenFramework::Timer {

class ITimer;
class ITimerTask;

class ITimeout {
public:
    virtual ~ITimeout() = default;

    // The timer that made this timeout; null once that timer is gone.
    [[nodiscard]] virtual std::shared_ptr<ITimer> Timer() const = 0;
    [[nodiscard]] virtual const std::shared_ptr<ITimerTask>& Task() const = 0;
    [[nodiscard]] virtual bool Expired() const = 0;
    [[nodiscard]] virtual bool Canceled() const = 0;
    // True when this call cancelled it; false when it had already expired or been cancelled.
    virtual bool Cancel() = 0;
};

} // namespace QuenFramework::Timer
