// The frame's input as scripts read it: touches, mouse, keys. Latched at the start of each
// frame from what InputScript queued; stable for the rest of the frame.
#pragma once

#include "engine/Input/KeyCode.h"
#include "engine/Input/Touch.h"

#include <string>
#include <string_view>
#include <vector>

namespace TesselEngine {

class Input final {
public:
    [[nodiscard]] static int touchCount();
    // Touches in the order their fingers went down.
    [[nodiscard]] static Touch GetTouch(int index);
    [[nodiscard]] static std::vector<Touch> touches();
    // Phones report touches; the editor and desktop players do not.
    [[nodiscard]] static bool touchSupported();

    [[nodiscard]] static Vector3 mousePosition();
    // Buttons 0 (left), 1 (right), 2 (middle).
    [[nodiscard]] static bool GetMouseButton(int button);
    [[nodiscard]] static bool GetMouseButtonDown(int button);
    [[nodiscard]] static bool GetMouseButtonUp(int button);
    [[nodiscard]] static Vector2 mouseScrollDelta();
    // The text typed in this frame (UTF-8; "\b" is a backspace, "\n" the return key).
    [[nodiscard]] static std::string inputString();
    // "Mouse ScrollWheel" (the wheel's y); other axes read 0.
    [[nodiscard]] static float GetAxis(std::string_view axisName);

    // Held in this frame; went down in this frame; went up in this frame.
    [[nodiscard]] static bool GetKey(KeyCode key);
    [[nodiscard]] static bool GetKeyDown(KeyCode key);
    [[nodiscard]] static bool GetKeyUp(KeyCode key);
};

// What the fingers, mouse and keys do, queued by tests and the demo for the coming frames.
// Each finger, key, button and the wheel take one queued event per frame.
//
//   InputScript::QueueTouch(0, TouchPhase::Began, {540, 960});
//   InputScript::QueueTouch(0, TouchPhase::Ended, {540, 960});   // the frame after
//   InputScript::PressKey(KeyCode::Escape);                        // held until released
class InputScript final {
public:
    static void QueueTouch(int fingerId, TouchPhase phase, Vector2 position);
    // Began, then Ended at the same place in the next frame.
    static void Tap(Vector2 position, int fingerId = 0);
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    // Down in one frame, up in the next.
    static void TapKey(KeyCode key);
    static void MoveMouse(Vector2 position);
    static void PressMouseButton(int button);
    static void ReleaseMouseButton(int button);
    static void ScrollWheel(float delta);
    // Both axes of a wheel (x: a tilt or a sideways scroll).
    static void ScrollWheel(Vector2 delta);
    // Typed text, one queued piece per frame.
    static void TypeText(std::string text);
    // Forgets everything queued and held.
    static void Clear();
};

} // namespace TesselEngine
