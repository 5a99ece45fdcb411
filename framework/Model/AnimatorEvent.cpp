/*
 * Polls layer 0 every frame, but only while a callback is set.
 */
#include "framework/Model/AnimatorEvent.h"

namespace QuenFramework::Model {

void AnimatorEvent::Start() { _animator = GetComponent<TesselEngine::Animator>(); }

void AnimatorEvent::Update() {
    TesselEngine::Animator* animator = _animator.Get();
    if (!OnEndEvent || animator == nullptr || animator->IsInTransition(0)) return;
    const auto state = animator->GetCurrentAnimatorStateInfo(0);
    if (state.loop || state.normalizedTime < 1) return;
    // Emptied before the call, so the callback can set a new OnEndEvent without losing it
    // afterwards.
    auto onEnd = std::move(OnEndEvent);
    OnEndEvent = nullptr;
    onEnd();
}

} // namespace QuenFramework::Model
