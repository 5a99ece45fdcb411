/*
 * Runs a flower request from the owner's FlowerContext through the steps None, Flower and Effect
 * as the clip advances. The update shows the model, then hides it and starts the trail, whose
 * arrival callback leads to OnArrive. Reset closes the request on arrival, or early when the
 * receiver or the model cannot be found. The joystick lock is recomputed from the IsFlowers flag
 * on entry and in Reset.
 */
#include "ball/world/player/PlayerSMBSendFlower.h"

#include "ball/world/player/CurveTrailMove.h"
#include "ball/world/player/DiceGameQuery.h"
#include "ball/world/player/PlayerController.h"
#include "ball/world/player/PlayerSMBSupport.h"
#include "ball/world/room/MaskedBallManager.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Transform.h"
#include "framework/QuenGame/PathUtils.h"

namespace Modules::MaskedBall {

using TesselEngine::GameObject;
using TesselEngine::Ref;
using TesselEngine::Transform;

void PlayerSMBSendFlower::OnSLStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {
    _curStep = Step::None;
    UpdateJoytick();
}

void PlayerSMBSendFlower::OnSLStateNoTransitionUpdate(Animator& /*animator*/, const AnimatorStateInfo& stateInfo, int /*layerIndex*/) {
    PlayerBehavior* owner = Owner();
    if (owner == nullptr) return;
    const auto flower = owner->GetContext<FlowerContext>();
    // Both ids being nonzero marks an open request. Reset zeroes them, so the frames left in the
    // clip end here.
    if (flower->ProductID == 0 || flower->ReceiveID == 0) return;
    PlayerController* receiver = nullptr;
    MaskedBallManager* room = SMBSupport::Room();
    // Looked up again on each update while the request is open, so a receiver who leaves also ends
    // a request whose trail is already flying.
    const bool inRoom = room != nullptr && room->TryGetGameObjectWithMaskID(flower->ReceiveID, receiver) && receiver->GameObject() != nullptr;
    GameObject* model = owner->GetFlowerModel(flower->ProductID);
    if (!inRoom || model == nullptr) {
        Reset();
        return;
    }
    // Not an either-or with the launch below: if a slow frame jumps from 0.1 to 0.6, both blocks
    // run in one call and the flight still starts.
    if (stateInfo.normalizedTime >= FlowerTime && _curStep == Step::None) {
        _curStep = Step::Flower;
        model->SetActive(true);
        SMBSupport::PlayParticles(model->transform());
    }
    if (stateInfo.normalizedTime < EffectTime || _curStep > Step::Flower) return;
    _curStep = Step::Effect;
    if (_flowerEffect.Get() == nullptr) {
        const GameObject* effect = SMBSupport::ConfigTemplate(QuenGame::PathUtils::MaskedBallEffect("PickFlower"));
        if (effect != nullptr) _flowerEffect = TesselEngine::Object::Instantiate(*effect, owner->transform());
    }
    model->SetActive(false);
    GameObject* effect = _flowerEffect.Get();
    auto* trail = effect != nullptr ? effect->GetComponent<CurveTrailMove>() : nullptr;
    if (trail == nullptr) return;
    Ref<Transform> target = receiver->GameObject()->transform();
    Ref<GameObject> held = model;
    std::weak_ptr<bool> alive = _alive;
    trail->PlayEffect(
        model->name(), target.Get(),
        [this, alive, target, held] {
            // The weak pointer expires together with the behaviour's _alive, so it is tested
            // before anything is reached through this.
            if (!alive.expired()) OnArrive(target, held);
        },
        [] {});
}

void PlayerSMBSendFlower::OnArrive(Ref<Transform> receiver, Ref<GameObject> model) {
    PlayerBehavior* owner = Owner();
    if (owner == nullptr) return;
    const auto flower = owner->GetContext<FlowerContext>();
    if (receiver.Get() != nullptr && model.Get() != nullptr) {
        if (Transform* petal = receiver->Find("Petal/" + model->name())) {
            SMBSupport::PlayParticles(petal);
            // ProductID is 0 here if Reset already closed the request during the flight; the
            // petals still play, but the exit action is skipped.
            if (flower->ProductID > 0 && flower->OnStateExit) {
                const auto action = flower->OnStateExit;
                action();
            }
        }
    }
    Reset();
}

void PlayerSMBSendFlower::Reset() {
    _curStep = Step::None;
    PlayerBehavior* owner = Owner();
    if (owner == nullptr) return;
    // Cleared before UpdateJoytick, which reads this flag; in the other order the own member's
    // joystick would stay locked.
    owner->state.IsFlowers = false;
    UpdateJoytick();
    const auto flower = owner->GetContext<FlowerContext>();
    if (flower->ProductID != 0 && flower->ReceiveID != 0) {
        flower->ProductID = 0;
        flower->ReceiveID = 0;
    }
}

void PlayerSMBSendFlower::UpdateJoytick() const {
    PlayerBehavior* owner = Owner();
    if (owner == nullptr || owner->Info() == nullptr || !SMBSupport::IsOwnMember(*owner->Info())) return;
    MaskedBallManager* room = SMBSupport::Room();
    if (room == nullptr) return;
    // Once the flower is handed over the lock goes back to whoever held it before: the dice game
    // the own user plays in keeps it.
    room->DisableDragJoystick = owner->state.IsFlowers || DiceGameQuery::Current().Joined(0);
}

void PlayerSMBSendFlower::OnSLStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {
    if (PlayerBehavior* owner = Owner()) owner->state.IsFlowers = false;
}

} // namespace Modules::MaskedBall
