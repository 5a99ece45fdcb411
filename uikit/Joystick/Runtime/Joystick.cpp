/*
 * Turns a press and the movement after it into a knob offset. OnPointerDown claims the joystick
 * for one pointer by storing its id in _fingerId, OnDrag places the knob for that pointer, and
 * Reset frees it again on release or disabling. Update also polls the raw input and calls OnDrag
 * itself. The knob's local position is the only record of the offset: FixedUpdate reads it back
 * from there for the listeners.
 */
#include "uikit/Joystick/Runtime/Joystick.h"

#include "engine/EventSystem/PointerEventData.h"
#include "engine/Input/Input.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/UI/Screen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Joystick::Runtime {

using namespace TesselEngine;

namespace {

// While dragging with the arrow shown, the scale is 0.01 per pixel of knob travel, held between
// 0.2 and 1: 10 pixels give 0.2, 50 give 0.5. Travel ends at maxRadius, so a radius of 60 never
// gets past 0.6.
constexpr float MinScale = 0.2f;
constexpr float ScalePerPixel = 0.01f;
constexpr float Still = 0.00001f;  // a drag shorter than this has no direction

// Landscape means strictly wider than high, the one rule the orientation adapters share.
bool IsLandscape() { return Screen::width() > Screen::height(); }

} // namespace

Vector3 Joystick::_backGroundAnPostion() const { return IsLandscape() ? Vector3{165, 140, 0} : Vector3{165, 340, 0}; }

// With maxRadius 100, a knob at (30, -40) reports (0.3, -0.4); without a knob the report is (0,
// 0).
void Joystick::FixedUpdate() {
    const Transform* k = knob.Get();
    const Vector3 local = k != nullptr ? k->localPosition() : Vector3{};
    // A radius of 0 leaves no travel to divide by: the knob reports its offset as it is.
    const float r = maxRadius != 0 ? maxRadius : 1.0f;
    valueChanged.Invoke({local.x / r, local.y / r});
}

void Joystick::Update() {
    if (!IsDraging()) return;
    PointerEventData data;
    data.pointerId = _fingerId;
    // Ids from 0 up are touch finger ids. The only negative id OnPointerDown admits is -1, which
    // is followed here through the left mouse button.
    if (_fingerId >= 0) {
        const auto touches = Input::touches();
        const auto touch = std::find_if(touches.begin(), touches.end(), [this](const Touch& t) { return t.fingerId == _fingerId; });
        if (touch == touches.end() || touch->phase != TouchPhase::Moved) return;
        data.position = touch->position;
        data.delta = touch->deltaPosition;
    } else {
        if (!Input::GetMouseButton(0)) return;
        const Vector3 mouse = Input::mousePosition();
        data.position = {mouse.x, mouse.y};
    }
    OnDrag(data);
}

void Joystick::OnDisable() { Reset(); }

// Frees the joystick without raising an event. OnPointerUp raises pointerUp only after this, so
// its listeners already find the knob centred and IsDraging false.
void Joystick::Reset() {
    if (auto* background = dynamic_cast<RectTransform*>(backGround.Get())) {
        const Vector3 rest = _backGroundAnPostion();
        background->SetAnchoredPosition({rest.x, rest.y});
    }
    if (Transform* k = knob.Get()) k->SetLocalPosition({});
    if (Transform* a = arrow.Get()) a->gameObject()->SetActive(false);
    _fingerId = NoFinger;
    SetDecorationScale(1);
}

void Joystick::SetDecorationScale(float scale) {
    for (Transform* t : {knob.Get(), showScale.Get(), arrow.Get()}) {
        if (t != nullptr) t->SetLocalScale({scale, scale, scale});
    }
}

void Joystick::OnPointerDown(PointerEventData& eventData) {
    // Refusing ids below -1 also keeps NoFinger (INT_MIN) from ever being stored as a driving
    // pointer.
    if (eventData.pointerId < -1 || IsDraging()) return;
    _fingerId = eventData.pointerId;
    // Drags are measured from the press point, not from the background's centre, so a fixed
    // joystick pressed off centre still starts from offset zero.
    _pointerDownPosition = {eventData.position.x, eventData.position.y, 0};
    if (Transform* background = backGround.Get(); dynamic && background != nullptr) {
        // Under an overlay canvas there is no press camera: the screen point is the world point,
        // at the background's own depth.
        background->SetPosition({eventData.position.x, eventData.position.y, background->position().z});
    }
    SetDecorationScale(MinScale);
    pointerDown.Invoke(eventData.position);
}

void Joystick::OnDrag(PointerEventData& eventData) {
    if (eventData.pointerId != _fingerId || !IsDraging()) return;
    const Vector2 d{eventData.position.x - _pointerDownPosition.x, eventData.position.y - _pointerDownPosition.y};
    const float length = d.magnitude();
    const float r = std::min(length, maxRadius);
    // The threshold keeps a drag of length 0 from dividing by zero.
    const Vector2 u = length <= Still ? Vector2{} : d / length;
    const bool horizontal = activatedAxis == Direction::Both || activatedAxis == Direction::Horizontal;
    const bool vertical = activatedAxis == Direction::Both || activatedAxis == Direction::Vertical;
    // Pressed at (100, 100) and dragged to (400, 500), d is (300, 400) with length 500; at
    // maxRadius 100 the offset is (60, 80). With Horizontal alone it is (60, 0): the remaining
    // axis is not stretched to the full radius.
    const Vector3 offset{horizontal ? r * u.x : 0, vertical ? r * u.y : 0, 0};
    if (Transform* k = knob.Get()) k->SetLocalPosition(offset);
    if (!showDirectionArrow) return;
    if (Transform* a = arrow.Get()) {
        if (!a->gameObject()->activeSelf()) a->gameObject()->SetActive(true);
        const float degrees = offset.x == 0 && offset.y == 0 ? 0.0f : std::atan2(offset.y, offset.x) * 180.0f / std::numbers::pi_v<float>;
        a->SetLocalEulerAngles({0, 0, degrees});
    }
    SetDecorationScale(std::clamp(r * ScalePerPixel, MinScale, 1.0f));
}

void Joystick::OnPointerUp(PointerEventData& eventData) {
    if (eventData.pointerId != _fingerId || !IsDraging()) return;
    Reset();
    pointerUp.Invoke(eventData.position);
}

} // namespace Joystick::Runtime
