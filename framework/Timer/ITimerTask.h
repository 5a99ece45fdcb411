// A unit of work that a timer runs once its timeout expires.
#pragma once

namespace QuenFramework::Timer {

class ITimeout;

class ITimerTask {
public:
    virtual ~ITimerTask() = default;
    // Called on the timer's worker thread when the timeout expires.
    virtual void Run(ITimeout& timeout) = 0;
};

} // namespace QuenFramework::Timer
