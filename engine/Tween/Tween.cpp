/*
 * Keeps a tween's clock and life cycle. An advance spends the delay, starts the tween once, counts
 * loops and sends the position through ApplyAt, which eases it for the subclass's Apply; Finish
 * then completes it. User callbacks may kill the tween midway, so _killed is tested again after
 * them.
 */
#include "engine/Tween/Tween.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace TesselEngine::Tweening {

Tween::Tween(float duration) : _duration(std::max(0.0f, duration)) {}

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (loops != 1 && (!CanLoop() || _nested)) throw std::logic_error("Sequences and tweens inside a sequence do not loop");
    // Any negative count is stored as -1, and zero becomes one loop.
    _loops = loops < 0 ? -1 : std::max(1, loops);
    _loopType = type;
    return *this;
}

Tween& Tween::SetLoops(int loops) { return SetLoops(loops, _loopType); }

Tween& Tween::SetDelay(float seconds) {
    _delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    _autoKill = autoKill;
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    _ignoreTimeScale = ignoreTimeScale;
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    _target = target;
    // Tells a tween that never had a target from one whose target has gone.
    _hasTarget = target != nullptr;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    _onComplete = std::move(action);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> action) {
    _onUpdate = std::move(action);
    return *this;
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return _duration;
    if (_loops < 0) return std::numeric_limits<float>::infinity();
    return _duration * static_cast<float>(_loops);
}

void Tween::Kill(bool complete) {
    if (_killed) return;
    auto self = shared_from_this();  // the completion may drop the last handle
    if (complete && !_complete) Complete();
    // Completing may already have killed the tween; without this test OnKilled would run twice.
    if (_killed) return;
    _killed = true;
    OnKilled();
}

void Tween::Complete() {
    if (_killed || _complete) return;
    auto self = shared_from_this();
    if (_hasTarget && !_target) {
        Kill();
        return;
    }
    // Completing during the delay still has to read the start values first.
    Start();
    if (_loops > 0) _completedLoops = _loops;
    else ++_completedLoops;
    // The loop index matters for Yoyo: after two loops the index is 1, so the tween ends back at
    // its start value.
    ApplyAt(_duration, _completedLoops - 1);
    Finish();
}

void Tween::Start() {
    if (_started) return;
    _started = true;
    Startup();
}

void Tween::ApplyAt(float position, int loop) {
    // A tween of no duration counts as being at its end, which avoids dividing by zero.
    float t = _duration > 0 ? position / _duration : 1;
    if (_loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
    Apply(Evaluate(_ease, t));
    if (_onUpdate) _onUpdate();
}

void Tween::Finish() {
    _complete = true;
    _position = _duration;
    if (_onComplete) {
        const auto action = _onComplete;  // it may replace itself
        action();
    }
    if (_autoKill && !_killed) {
        _killed = true;
        OnKilled();
    }
}

void Tween::Advance(float seconds) {
    if (_killed || _complete || !_playing) return;
    auto self = shared_from_this();  // a callback may drop the last handle
    AdvanceHeld(seconds);
}

void Tween::AdvanceHeld(float seconds) {
    if (_killed || _complete || !_playing) return;
    if (_hasTarget && !_target) {
        Kill();
        return;
    }
    if (_delayElapsed < _delay) {
        _delayElapsed += seconds;
        if (_delayElapsed < _delay) return;
        // Time beyond the delay goes to the tween: delay 1, elapsed 0.9 and a step of 0.3 leave
        // 0.2.
        seconds = _delayElapsed - _delay;
        _delayElapsed = _delay;
    }
    Start();
    if (_killed) return;
    float position = _position + seconds;
    // A long step may cross several loops, and the remainder carries over: duration 1, position
    // 0.75 and a step of 0.5 give one loop and 0.25.
    while (position >= _duration) {
        ++_completedLoops;
        if (_loops > 0 && _completedLoops >= _loops) {
            ApplyAt(_duration, _completedLoops - 1);
            // An update callback that killed the tween must not be followed by the completion.
            if (_killed) return;
            Finish();
            return;
        }
        if (_duration <= 0) {  // endless loops of nothing: one loop per frame
            position = 0;
            break;
        }
        position -= _duration;
    }
    _position = position;
    ApplyAt(_position, _completedLoops);
}

} // namespace TesselEngine::Tweening
