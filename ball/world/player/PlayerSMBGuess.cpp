/*
 * Switches a hand prop on once per pass through the state and off again at its exit, driven by the
 * ActionID in the owner's GuessContext. Props are instantiated on first need and cached by action,
 * so a repeated choice reuses its object. The exit zeroes ActionID, and updates then do nothing
 * until a new one is set.
 */
#include "ball/world/player/PlayerSMBGuess.h"

#include "ball/world/player/PlayerSMBSupport.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Transform.h"
#include "framework/QuenGame/PathUtils.h"

namespace Modules::MaskedBall {

void PlayerSMBGuess::OnSLStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {
    _isShowModel = false;
}

void PlayerSMBGuess::OnSLStateNoTransitionUpdate(Animator& /*animator*/, const AnimatorStateInfo& stateInfo, int /*layerIndex*/) {
    PlayerBehavior* owner = Owner();
    if (owner == nullptr || _isShowModel) return;
    const auto guess = owner->GetContext<GuessContext>();
    if (guess->ActionID == 0 || stateInfo.normalizedTime < ShowTime) return;
    // Latched before the lookup, so an action without a prop is tried once per entry and not on
    // each later frame.
    _isShowModel = true;
    if (TesselEngine::GameObject* model = Model(guess->ActionID)) model->SetActive(true);
}

void PlayerSMBGuess::OnSLStatePreExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {
    PlayerBehavior* owner = Owner();
    if (owner == nullptr) return;
    const auto guess = owner->GetContext<GuessContext>();
    if (guess->ActionID == 0) return;
    // Reads the table instead of calling Model, so leaving before ShowTime does not create a prop
    // just to hide it.
    if (const auto found = _gameObjects.find(guess->ActionID); found != _gameObjects.end()) {
        if (TesselEngine::GameObject* model = found->second.Get()) model->SetActive(false);
    }
    guess->ActionID = 0;
    _isShowModel = false;
}

std::string PlayerSMBGuess::GeteModelsName(int32_t actionId) {
    switch (actionId) {
    case 6: return "ToyHand_1";
    case 7: return "ToyHand_2";
    case 8: return "ToyHand_3";
    default: return "";
    }
}

TesselEngine::GameObject* PlayerSMBGuess::Model(int32_t actionId) {
    // An entry whose Ref reads null counts as missing; the assignment at the end then replaces it.
    if (const auto found = _gameObjects.find(actionId); found != _gameObjects.end() && found->second.Get() != nullptr) return found->second.Get();
    const std::string name = GeteModelsName(actionId);
    if (name.empty()) return nullptr;
    PlayerBehavior* owner = Owner();
    TesselEngine::Transform* hand = owner != nullptr ? owner->transform()->Find(RightHandBone) : nullptr;
    if (hand == nullptr) return nullptr;
    const TesselEngine::GameObject* prop = SMBSupport::ConfigTemplate(QuenGame::PathUtils::MaskedBallEffect("ToyHand/" + name));
    if (prop == nullptr) return nullptr;
    TesselEngine::GameObject* made = TesselEngine::Object::Instantiate(*prop, hand);
    _gameObjects[actionId] = made;
    return made;
}

} // namespace Modules::MaskedBall
