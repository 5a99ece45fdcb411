// The sign above the dice table: it always faces the main camera, spins (its child "DiceSpin"
// plays the animator state "DiceSpin") while a dice game runs and stops ("None") otherwise, and
// answers a tap on its target "OnDiceSpin" with a toast saying whether a game runs.
#pragma once

#include "engine/Core/Event.h"
#include "engine/Kits/Cloth/TouchInput.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Object.h"
#include "engine/Objects/Vector.h"

namespace TesselEngine {
class Animator;
class ComponentRegistry;
}

namespace Modules::MaskedBall {

class LookAtScene final : public TesselEngine::Behaviour {
public:
    enum class AnimType { None = 0, DiceSpin = 1 };
    static constexpr const char* TapTarget = "OnDiceSpin";

    LookAtScene() = default;
    // A copy finds its own camera and animator.
    LookAtScene(const LookAtScene& other) : Behaviour(other) {}
    ~LookAtScene() override;

    [[nodiscard]] AnimType CurrentAnimType() const { return _animType; }

    static void Register(TesselEngine::ComponentRegistry& registry);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void FindCamera();
    void Listen();
    void StopListening();
    void OnTap(TesselEngine::Vector2 screenPoint) const;
    void Play(AnimType type);

    TesselEngine::Ref<TesselEngine::Transform> _mainCamTransform;
    TesselEngine::Ref<TesselEngine::Animator> _animator;
    AnimType _animType = AnimType::None;

    TesselEngine::Ref<TesselEngine::Kits::Cloth::TouchInput> _touch;
    TesselEngine::EventToken _tapToken{};
};

} // namespace Modules::MaskedBall
