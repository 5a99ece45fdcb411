// A camera-look pad: follows every touch that begins on the right half of the screen outside
// the interface (objects named with filterPrefix do not count as interface) and reports each
// tracked touch's movement in every frame in which it moved.
#pragma once

#include "engine/Input/Touch.h"
#include "engine/Objects/Behaviour.h"
#include "uikit/UI/AuthoredEvent.h"

#include <string>
#include <vector>

namespace TesselEngine {
class ComponentRegistry;
}

namespace Joystick::Runtime {

using TouchPadEvent = QuenFramework::UI::AuthoredEvent<TesselEngine::Vector2>;

class TouchPad final : public TesselEngine::Behaviour {
public:
    TouchPad() = default;
    TouchPad(const TouchPad& other) : Behaviour(other), filterPrefix(other.filterPrefix), touchPadValueChanged(other.touchPadValueChanged) {}

    std::string filterPrefix = "#";
    TouchPadEvent touchPadValueChanged;  // stored data also under "OnTouchPadValueChanged"
    std::vector<TesselEngine::Touch> _fingerIds;  // the last record of each tracked touch
    bool _canmove = false;                        // not used

    // Template fields: {"type": "TouchPad", "filterPrefix": "#", "touchPadValueChanged": [...]}.
    static void Register(TesselEngine::ComponentRegistry& registry);

protected:
    void Awake() override { touchPadValueChanged.Bind(*this); }
    void Update() override;
};

} // namespace Joystick::Runtime
