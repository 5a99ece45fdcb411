// The on-screen joystick: a press puts its background under the finger (when dynamic), a drag
// moves the knob up to maxRadius away along the active axes, a release puts everything back.
// Once per physics step it reports the knob's offset over maxRadius, also while idle; a second
// pointer is ignored while one drives it. The driving pointer's moves reach OnDrag each frame
// from the frame's input (a finger by its id, or the mouse), so the knob follows it wherever
// it goes on the screen.
#pragma once

#include "engine/EventSystem/EventHandlers.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Transform.h"
#include "engine/UI/UIEvent.h"

#include <climits>

namespace Joystick::Runtime {

using JoystickEvent = TesselEngine::UIEvent<TesselEngine::Vector2>;

class Joystick final : public TesselEngine::Behaviour, public TesselEngine::IPointerDownHandler, public TesselEngine::IPointerUpHandler {
public:
    enum class Direction { Both = 0, Horizontal = 1, Vertical = 2 };
    static constexpr int NoFinger = INT_MIN;

    Joystick() = default;
    Joystick(const Joystick& other)
        : Behaviour(other), maxRadius(other.maxRadius), activatedAxis(other.activatedAxis), dynamic(other.dynamic),
          showDirectionArrow(other.showDirectionArrow), knob(other.knob), backGround(other.backGround), arrow(other.arrow), showScale(other.showScale) {}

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
    void OnDrag(TesselEngine::PointerEventData& eventData);
    void OnPointerUp(TesselEngine::PointerEventData& eventData) override;

protected:
    void Update() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    void Reset();
    void SetDecorationScale(float scale);
};

} // namespace Joystick::Runtime
