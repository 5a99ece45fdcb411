/*
 * Subscribes to the engine's tween step and passes the frame's delta time to each registered
 * animator that is active and enabled. The list holds Refs, so an entry can go dead before it is
 * removed.
 */
#include "engine/Animation/AnimationSystem.h"

#include "engine/Animation/Animator.h"
#include "engine/Engine.h"

namespace TesselEngine {

AnimationSystem::AnimationSystem(Engine& engine) : _engine(engine) {
    _token = engine.Builtin(BuiltinSystem::Tweens).Subscribe([this] { AdvanceAll(); });
}

AnimationSystem::~AnimationSystem() { _engine.Builtin(BuiltinSystem::Tweens).Unsubscribe(_token); }

AnimationSystem& AnimationSystem::Current() { return Engine::Current().Service<AnimationSystem>(); }

void AnimationSystem::Add(Animator& animator) {
    // Removing first prevents a double advance; an animator added again moves to the end.
    Remove(animator);
    _animators.emplace_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) {
    // Dead entries are swept out along with the requested one.
    std::erase_if(_animators, [&](const Ref<Animator>& a) { return !a || a.Get() == &animator; });
}

void AnimationSystem::AdvanceAll() {
    const auto dt = static_cast<float>(_engine.DeltaTime());
    // Advance may add or remove animators, which would invalidate iteration over the member
    // itself. Additions wait for the next pass; the check below skips entries that died or were
    // disabled meanwhile.
    const auto snapshot = _animators;
    for (const auto& animator : snapshot) {
        if (animator && animator->isActiveAndEnabled()) animator->Advance(dt);
    }
}

} // namespace TesselEngine
