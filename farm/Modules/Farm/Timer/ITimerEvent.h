// One countdown of the farm timer: asked each tick whether it has anything to count, then ticked;
// exc is true on the tick that completes a whole second.
#pragma once

#include <functional>

namespace Modules::Farm::Timer {

class ITimerEvent {
public:
    using FarmTimerEventExcDelegate = std::function<void()>;

    virtual ~ITimerEvent() = default;
    virtual void OnStart() = 0;
    [[nodiscard]] virtual bool EnableExc() = 0;
    virtual void OnTimerExc(bool exc) = 0;
};

} // namespace Modules::Farm::Timer
