// The input state of one engine (a service behind Input and InputScript): events queued by
// the script are latched at the start of each frame, at most one per finger, key, mouse button
// and wheel per frame, so a queued press and release span two frames.
#pragma once

#include "engine/Core/Event.h"
#include "engine/Input/KeyCode.h"
#include "engine/Input/Touch.h"

#include <array>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace TesselEngine {

class Engine;

class InputSystem final {
public:
    explicit InputSystem(Engine& engine);
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    [[nodiscard]] static InputSystem& Current();

    // Script side.
    void QueueTouch(int fingerId, TouchPhase phase, Vector2 position);
    void QueueKey(KeyCode key, bool down);
    void QueueMouseMove(Vector2 position);
    void QueueMouseButton(int button, bool down);
    void QueueScroll(float delta);
    void QueueScroll(Vector2 delta);
    void QueueText(std::string text) { _textQueue.push_back(std::move(text)); }
    void Clear();

    // Frame side.
    [[nodiscard]] const std::vector<Touch>& touches() const { return _touches; }
    [[nodiscard]] bool GetKey(KeyCode key) const { return _held.contains(key); }
    [[nodiscard]] bool GetKeyDown(KeyCode key) const { return _down.contains(key); }
    [[nodiscard]] bool GetKeyUp(KeyCode key) const { return _up.contains(key); }
    [[nodiscard]] Vector2 mousePosition() const { return _mousePosition; }
    [[nodiscard]] float scrollDelta() const { return _scroll.y; }
    [[nodiscard]] Vector2 scrollDelta2D() const { return _scroll; }
    [[nodiscard]] const std::string& inputString() const { return _inputString; }

private:
    struct TouchEvent {
        TouchPhase phase;
        Vector2 position;
    };
    void Latch();
    void LatchTouches();

    Engine& _engine;
    std::map<int, std::deque<TouchEvent>> _touchQueue;
    std::map<KeyCode, std::deque<bool>> _keyQueue;
    std::deque<Vector2> _mouseQueue;
    std::deque<Vector2> _scrollQueue;
    std::vector<Touch> _touches;
    std::map<int, double> _touchChangedAt;
    std::set<KeyCode> _held, _down, _up;
    Vector2 _mousePosition;
    Vector2 _scroll;
    std::deque<std::string> _textQueue;
    std::string _inputString;
    EventToken _token;
};

} // namespace TesselEngine
