/*
 * Replays queued input frame by frame. The Queue methods append to separate queues for each finger
 * and key, and for mouse moves, wheel and text. Latch, subscribed to the engine's InputLatch
 * event, takes at most one entry from each and rebuilds the state that the getters report until
 * the next latch.
 */
#include "engine/Input/InputSystem.h"

#include "engine/Engine.h"

#include <algorithm>

namespace TesselEngine {

namespace {

KeyCode MouseKey(int button) { return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button); }

} // namespace

InputSystem::InputSystem(Engine& engine) : _engine(engine) {
    _token = engine.Builtin(BuiltinSystem::InputLatch).Subscribe([this] { Latch(); });
}

// The subscribed lambda holds this, so it must be removed before the object goes, or the next
// latch would call into a dead one.
InputSystem::~InputSystem() { _engine.Builtin(BuiltinSystem::InputLatch).Unsubscribe(_token); }

InputSystem& InputSystem::Current() { return Engine::Current().Service<InputSystem>(); }

void InputSystem::QueueTouch(int fingerId, TouchPhase phase, Vector2 position) { _touchQueue[fingerId].push_back({phase, position}); }

void InputSystem::QueueKey(KeyCode key, bool down) { _keyQueue[key].push_back(down); }

void InputSystem::QueueMouseMove(Vector2 position) { _mouseQueue.push_back(position); }

void InputSystem::QueueMouseButton(int button, bool down) {
    if (button < 0 || button > 2) return;
    QueueKey(MouseKey(button), down);
}

void InputSystem::QueueScroll(float delta) { _scrollQueue.push_back({0, delta}); }

void InputSystem::QueueScroll(Vector2 delta) { _scrollQueue.push_back(delta); }

// Drops pending and latched input alike, without reporting keys as released or touches as ended.
// The mouse position stays.
void InputSystem::Clear() {
    _touchQueue.clear();
    _keyQueue.clear();
    _mouseQueue.clear();
    _scrollQueue.clear();
    _textQueue.clear();
    _inputString.clear();
    _touches.clear();
    _held.clear();
    _down.clear();
    _up.clear();
    _scroll = {};
}

void InputSystem::Latch() {
    LatchTouches();
    // Emptied every frame, so a press or release is reported for one frame only.
    _down.clear();
    _up.clear();
    for (auto& [key, queue] : _keyQueue) {
        if (queue.empty()) continue;
        const bool down = queue.front();
        queue.pop_front();
        // Only a change of state counts: pressing a held key again, or releasing one that is up,
        // uses its frame without effect.
        if (down && !_held.contains(key)) {
            _held.insert(key);
            _down.insert(key);
        } else if (!down && _held.contains(key)) {
            _held.erase(key);
            _up.insert(key);
        }
    }
    // With no move queued the position persists, unlike text and wheel below, which reset each
    // frame.
    if (!_mouseQueue.empty()) {
        _mousePosition = _mouseQueue.front();
        _mouseQueue.pop_front();
    }
    _inputString.clear();
    if (!_textQueue.empty()) {
        _inputString = std::move(_textQueue.front());
        _textQueue.pop_front();
    }
    _scroll = {};
    if (!_scrollQueue.empty()) {
        _scroll = _scrollQueue.front();
        _scrollQueue.pop_front();
    }
}

void InputSystem::LatchTouches() {
    const double now = _engine.UnscaledTimeSeconds();
    // A finished touch stays readable for the frame of its end and is removed here at the next
    // latch.
    std::erase_if(_touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    for (auto& entry : _touchQueue) {
        const int finger = entry.first;
        auto& queue = entry.second;
        if (queue.empty()) continue;
        const TouchEvent event = queue.front();
        queue.pop_front();
        auto it = std::find_if(_touches.begin(), _touches.end(), [&](const Touch& t) { return t.fingerId == finger; });
        // An unknown finger's first event counts as Began whatever its phase. Began for a finger
        // already listed replaces the old touch and moves it to the end, keeping the list in
        // going-down order.
        if (event.phase == TouchPhase::Began || it == _touches.end()) {
            if (it != _touches.end()) _touches.erase(it);
            Touch touch;
            touch.fingerId = finger;
            touch.position = touch.rawPosition = event.position;
            touch.phase = TouchPhase::Began;
            _touches.push_back(touch);
            _touchChangedAt[finger] = now;
            continue;
        }
        // Must be taken before position is overwritten: from (100, 200) to (130, 190) gives (30,
        // -10).
        it->deltaPosition = event.position - it->position;
        it->position = event.position;
        it->phase = event.phase;
        // Stationary frames do not restart the clock: events at 2.0 and 2.5 seconds give 0.5.
        it->deltaTime = static_cast<float>(now - _touchChangedAt[finger]);
        _touchChangedAt[finger] = now;
    }
}

} // namespace TesselEngine
