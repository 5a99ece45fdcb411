// Tells once when the current animation of layer 0 has played to its end: a state that does
// not loop reaching normalised time 1, outside a transition.
#pragma once

#include "engine/Animation/Animator.h"
#include "engine/Objects/Behaviour.h"

#include <functional>

namespace QuenFramework::Model {

class AnimatorEvent final : public TesselEngine::Behaviour {
public:
    // Raised once, then cleared.
    std::function<void()> OnEndEvent;

protected:
    void Start() override;
    void Update() override;

private:
    TesselEngine::Ref<TesselEngine::Animator> _animator;
};

} // namespace QuenFramework::Model
