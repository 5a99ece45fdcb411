/*
 * Ties one member record to one avatar: the constructor has the body built, finds the behaviour
 * component on its skeleton and hands it the record and the dress-up object. The accessors for
 * parts of the avatar read through that behaviour and give null once it is gone. Unload stops the
 * scripts and destroys the avatar, and a second call returns at once.
 */
#include "ball/world/player/PlayerController.h"

#include "ball/world/player/PlayerBehavior.h"
#include "ball/world/player/PlayerDressUp.h"
#include "ball/world/player/PlayerFollow.h"
#include "ball/world/player/PlayerTransformCtrl.h"
#include "engine/Objects/GameObject.h"
#include "framework/Log/QuenLogger.h"

namespace Modules::MaskedBall {

PlayerController::PlayerController(std::shared_ptr<MaskedBallMemberInfo> info)
    : _info(std::move(info)), _dressUp(std::make_shared<PlayerDressUp>(_info)) {
    TesselEngine::GameObject* skeleton = _dressUp->Skeleton();
    // Without a skeleton the controller still stands: the behaviour reference stays empty, so the
    // accessors built on it return null.
    if (skeleton == nullptr) return;
    _playerBehavior = skeleton->GetComponent<::Modules::MaskedBall::PlayerBehavior>();
    if (_playerBehavior) _playerBehavior->Initialize(_info, _dressUp);
}

PlayerController::~PlayerController() { Unload(); }

::Modules::MaskedBall::PlayerBehavior* PlayerController::PlayerBehavior() const { return _playerBehavior.Get(); }

PlayerTransformCtrl* PlayerController::TransformCtrl() const { return _playerBehavior ? _playerBehavior->transformCtrl.Get() : nullptr; }

::Modules::MaskedBall::PlayerFollow* PlayerController::PlayerFollow() const {
    return _playerBehavior ? _playerBehavior->playerFollow.Get() : nullptr;
}

::Modules::MaskedBall::PlayerColliderTrigger* PlayerController::ColliderTrigger() const {
    return _playerBehavior ? &_playerBehavior->ColliderTrigger : nullptr;
}

::Modules::MaskedBall::PlayerHead* PlayerController::PlayerHead() const { return _playerBehavior ? &_playerBehavior->Head : nullptr; }

TesselEngine::GameObject* PlayerController::SelectedEffect() const { return _playerBehavior ? _playerBehavior->selectedEffect.Get() : nullptr; }

TesselEngine::GameObject* PlayerController::GameObject() const { return _dressUp->Skeleton(); }

void PlayerController::Unload() {
    if (_isUnLoad) return;
    _isUnLoad = true;
    if (TesselEngine::GameObject* avatar = _dressUp->Skeleton()) {
        // Destroy takes effect only at the frame's end, so the routines are stopped first;
        // otherwise they could still run on an avatar already given up.
        for (auto* script : avatar->GetComponents<TesselEngine::Behaviour>()) script->StopAllCoroutines();
        TesselEngine::Object::Destroy(avatar);
    }
    QuenFramework::Log::QuenLogger::Info("MaskedBall PlayerController Destroy {0}", _info->MaskedID);
}

} // namespace Modules::MaskedBall
