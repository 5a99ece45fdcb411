// One value animation: a duration, an ease, loops, a delay and callbacks, advanced by the
// engine's tween phase once per frame (after Update and the routines, before LateUpdate).
// A tween with a target dies quietly with that object. Handles stay valid after the end:
// IsActive() turns false and Kill() does nothing then.
//
//   auto t = Tweening::DOLocalMoveX(*image, -1000, 1.0f);
//   t->SetEase(Tweening::Ease::Linear).OnComplete([] { ... });
//   t->Kill();          // stops where it is; Kill(true) jumps to the end and completes
#pragma once

#include "engine/Objects/Object.h"
#include "engine/Tween/Ease.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace TesselEngine::Tweening {

// Restart: every loop runs start to end; Yoyo: every second loop runs back.
enum class LoopType { Restart, Yoyo };

class Tween : public std::enable_shared_from_this<Tween> {
public:
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween() = default;

    Tween& SetEase(Ease ease);
    // loops -1: for ever. Sequences do not loop; a tween in a sequence gets its (finite) loops
    // before it is added.
    Tween& SetLoops(int loops, LoopType type);
    Tween& SetLoops(int loops);
    // Seconds before the start; the start values are read when it ends.
    Tween& SetDelay(float seconds);
    // Killed on completion (the default); otherwise it stays active and can be completed again.
    Tween& SetAutoKill(bool autoKill);
    // Runs on unscaled time when true.
    Tween& SetUpdate(bool ignoreTimeScale);
    Tween& SetTarget(Object* target);
    Tween& OnComplete(std::function<void()> action);
    Tween& OnUpdate(std::function<void()> action);

    // Completing first runs to the end values and calls the completion.
    void Kill(bool complete = false);
    // Jumps to the end (of the last loop; of the current one when looping for ever).
    void Complete();
    void Pause() { _playing = false; }
    void Play() { _playing = true; }

    [[nodiscard]] bool IsActive() const { return !_killed; }
    [[nodiscard]] bool IsPlaying() const { return !_killed && _playing && !_complete; }
    [[nodiscard]] bool IsComplete() const { return _complete; }
    [[nodiscard]] Ease EaseType() const { return _ease; }
    [[nodiscard]] float Delay() const { return _delay; }
    // One loop, or all loops (infinity when looping for ever).
    [[nodiscard]] float Duration(bool includeLoops = true) const;
    [[nodiscard]] int CompletedLoops() const { return _completedLoops; }
    [[nodiscard]] Object* Target() const { return _target.Get(); }
    [[nodiscard]] bool HasTarget() const { return _hasTarget; }
    [[nodiscard]] bool IgnoresTimeScale() const { return _ignoreTimeScale; }

    // Moves the tween on by seconds (the tween phase and sequences call this).
    void Advance(float seconds);

protected:
    explicit Tween(float duration);

    // Reads the start values (once, when the delay is over).
    virtual void Startup() {}
    // Sets the animated values at eased fraction t of the way.
    virtual void Apply(float t) = 0;
    virtual bool CanLoop() const { return true; }
    virtual void OnKilled() {}

private:
    friend class TweenManager;
    friend class Sequence;

    // Advance for a caller whose own handle keeps the tween alive through the call (the tween
    // phase and sequences): taking a handle from the tween itself costs an atomic
    // compare-and-swap per tween and frame.
    void AdvanceHeld(float seconds);
    void Start();
    void ApplyAt(float position, int loop);
    void Finish();

    float _duration;
    float _delay = 0;
    float _delayElapsed = 0;
    float _position = 0;  // seconds into the current loop
    int _loops = 1;
    int _completedLoops = 0;
    LoopType _loopType = LoopType::Restart;
    Ease _ease = Ease::OutQuad;
    bool _started = false;
    bool _complete = false;
    bool _killed = false;
    bool _playing = true;
    bool _autoKill = true;
    bool _ignoreTimeScale = false;
    bool _nested = false;          // driven by a sequence, not by the tween phase
    int64_t _createdFrame = -1;    // not advanced in the frame that made it
    bool _hasTarget = false;
    Ref<Object> _target;
    std::function<void()> _onComplete;
    std::function<void()> _onUpdate;
};

using TweenHandle = std::shared_ptr<Tween>;

} // namespace TesselEngine::Tweening
