// A timer task made from a callback.
//
//   timer.NewTimeout(std::make_shared<ActionTimerTask>([](ITimeout&) { ... }), std::chrono::seconds(1));
#pragma once

#include "framework/Timer/ITimerTask.h"

#include <functional>
#include <utility>

namespace QuenFramework::Timer {

class ActionTimerTask final : public ITimerTask {
public:
    explicit ActionTimerTask(std::function<void(ITimeout&)> action) : action(std::move(action)) {}

    void Run(ITimeout& timeout) override { action(timeout); }

private:
    std::function<void(ITimeout&)> action;
};

} // namespace QuenFramework::Timer
