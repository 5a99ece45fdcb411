// On the flower-sending state: the flower shows in the left hand at a fifth of the clip, and
// from half of it a trail carries it to the receiver, where its petals burst and the flower
// request's exit action runs. For the own member the joystick stays locked while the flower is
// handed over, and afterwards as long as the own user plays in the dice game.
#pragma once

#include "ball/world/player/PlayerBehavior.h"
#include "ball/world/player/SceneLinkedSMB.h"

#include <memory>

namespace Modules::MaskedBall {

class PlayerSMBSendFlower final : public SceneLinkedSMB<PlayerBehavior> {
public:
    enum class Step : int32_t { None = 0, Flower = 1, Effect = 2 };

    static constexpr float FlowerTime = 0.2f;  // normalised
    static constexpr float EffectTime = 0.5f;

    using SceneLinkedSMB<PlayerBehavior>::OnSLStateEnter;
    using SceneLinkedSMB<PlayerBehavior>::OnSLStateNoTransitionUpdate;
    using SceneLinkedSMB<PlayerBehavior>::OnSLStateExit;
    void OnSLStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnSLStateNoTransitionUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnSLStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;

    void UpdateJoytick() const;
    void Reset();

    [[nodiscard]] Step CurStep() const { return _curStep; }
    // The trail effect, made on the first flight and kept under the avatar.
    [[nodiscard]] TesselEngine::GameObject* FlowerEffect() const { return _flowerEffect.Get(); }

private:
    void OnArrive(TesselEngine::Ref<TesselEngine::Transform> receiver, TesselEngine::Ref<TesselEngine::GameObject> model);

    TesselEngine::Ref<TesselEngine::GameObject> _flowerEffect;
    Step _curStep = Step::None;
    // Read by a flight that may outlive this behaviour (a controller replaced on the way).
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Modules::MaskedBall
