// On the states during which a held wine glass is put away (actions, invitations, embraces):
// the glass goes when the state is entered and comes back, with its holding clip, when the state
// is left, unless the state only leads on to another such state.
#pragma once

#include "ball/world/player/PlayerBehavior.h"
#include "ball/world/player/SceneLinkedSMB.h"

namespace Modules::MaskedBall {

class PlayerSMBCallBackDrink final : public SceneLinkedSMB<PlayerBehavior> {
public:
    using SceneLinkedSMB<PlayerBehavior>::OnSLStateEnter;
    using SceneLinkedSMB<PlayerBehavior>::OnSLStateExit;
    void OnSLStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnSLStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
};

} // namespace Modules::MaskedBall
