// On the states whose clips move the hands themselves: hand-holding inverse kinematics pause
// from the state's enter to the start of its exit transition.
#pragma once

#include "ball/world/player/PlayerBehavior.h"
#include "ball/world/player/SceneLinkedSMB.h"

namespace Modules::MaskedBall {

class PlayerSMBCallBackFollow final : public SceneLinkedSMB<PlayerBehavior> {
public:
    using SceneLinkedSMB<PlayerBehavior>::OnSLStateEnter;
    using SceneLinkedSMB<PlayerBehavior>::OnSLStatePreExit;
    void OnSLStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnSLStatePreExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;

private:
    void SwitchIK(bool isOpen) const;
};

} // namespace Modules::MaskedBall
