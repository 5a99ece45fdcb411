// Base of the room avatar's state behaviours: the animator's callbacks without the controller
// are closed off here, so a behaviour can only hook the forms that carry the controller (and,
// below SceneLinkedSMB, only its finer phases).
#pragma once

#include "engine/Animation/StateMachineBehaviour.h"

namespace Modules::MaskedBall {

class SealedSMB : public TesselEngine::StateMachineBehaviour {
public:
    using TesselEngine::StateMachineBehaviour::OnStateEnter;
    using TesselEngine::StateMachineBehaviour::OnStateExit;
    using TesselEngine::StateMachineBehaviour::OnStateUpdate;

    void OnStateEnter(TesselEngine::Animator& /*animator*/, const TesselEngine::AnimatorStateInfo& /*stateInfo*/,
                      int /*layerIndex*/) final {}
    void OnStateUpdate(TesselEngine::Animator& /*animator*/, const TesselEngine::AnimatorStateInfo& /*stateInfo*/,
                       int /*layerIndex*/) final {}
    void OnStateExit(TesselEngine::Animator& /*animator*/, const TesselEngine::AnimatorStateInfo& /*stateInfo*/,
                     int /*layerIndex*/) final {}
};

} // namespace Modules::MaskedBall
