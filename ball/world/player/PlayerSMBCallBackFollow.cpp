#include "ball/world/player/PlayerSMBCallBackFollow.h"

#include "ball/world/player/PlayerFollow.h"

namespace Modules::MaskedBall {

void PlayerSMBCallBackFollow::OnSLStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {
    SwitchIK(false);
}

void PlayerSMBCallBackFollow::OnSLStatePreExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {
    SwitchIK(true);
}

// Only an avatar in a hand-holding pair has inverse kinematics to pause.
void PlayerSMBCallBackFollow::SwitchIK(bool isOpen) const {
    PlayerBehavior* owner = Owner();
    if (owner == nullptr) return;
    PlayerFollow* follow = owner->playerFollow.Get();
    if (follow == nullptr || follow->playerState == PlayerFollow::PlayerState::Nan) return;
    follow->SetIsDistanceIK(isOpen);
    follow->IKOnOffCtrl(isOpen);
}

} // namespace Modules::MaskedBall
