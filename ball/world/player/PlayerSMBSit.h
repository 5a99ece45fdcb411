// On the sit states: when the state is left, the avatar's SitContext runs its exit action
// (for the own member that ends the sit / stand task).
#pragma once

#include "ball/world/player/PlayerBehavior.h"
#include "ball/world/player/SceneLinkedSMB.h"

namespace Modules::MaskedBall {

class PlayerSMBSit final : public SceneLinkedSMB<PlayerBehavior> {
public:
    using SceneLinkedSMB<PlayerBehavior>::OnSLStateExit;
    void OnSLStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
};

} // namespace Modules::MaskedBall
