// The movement component of every room avatar: joystick walking, auto-walk on the navigation
// mesh, walk packets, and the replay of other members' walks.
#pragma once

#include "comm/API/CppResponse/Model/MaskedBallJoinModels.h"
#include "engine/Objects/Behaviour.h"

namespace TesselEngine {
class ComponentRegistry;
}

namespace Modules::MaskedBall {

class PlayerTransformCtrl final : public TesselEngine::Behaviour {
public:
    using MaskedBallMemberInfo = QuenFramework::API::CppResponse::Model::MaskedBallMemberInfo;

    PlayerTransformCtrl() = default;
    PlayerTransformCtrl(const PlayerTransformCtrl& other) : Behaviour(other) {}

    // The member this avatar moves for; called once by PlayerBehavior::Initialize.
    void Initialize(const MaskedBallMemberInfo& info);
    // Starts or stops the walk animation and movement.
    void UpdateWalkState(bool isWalk);

    static void Register(TesselEngine::ComponentRegistry& registry);
};

} // namespace Modules::MaskedBall
