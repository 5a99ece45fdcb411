// The on-screen joystick: a press puts its background under the finger (when dynamic), a drag
// moves the knob up to maxRadius away along the active axes, a release puts everything back.
// Once per physics step it reports the knob's offset over maxRadius, also while idle; a second
// pointer is ignored while one drives it.
#pragma once

#include "engine/EventSystem/DragHandlers.h"
#include "engine/EventSystem/EventHandlers.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Transform.h"
#include "uikit/UI/AuthoredEvent.h"

#include <string>

#include <climits>

namespace TesselEngine {
class ComponentRegistry;
}

namespace Joystick::Runtime {

using JoystickEvent = QuenFramework::UI::AuthoredEvent<TesselEngine::Vector2>;

class Joystick final : public TesselEngine::Behaviour,
                       public TesselEngine::IPointerDownHandler,
                       public TesselEngine::IDragHandler,
                       public TesselEngine::IPointerUpHandler {
public:
    enum class Direction { Both = 0, Horizontal = 1, Vertical = 2 };
    static constexpr int NoFinger = INT_MIN;

    Joystick() = default;
    Joystick(const Joystick& other)
        : Behaviour(other), maxRadius(other.maxRadius), activatedAxis(other.activatedAxis), dynamic(other.dynamic),
          showDirectionArrow(other.showDirectionArrow), valueChanged(other.valueChanged), pointerDown(other.pointerDown), pointerUp(other.pointerUp),
          knob(other.knob), backGround(other.backGround), arrow(other.arrow), showScale(other.showScale), _paths(other._paths) {}

    float maxRadius = 100;
    Direction activatedAxis = Direction::Both;
    bool dynamic = true;
    bool showDirectionArrow = true;
    // Stored data also accepts "OnValueChanged", "OnPointerDown" and "OnPointerUp".
    JoystickEvent valueChanged;
    JoystickEvent pointerDown;
    JoystickEvent pointerUp;
    TesselEngine::Ref<TesselEngine::Transform> knob;
    TesselEngine::Ref<TesselEngine::Transform> backGround;
    TesselEngine::Ref<TesselEngine::Transform> arrow;
    TesselEngine::Ref<TesselEngine::Transform> showScale;
    TesselEngine::Vector3 _pointerDownPosition;
    int _fingerId = NoFinger;

    [[nodiscard]] int FingerID() const { return _fingerId; }
    [[nodiscard]] bool IsDraging() const { return _fingerId != NoFinger; }
    [[nodiscard]] bool IsDynamic() const { return dynamic; }
    [[nodiscard]] bool ShowDirectionArrow() const { return showDirectionArrow; }
    // The background's resting place: (165, 140) in landscape, (165, 340) in portrait.
    [[nodiscard]] TesselEngine::Vector3 _backGroundAnPostion() const;
    void ConfigJoystick() {}

    void OnPointerDown(TesselEngine::PointerEventData& eventData) override;
    void OnDrag(TesselEngine::PointerEventData& eventData) override;
    void OnPointerUp(TesselEngine::PointerEventData& eventData) override;

    // Template fields (the parts are paths from the joystick's object; the events lists of calls,
    // see AuthoredEvent):
    //   {"type": "Joystick", "maxRadius": 100, "activatedAxis": "Both", "dynamic": true, "showDirectionArrow": true,
    //    "knob": "BackGround/Knob", "backGround": "BackGround", "arrow": "BackGround/Arrow", "showScale": "BackGround/Scale",
    //    "valueChanged": [...], "pointerDown": [...], "pointerUp": [...]}
    static void Register(TesselEngine::ComponentRegistry& registry);

protected:
    void Awake() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    struct PartPaths {
        std::string knob, backGround, arrow, showScale;
    } _paths;

    void Reset();
    void SetDecorationScale(float scale);
};

} // namespace Joystick::Runtime
