// Drives the enabled animators of one engine (a service), once per frame after Update and the
// routines and before LateUpdate (alongside the tweens), in the order they were enabled.
#pragma once

#include "engine/Core/Event.h"
#include "engine/Objects/Object.h"

#include <vector>

namespace TesselEngine {

class Animator;
class Engine;

class AnimationSystem final {
public:
    explicit AnimationSystem(Engine& engine);
    ~AnimationSystem();
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    [[nodiscard]] static AnimationSystem& Current();
    void Add(Animator& animator);
    void Remove(Animator& animator);

private:
    void AdvanceAll();

    Engine& _engine;
    std::vector<Ref<Animator>> _animators;
    EventToken _token;
};

} // namespace TesselEngine
