// The hand-holding follower of every room avatar: walks at its leader's side.
#pragma once

#include "comm/API/CppResponse/Model/MaskedBallJoinModels.h"
#include "engine/Objects/Behaviour.h"

namespace TesselEngine {
class ComponentRegistry;
}

namespace Modules::MaskedBall {

class PlayerFollow final : public TesselEngine::Behaviour {
public:
    using MaskedBallMemberInfo = QuenFramework::API::CppResponse::Model::MaskedBallMemberInfo;

    PlayerFollow() = default;
    PlayerFollow(const PlayerFollow& other) : Behaviour(other) {}

    void Initialize(const MaskedBallMemberInfo& info);
    void UpdateWalkState(bool isWalk);

    static void Register(TesselEngine::ComponentRegistry& registry);
};

} // namespace Modules::MaskedBall
