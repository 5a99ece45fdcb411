// On the finger-guessing state: the hand prop of the game's choice (rock, paper or scissors)
// shows in the right hand from half the clip and goes at the start of the state's exit. Each
// prop is made once and kept under the hand bone for the avatar's life.
#pragma once

#include "ball/world/player/PlayerBehavior.h"
#include "ball/world/player/SceneLinkedSMB.h"

#include <cstdint>
#include <map>
#include <string>

namespace Modules::MaskedBall {

class PlayerSMBGuess final : public SceneLinkedSMB<PlayerBehavior> {
public:
    static constexpr float ShowTime = 0.5f;  // normalised
    static constexpr const char* RightHandBone =
        "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 R Clavicle/Bip001 R UpperArm/Bip001 R Forearm/Bip001 R Hand";

    // The props stay under the bone; only the table goes.
    ~PlayerSMBGuess() override { _gameObjects.clear(); }

    using SceneLinkedSMB<PlayerBehavior>::OnSLStateEnter;
    using SceneLinkedSMB<PlayerBehavior>::OnSLStateNoTransitionUpdate;
    using SceneLinkedSMB<PlayerBehavior>::OnSLStatePreExit;
    void OnSLStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnSLStateNoTransitionUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnSLStatePreExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;

    // "ToyHand_1" .. "ToyHand_3" for the actions 6, 7 and 8; "" for any other action, which
    // shows no prop.
    [[nodiscard]] static std::string GeteModelsName(int32_t actionId);

private:
    // The action's prop, made on first use; null without a prop for it.
    TesselEngine::GameObject* Model(int32_t actionId);

    std::map<int32_t, TesselEngine::Ref<TesselEngine::GameObject>> _gameObjects;
    bool _isShowModel = false;
};

} // namespace Modules::MaskedBall
