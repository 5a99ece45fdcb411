/*
 * Turns raw touches, or mouse buttons and wheel off mobile, into shared events such as move, tap,
 * flick and pinch. Start measures the screen density and picks the input source, which Update then
 * reads. Slots per finger or button carry state between frames: the press point, the last point,
 * and a flick anchor with its time. Move speeds go out twice, as screen fractions per second and
 * as centimetres per second. A press that begins over UI raises no down, tap or flick.
 */
#include "framework/Input/InputManager.h"

#include "engine/EventSystem/EventSystem.h"
#include "engine/Input/Input.h"
#include "engine/Platform/Application.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/Templates/TemplateJson.h"
#include "engine/Time/Time.h"
#include "engine/UI/Screen.h"

#include <cmath>
#include <vector>

namespace QuenFramework {

using namespace TesselEngine;

namespace {

constexpr float BackKeyInterval = 0.2f;
constexpr float MinMouseMoveSqr = 0.0000000001f;
constexpr float MinWheelAxis = 0.01f;

float Now() { return static_cast<float>(Time::time()); }
float FrameTime() { return static_cast<float>(Time::deltaTime()); }

// A quotient by a time span; a span of zero (a paused clock, two readings in one frame) has no
// rate, which reads as standing still rather than as an infinite speed.
float Per(float value, float seconds) { return seconds > 0 ? value / seconds : 0.0f; }

// Whether a pointer at this screen point lies over a UI graphic. Ray-casts now rather than
// asking the event system about its last event, which may not have seen this frame yet.
bool OverUI(Vector2 position) {
    EventSystem* events = EventSystem::current();
    // No event system counts as no UI, so gestures go on.
    if (events == nullptr) return false;
    PointerEventData data;
    data.position = position;
    std::vector<RaycastResult> hits;
    events->RaycastAll(data, hits);
    return !hits.empty();
}

Vector2 MousePosition() {
    const Vector3 mouse = Input::mousePosition();
    return {mouse.x, mouse.y};
}

} // namespace

// The events are static, so all InputManager instances share them and a subscription does not end
// with an instance.
Event<int, Vector2>& InputManager::OnTouchDown() {
    static Event<int, Vector2> event;
    return event;
}
Event<int, Vector2, Vector2, Vector2>& InputManager::OnTouchMove() {
    static Event<int, Vector2, Vector2, Vector2> event;
    return event;
}
Event<int, Vector2, Vector2, Vector2>& InputManager::OnDoubleTouchMove() {
    static Event<int, Vector2, Vector2, Vector2> event;
    return event;
}
Event<int, Vector2>& InputManager::OnTouchUp() {
    static Event<int, Vector2> event;
    return event;
}
Event<int, Vector2>& InputManager::OnTouchMoveCancel() {
    static Event<int, Vector2> event;
    return event;
}
Event<int, Vector2>& InputManager::OnTouchTap() {
    static Event<int, Vector2> event;
    return event;
}
Event<int, Vector2, Vector2, Vector2>& InputManager::OnTouchFlick() {
    static Event<int, Vector2, Vector2, Vector2> event;
    return event;
}
Event<float, float>& InputManager::OnTouchPinch() {
    static Event<float, float> event;
    return event;
}
Event<>& InputManager::OnBackButton() {
    static Event<> event;
    return event;
}

void InputManager::Start() {
    CalcScreenDpi();
    downPos = {};
    lastPos = {};
    flickDownPos = {};
    flickDownTime = {};
    mouseDown = {};
    mouseOldMovePos = {};
    AllResetTouchInfo();
    const RuntimePlatform platform = Application::Platform();
    mobilePlatform = platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer;
}

void InputManager::Update() {
    if (mobilePlatform) {
        UpdateTouches();
        return;
    }
    UpdateMouse();
}

void InputManager::AllResetTouchInfo() {
    mainFingerId = -1;
    subFingerId = -1;
    mouseDown = {};
}

void InputManager::CalcScreenDpi() {
    const float dpi = Screen::dpi();
    // A reading of 0 becomes 96, which keeps screenDpc from being a zero divisor: 96 / 2.54 is
    // about 37.8 pixels per centimetre.
    screenDpi = dpi == 0 ? 96.0f : dpi;
    screenDpc = screenDpi / 2.54f;
}

int InputManager::GetTouchCount() const { return Input::touchCount(); }

bool InputManager::IsUI() const {
    const int count = Input::touchCount();
    // Either of the first two touches over UI is enough.
    if (mobilePlatform && count >= 2) return OverUI(Input::GetTouch(0).position) || OverUI(Input::GetTouch(1).position);
    if (mobilePlatform && count == 1) return OverUI(Input::GetTouch(0).position);
    return OverUI(MousePosition());
}

Vector2 InputManager::CalcScreenRatioVector(Vector2 vec) const {
    return {vec.x / static_cast<float>(Screen::width()), vec.y / static_cast<float>(Screen::height())};
}

// A 192-pixel move across a 1920-pixel width in 0.02 s is 0.1 / 0.02 = 5 widths per second.
Vector2 InputManager::ScreenRatioSpeed(Vector2 delta, float seconds) const {
    const Vector2 ratio = CalcScreenRatioVector(delta);
    return {Per(ratio.x, seconds), Per(ratio.y, seconds)};
}

Vector2 InputManager::CentimetreSpeed(Vector2 delta, float seconds) const {
    return {Per(delta.x / screenDpc, seconds), Per(delta.y / screenDpc, seconds)};
}

// Raises a flick when the pointer is far enough from the anchor and fast enough on at least one
// axis. At 100 pixels per centimetre, 300 pixels in 0.1 s are 3 cm at 30 cm/s, held against
// flickRangeCm and flickCheckSpeed.
bool InputManager::CheckFlic(int slot, Vector2 oldpos, Vector2 nowpos, Vector2 downpos, float flicktime) {
    (void)oldpos;
    const Vector2 d = nowpos - downpos;
    const float t = Now() - flicktime;
    if (t <= 0) return false;  // no interval, no speed to measure
    if (d.magnitude() / screenDpc <= flickRangeCm) return false;
    const Vector2 speedCm = CentimetreSpeed(d, t);
    if (std::fabs(speedCm.x) < flickCheckSpeed && std::fabs(speedCm.y) < flickCheckSpeed) return false;
    OnTouchFlick().Raise(slot, nowpos, ScreenRatioSpeed(d, t), speedCm);
    return true;
}

void InputManager::UpdateTouches() {
    const int count = Input::touchCount();
    if (count == 0) {
        AllResetTouchInfo();
        if (Application::Platform() != RuntimePlatform::Android || !Input::GetKey(KeyCode::Escape)) return;
        // GetKey stays true while the key is held, so the interval spaces the repeats: after an
        // event at 10.0 s, 10.1 is skipped and 10.25 raises again.
        if (Now() - lastTime <= BackKeyInterval) return;
        lastTime = Now();
        OnBackButton().Raise();
        return;
    }
    for (int i = 0; i < count; ++i) {
        const Touch touch = Input::GetTouch(i);
        // Only fingers 0 and 1 are tracked, which also keeps the slot index valid.
        if (touch.fingerId < 0 || touch.fingerId > 1) continue;
        HandleTouch(touch);
    }
}

void InputManager::HandleTouch(const Touch& touch) {
    const int finger = touch.fingerId;
    const auto slot = static_cast<size_t>(finger);
    const Vector2 position = touch.position;
    switch (touch.phase) {
    case TouchPhase::Began:
        // Remembered per finger, since the end of the touch must know it even if the finger has
        // left the UI by then.
        _beganOverUI[slot] = IsUI();
        if (_beganOverUI[slot]) return;
        downPos[slot] = lastPos[slot] = flickDownPos[slot] = position;
        if (finger == 0) {
            mainFingerId = 0;
            flickDownTime[0] = Now();
            OnTouchDown().Raise(0, position);
            return;
        }
        // A second finger raises no down event; it only arms the two-finger branch below.
        subFingerId = 1;
        return;
    case TouchPhase::Moved:
        if (mainFingerId != -1 && subFingerId != -1) {
            HandleTwoFingerMove(touch);
            return;
        }
        if (mainFingerId != -1 && finger == 0) {
            const Vector2 delta = position - lastPos[0];
            OnTouchMove().Raise(0, position, ScreenRatioSpeed(delta, FrameTime()), CentimetreSpeed(delta, FrameTime()));
            // The anchor trails the finger by halving the gap at each move: from 0, moves to 100
            // and 200 set it to 50 and 125. A flick is thus measured over recent motion, and a
            // finger that rests before lifting lets the time grow and the speed fall.
            flickDownPos[0] = (flickDownPos[0] + position) * 0.5f;
            flickDownTime[0] = Now();
        }
        lastPos[slot] = position;
        return;
    case TouchPhase::Ended:
        if (finger == 1) {
            subFingerId = -1;
            return;
        }
        mainFingerId = -1;
        // A finger 1 still down no longer counts and must be lifted and set down again to take
        // part.
        subFingerId = -1;
        if (!_beganOverUI[0]) {
            // Measured from the press point, not along the path: a finger that wanders off and
            // returns still taps.
            if ((downPos[0] - position).magnitude() / screenDpc <= tapRadiusCm) {
                OnTouchTap().Raise(0, position);
            } else {
                CheckFlic(0, position, position, flickDownPos[0], flickDownTime[0]);
            }
        }
        OnTouchUp().Raise(0, position);
        return;
    case TouchPhase::Canceled:
        if (finger == 1) {
            subFingerId = -1;
            return;
        }
        mainFingerId = -1;
        subFingerId = -1;
        OnTouchMoveCancel().Raise(0, position);
        return;
    case TouchPhase::Stationary: return;
    }
}

void InputManager::HandleTwoFingerMove(const Touch& touch) {
    const Touch* first = nullptr;
    const Touch* second = nullptr;
    const std::vector<Touch> all = Input::touches();
    for (const Touch& t : all) {
        if (t.fingerId == 0) first = &t;
        if (t.fingerId == 1) second = &t;
    }
    const float dt = FrameTime();
    if (first != nullptr && second != nullptr) {
        const float current = (first->position - second->position).magnitude();
        // Taking each finger's last delta off gives the earlier distance. Fingers now at x 100 and
        // 400 that came from 120 and 380 went from 260 to 300 apart, so d is 40; positive means
        // spreading.
        const float previous = ((first->position - first->deltaPosition) - (second->position - second->deltaPosition)).magnitude();
        const float d = current - previous;
        const float screenSum = static_cast<float>(Screen::width() + Screen::height());
        OnTouchPinch().Raise(Per(d / screenSum * 0.5f, dt), Per(d / screenDpc, dt));
    }
    if (touch.fingerId != 0) return;
    const Vector2 delta = touch.position - lastPos[0];
    OnDoubleTouchMove().Raise(0, touch.position, ScreenRatioSpeed(delta, dt), CentimetreSpeed(delta, dt));
    // Kept current so that a one-finger drag resumed after finger 1 lifts starts without a jump.
    lastPos[0] = touch.position;
}

void InputManager::UpdateMouse() {
    if (Input::GetKeyDown(KeyCode::Backspace)) {
        OnBackButton().Raise();
        return;
    }
    const Vector2 position = MousePosition();
    for (int button = 0; button < MaxFinger; ++button) UpdateMouseButton(button, position);

    const float axis = Input::GetAxis("Mouse ScrollWheel");
    if (std::fabs(axis) <= MinWheelAxis) return;
    const float screenSum = static_cast<float>(Screen::width() + Screen::height());
    const float dt = FrameTime();
    // The wheel reading times mouseWheelSpeed takes the place of the change in finger distance, so
    // pinch handlers serve both inputs.
    OnTouchPinch().Raise(Per(axis * mouseWheelSpeed / screenSum * 0.5f, dt), Per(axis * mouseWheelSpeed, dt));
}

void InputManager::UpdateMouseButton(int button, Vector2 position) {
    const auto slot = static_cast<size_t>(button);
    if (Input::GetMouseButtonDown(button)) {
        // A press over UI leaves mouseDown unset, so its hold and release are ignored as well.
        if (IsUI()) return;
        if (button == 0 && !mouseDown[0]) flickDownTime[0] = Now();
        mouseDown[slot] = true;
        downPos[slot] = mouseOldMovePos[slot] = position;
        if (button == 0) flickDownPos[0] = position;
        OnTouchDown().Raise(button, position);
    } else if (Input::GetMouseButtonUp(button) && mouseDown[slot]) {
        mouseDown[slot] = false;
        // The order here is flick, up, tap, whereas a finger's tap or flick comes before its up.
        if (button == 0) CheckFlic(0, position, position, flickDownPos[0], flickDownTime[0]);
        mouseOldMovePos[slot] = {};
        OnTouchUp().Raise(button, position);
        if ((downPos[slot] - position).magnitude() / screenDpc <= tapRadiusCm) OnTouchTap().Raise(button, position);
    }
    if (!mouseDown[slot] || !Input::GetMouseButton(button)) return;
    const Vector2 delta = position - mouseOldMovePos[slot];
    if (delta.x * delta.x + delta.y * delta.y >= MinMouseMoveSqr) {
        OnTouchMove().Raise(button, position, ScreenRatioSpeed(delta, FrameTime()), CentimetreSpeed(delta, FrameTime()));
    }
    mouseOldMovePos[slot] = position;
    // Runs on held frames even when the pointer is still, so a pause draws the anchor in: a gap of
    // 80 pixels shrinks to 40, then 20, and the flick distance fades.
    flickDownPos[slot] = (flickDownPos[slot] + position) * 0.5f;
    flickDownTime[slot] = Now();
}

void RegisterInputManager(ComponentRegistry& registry) {
    registry.Register<InputManager>("InputManager", [](InputManager& input, const ComponentRegistry::Json& json) {
        // The component's current value is passed as the fallback for each JSON entry.
        input.tapRadiusCm = TemplateJson::Float(json, "tapRadiusCm", input.tapRadiusCm);
        input.flickRangeCm = TemplateJson::Float(json, "flickRangeCm", input.flickRangeCm);
        input.flickCheckSpeed = TemplateJson::Float(json, "flickCheckSpeed", input.flickCheckSpeed);
        input.mouseWheelSpeed = TemplateJson::Float(json, "mouseWheelSpeed", input.mouseWheelSpeed);
    });
}

} // namespace QuenFramework
