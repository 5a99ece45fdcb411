/*
 * Static front to the current engine's InputSystem. Input reads the state latched for the frame,
 * while InputScript appends to queues that later latches consume, so a queued event is not
 * readable until a latch has taken it. Nothing is stored here: the system is looked up through
 * System() at each use.
 */
#include "engine/Input/Input.h"

#include "engine/Engine.h"
#include "engine/Input/InputSystem.h"

#include <stdexcept>

namespace TesselEngine {

namespace {

InputSystem& System() { return InputSystem::Current(); }
// Mouse buttons are key codes in a row from Mouse0 (323), so button 2 becomes 325, Mouse2.
KeyCode MouseKey(int button) { return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button); }
bool ValidButton(int button) { return button >= 0 && button <= 2; }

} // namespace

int Input::touchCount() { return static_cast<int>(System().touches().size()); }

Touch Input::GetTouch(int index) {
    const auto& all = System().touches();
    // Also throws for index 0 when no finger is down. The negative test must precede the cast
    // below, which would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<int>(all.size())) throw std::out_of_range("Index out of bounds.");
    return all[static_cast<size_t>(index)];
}

// Returns a copy, so the caller's list does not change at the next latch.
std::vector<Touch> Input::touches() { return System().touches(); }

bool Input::touchSupported() {
    const auto platform = Engine::Current().Settings().platform;
    return platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer;
}

Vector3 Input::mousePosition() {
    const Vector2 p = System().mousePosition();
    return {p.x, p.y, 0};
}

// The range check comes first because other numbers would reach unrelated keys: button -4 would
// give 319, the Menu key.
bool Input::GetMouseButton(int button) { return ValidButton(button) && System().GetKey(MouseKey(button)); }
bool Input::GetMouseButtonDown(int button) { return ValidButton(button) && System().GetKeyDown(MouseKey(button)); }
bool Input::GetMouseButtonUp(int button) { return ValidButton(button) && System().GetKeyUp(MouseKey(button)); }
Vector2 Input::mouseScrollDelta() { return System().scrollDelta2D(); }

std::string Input::inputString() { return System().inputString(); }

float Input::GetAxis(std::string_view axisName) { return axisName == "Mouse ScrollWheel" ? System().scrollDelta() : 0.0f; }

bool Input::GetKey(KeyCode key) { return System().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return System().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return System().GetKeyUp(key); }

void InputScript::QueueTouch(int fingerId, TouchPhase phase, Vector2 position) { System().QueueTouch(fingerId, phase, position); }

// Both events join the same finger's queue, which gives up one per frame; events already waiting
// for that finger are played first.
void InputScript::Tap(Vector2 position, int fingerId) {
    QueueTouch(fingerId, TouchPhase::Began, position);
    QueueTouch(fingerId, TouchPhase::Ended, position);
}

void InputScript::PressKey(KeyCode key) { System().QueueKey(key, true); }
void InputScript::ReleaseKey(KeyCode key) { System().QueueKey(key, false); }

// On a key that is already held the press changes nothing, and only the release shows.
void InputScript::TapKey(KeyCode key) {
    PressKey(key);
    ReleaseKey(key);
}

void InputScript::MoveMouse(Vector2 position) { System().QueueMouseMove(position); }
void InputScript::PressMouseButton(int button) { System().QueueMouseButton(button, true); }
void InputScript::ReleaseMouseButton(int button) { System().QueueMouseButton(button, false); }
void InputScript::ScrollWheel(float delta) { System().QueueScroll(delta); }
void InputScript::ScrollWheel(Vector2 delta) { System().QueueScroll(delta); }
void InputScript::TypeText(std::string text) { System().QueueText(std::move(text)); }
// Takes effect at once, without waiting for a latch.
void InputScript::Clear() { System().Clear(); }

} // namespace TesselEngine
