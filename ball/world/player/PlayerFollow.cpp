#include "ball/world/player/PlayerFollow.h"

#include "engine/Templates/ComponentRegistry.h"

namespace Modules::MaskedBall {

void PlayerFollow::Initialize(const MaskedBallMemberInfo& info) { (void)info; }

void PlayerFollow::UpdateWalkState(bool isWalk) { (void)isWalk; }

void PlayerFollow::Register(TesselEngine::ComponentRegistry& registry) {
    if (registry.IsRegistered("PlayerFollow")) return;
    registry.Register<PlayerFollow>("PlayerFollow");
}

} // namespace Modules::MaskedBall
